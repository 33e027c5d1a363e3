/*
 * Draws the hex world as a grid that wraps sideways, and finds the cell under a point. There is
 * one view cell per map cell, and columns are recycled: they shift by whole map widths to follow
 * the view, while rows stay put. Dragging and zooming change position and scale first and then,
 * when enough has moved, run a visibility pass that places columns, shows or hides cells and
 * refreshes labels. Labels live in a separate layer, placed from their cell's scaled centre, so
 * they must be dropped before the cells they point at are freed.
 */
#include "ingame/core/VisualHexMap.h"

#include "ConstLibrary.h"
#include "MyPool.h"
#include "Numbers.h"
#include "gui/FilteredMark.h"
#include "ingame/CityNamePlank.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/Province.h"
#include "ingame/VisualHexCell.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kHexW = VisualHexMap::cell_side_horz_0;
constexpr double kHexH = VisualHexMap::cell_side_vert_0;
// Neighbouring rows overlap by a quarter of a cell's height, hence three quarters from centre to
// centre.
constexpr double kRowStep = 0.75 * kHexH;
constexpr double kHalfW = kHexW / 2;

// Saturating floor: the view's bounds can be far off the grid without overflowing.
int floorInt(double v) {
    return numbers::truncToInt(std::floor(v));
}

}  // namespace

VisualHexMap::VisualHexMap(GeneratedHexMap* mp, GameHexMap* gameMap)
    : realMap(mp), gameSituationMap(gameMap) {
    map = this;
    MapViewReceiver::map = this;
    MapLayerReceiver::layers = this;
    UnScaledMapHost::host = this;
    updateSides();
    for (platform::Sprite* layer :
         {&baseHexLayer, &hexOverlaysLayer, &bordersLayer, &gameObjectsLayer, &debugTextsLayer, &gridLayer,
          &highLightLayer, &strategyOrdersLayer, static_cast<platform::Sprite*>(&flowMarksLayer)})
        addChild(layer);
    unScaledLayer.addChild(&usArtLayer);
    unScaledLayer.addChild(&usTextsLayer);
    // A touch anywhere on the map is a touch on the map; labels and markers never take one.
    setTouchGroup(true);
    unScaledLayer.setTouchable(false);
}

VisualHexMap::~VisualHexMap() {
    // These steps run while the pool is still installed; at teardown it may already be gone.
    if (MyPool::pool != nullptr) {
        for (VisualHexCell* c : cells) c->releaseVisuals();
        clearHighlight();
        clearStrategyAndFilteredLayer();
        dropUnscaledObjects();
    }
    cityPlanks.clear();
    if (map == this) map = nullptr;
    if (MapViewReceiver::map == this) MapViewReceiver::map = nullptr;
    if (MapLayerReceiver::layers == this) MapLayerReceiver::layers = nullptr;
    if (UnScaledMapHost::host == this) UnScaledMapHost::host = nullptr;
}

void VisualHexMap::registerUnscaledLayer(platform::Sprite* par) {
    if (par != nullptr) par->addChild(&unScaledLayer);
}

void VisualHexMap::updateSides() {
    const int oldW = dim_w;
    const int oldH = dim_h;
    dim_w = realMap != nullptr ? std::max(0, realMap->dim_i) : 0;
    dim_h = realMap != nullptr ? std::max(0, realMap->dim_j) : 0;
    // An equal size stops here with cells and labels untouched, so clearing up for a new game on a
    // grid of the same size is left to reset.
    if (dim_w == oldW && dim_h == oldH) return;
    mostLeftLineId = 0;
    mostRightLineId = dim_w - 1;
    for (VisualHexCell* c : cells) c->reset();
    // Everything that points at a view cell goes before any cell can be dropped.
    dropUnscaledObjects();
    clearHighlight();
    clearStrategyAndFilteredLayer();
    cells.clear();
    // This flat list holds plain pointers, column by column, with cell (x, y) at x * dim_h + y.
    // The objects belong to cellsGrid.
    cells.reserve(static_cast<std::size_t>(dim_w) * dim_h);
    // Columns and cells that still fit are reused, as their place in the grid has not changed; the
    // surplus is freed and missing ones are created below.
    if (static_cast<int>(cellsGrid.size()) > dim_w) cellsGrid.resize(dim_w);
    columnIds.assign(dim_w, 0);
    for (int x = 0; x < dim_w; ++x) {
        if (x >= static_cast<int>(cellsGrid.size())) cellsGrid.emplace_back();
        auto& column = cellsGrid[x];
        if (static_cast<int>(column.size()) > dim_h) column.resize(dim_h);
        for (int y = 0; y < dim_h; ++y) {
            if (y >= static_cast<int>(column.size()))
                column.push_back(std::make_unique<VisualHexCell>(x, y, &baseHexLayer, &hexOverlaysLayer,
                                                                 &bordersLayer, &gameObjectsLayer,
                                                                 &debugTextsLayer, this));
            VisualHexCell* c = column[y].get();
            c->setCoords(cellCentreX(x, y), cellCentreY(y));
            cells.push_back(c);
        }
        columnIds[x] = x;
    }
}

// columnId says where a column is drawn and may lie outside 0 to dim_w - 1. Odd rows sit half a
// cell to the right: column 2 is centred at 2.5 cell widths in row 0 and at 3 in row 1.
double VisualHexMap::cellCentreX(int columnId, int row) {
    return (numbers::floorMod(row, 2) + 1) * kHalfW + kHexW * columnId;
}

double VisualHexMap::cellCentreY(int row) {
    return kHexH / 2 + kRowStep * row;
}

void VisualHexMap::reset() {
    // The old game's labels and marks go first: nothing may reach a cell through them from here on.
    dropUnscaledObjects();
    clearHighlight();
    clearStrategyAndFilteredLayer();
    forgetDrawnArmy();
    // 0.25 is above the 0.2 detail limit, so a view that was zoomed out further returns to
    // detailed cells.
    setScale(0.25);
    for (auto& column : cellsGrid)
        for (auto& c : column) c->reset();
    visualizeMapCells();
    visualizeCountries();
    if (gameSituationMap != nullptr) flowMarksLayer.reset(*gameSituationMap);
}

void VisualHexMap::visualizeMapCells() {
    if (realMap == nullptr) return;
    for (VisualHexCell* c : cells) {
        const GeneratedCellProperties* prop = realMap->cellAt(c->cx, c->cy);
        if (prop == nullptr) continue;
        c->setBaseFrame(VisualHexCell::baseFrameOfLandType(prop->rux3LandType));
        c->showOverlays(prop);
    }
}

void VisualHexMap::visualizeCountries() {
    if (gameSituationMap == nullptr) return;
    // The walk goes through the provinces, so a cell that belongs to none gets no border or
    // building here.
    for (std::size_t p = 0; p < gameSituationMap->provinces.size(); ++p) {
        Province* prov = gameSituationMap->provinces[p].get();
        for (std::size_t k = 0; k < prov->cellsList.size(); ++k) {
            GameHexCell* cl = prov->cellsList[k];
            visulizeCellBorderSprites(cl);
            if (!cl->building) continue;
            if (VisualHexCell* vcl = getVisCell(cl->coordX, cl->coordY)) vcl->showBuilding(cl);
            if (cl->building->isCity) addCityPlank(cl);
        }
    }
}

// Columns wrap and rows do not: with dim_w 40, column -1 is 39 and column 40 is 0, while a row
// outside the grid gives null.
VisualHexCell* VisualHexMap::getVisCell(int cx, int cy) const {
    if (dim_w <= 0 || cy < 0 || cy >= dim_h) return nullptr;
    const int x = numbers::floorMod(cx, dim_w);
    if (x >= static_cast<int>(cellsGrid.size()) || cy >= static_cast<int>(cellsGrid[x].size()))
        return nullptr;
    return cellsGrid[x][cy].get();
}

// With no fog country set, all cells count as seen. Otherwise anything outside the table is
// unseen.
bool VisualHexMap::isCellSeen(int cx, int cy) const {
    if (fogCountry == nullptr) return true;
    if (gameSituationMap == nullptr || dim_w <= 0 || cy < 0 || cy >= dim_h) return false;
    const auto& table = gameSituationMap->cellsVisibilitiesByCountries;
    // The table is laid out by column: with dim_h 30, cell (2, 5) is entry 2 * 30 + 5 = 65.
    const std::size_t idx = static_cast<std::size_t>(numbers::floorMod(cx, dim_w)) * dim_h + cy;
    if (fogCountry->arId < 0 || static_cast<std::size_t>(fogCountry->arId) >= table.countries() ||
        idx >= table.size())
        return false;
    return table.ofCountry(fogCountry->arId)[idx] == 1;
}

VisualHexCell* VisualHexMap::visualCellOf(const GameHexCell& cell) const {
    return getVisCell(cell.coordX, cell.coordY);
}

platform::Point VisualHexMap::scaledCentreOf(const VisualHexCell& vcl) const {
    return {static_cast<double>(numbers::truncToInt(vcl.x * scl)),
            static_cast<double>(numbers::truncToInt(vcl.y * scl))};
}

// Moves a grid column to another of its repeating places. With dim_w 40, id -1 belongs to column
// 39 and draws it 40 cell widths left of its home. The caller guarantees a positive dim_w.
void VisualHexMap::placeColumnAt(int columnId) {
    const int x = numbers::floorMod(columnId, dim_w);
    if (columnIds[x] == columnId) return;
    columnIds[x] = columnId;
    for (auto& c : cellsGrid[x]) {
        c->setCoords(cellCentreX(columnId, c->cy), cellCentreY(c->cy));
        // A drawing stands where it was attached: let it go, the walk draws the cell at its new place.
        if (c->vis != nullptr) c->setVisible(false);
    }
    columnsMoved = true;
}

void VisualHexMap::updateHexVisibility(bool hasVisibility4COuntryChanged) {
    if (dim_w <= 0 || dim_h <= 0) return;
    const IdRect now = visibleRect();
    const int L = now.left, R = now.right, T = now.top, B = now.bottom;

    if (R > mostRightLineId) {
        // The placed columns form a window of dim_w consecutive ids. With 40 columns placed at 0
        // to 39 and a view reaching 42, ids 40 to 42 take over columns 0 to 2 and the window
        // becomes 3 to 42. The lower bound keeps a long jump from placing a column more than once.
        for (int c = std::max(mostRightLineId, R - dim_w + 1); c <= R; ++c) placeColumnAt(c);
        mostRightLineId = R;
        mostLeftLineId = R - (dim_w - 1);
    }
    // Runs second, so the left edge wins when the view is wider than the map: for a view from 10
    // to 60 the window ends as 10 to 49, and the ids beyond it stay empty.
    if (L < mostLeftLineId) {
        for (int c = std::min(mostLeftLineId, L + dim_w - 1); c >= L; --c) placeColumnAt(c);
        mostLeftLineId = L;
        mostRightLineId = L + dim_w - 1;
    }

    // Each cell once, at its column's current id; rows never wrap.
    const IdRect& old = oldScreenCellsCoords;
    // The walk covers the old and new rectangles together, so cells that left the view are hidden
    // in the same pass. Clamping to the window can skip old ids, but placeColumnAt has already
    // hidden the drawings of columns that moved.
    const int c0 = std::max(old.valid ? std::min(L, old.left) : L, mostLeftLineId);
    const int c1 = std::min(old.valid ? std::max(R, old.right) : R, mostRightLineId);
    const int r0 = std::max(old.valid ? std::min(T, old.top) : T, 0);
    const int r1 = std::min(old.valid ? std::max(B, old.bottom) : B, dim_h - 1);
    for (int c = c0; c <= c1; ++c) {
        const int x = numbers::floorMod(c, dim_w);
        auto& column = cellsGrid[x];
        for (int r = r0; r <= r1; ++r) {
            VisualHexCell* cell = column[r].get();
            const bool inOld = old.contains(c, r);
            const bool inNew = now.contains(c, r);
            // The last test catches cells whose rectangle status is unchanged but whose drawing is
            // missing, such as those hidden when their column moved.
            if (inOld != inNew || hasVisibility4COuntryChanged || inNew != cell->lastVisibleState)
                cell->setVisible(inNew && isCellSeen(x, r));
        }
    }
    oldScreenCellsCoords = now;
    screenCellsCoords = now;
    flowMarksLayer.refresh(*this);

    for (UnScaledMapObject* obj : unScaledObjects) {
        VisualHexCell* vcl = obj->attachedVisCell;
        if (vcl == nullptr) continue;
        // Placed before the range test, so a label outside the view follows its cell too; just its
        // visibility flag is left as it was.
        placeUnscaled(obj);
        // Shifts the home column by whole map widths towards the view: column 2 of 40 becomes 42
        // for a view from 35 to 50.
        int col = vcl->cx;
        while (col < L) col += dim_w;
        while (col > R) col -= dim_w;
        if (col >= L && col < R && vcl->cy >= T && vcl->cy < B) obj->setVisible(!fogHides(obj, vcl));
    }
    if (columnsMoved) replaceMarksOfMovedColumns();
}

// Converts the screen into map units, then into column and row ids with a spare cell on each side.
// That margin lets getDraggedBy put off redrawing for small moves.
VisualHexMap::IdRect VisualHexMap::visibleRect() const {
    const double s = scl > 0 ? scl : 1;
    const int left = floorInt(-x() / s);
    const int top = floorInt(-y() / s);
    const int right = floorInt(left + ConstLibrary::gameWidth / s);
    const int bottom = floorInt(top + ConstLibrary::gameHeight / s);
    IdRect r;
    r.left = floorInt((left - kHexW) / kHexW);
    r.right = floorInt((right + kHexW) / kHexW);
    r.top = floorInt((top - kHexH) / kRowStep);
    r.bottom = floorInt((bottom + kHexH) / kRowStep);
    r.valid = true;
    return r;
}

void VisualHexMap::getDraggedBy(int dx, int dy) {
    const int nx = numbers::truncToInt(x() + dx);
    int ny = numbers::truncToInt(y() + dy);
    // Vertically the map may be pulled 200 units past either edge; sideways there is no limit
    // because columns wrap. On a map too short for the screen this bound can exceed 200, and then
    // the check below wins and pins the map at 200.
    const double lowest = ConstLibrary::gameHeight - 200 - 200 * scl * (0.75 * dim_h + 0.25);
    if (ny < lowest) ny = numbers::truncToInt(lowest);
    if (ny > 200) ny = 200;
    setPosition(nx, ny);
    totalDragX += dx;
    totalDragY += dy;
    // Drags add up until they reach half a cell's width or one row step at the current scale,
    // which avoids a full pass per touch event.
    if (std::abs(totalDragX) >= kHalfW * scl || std::abs(totalDragY) >= kRowStep * scl) {
        updateHexVisibility();
        totalDragX = 0;
        totalDragY = 0;
    }
    // The label layer is not a child of the map, so it has to be moved along by hand.
    unScaledLayer.setPosition(x(), y());
}

void VisualHexMap::getScaledBy(double d1, double d0, int /*cx*/, int /*cy*/) {
    if (!(d0 > 0)) return;
    const double ns = std::clamp(scl * d1 / d0, minScale, maxScale);
    // The clamp lets a NaN through, and it must not reach the scale.
    if (!std::isfinite(ns)) return;
    // Keeps the middle of the screen in place. With a width of 800 and the map at x = -600, the
    // middle is 1000 from the map's origin; going from scale 0.5 to 0.75 makes that 1500, so the
    // map shifts by -500.
    const int ox = numbers::truncToInt(ConstLibrary::gameWidth / 2.0 - x());
    const int oy = numbers::truncToInt(ConstLibrary::gameHeight / 2.0 - y());
    const double ddx = ox * ns / scl - ox;
    const double ddy = oy * ns / scl - oy;
    // The scale is set before the drag because the vertical limit and the redraw distance are
    // computed from it.
    setScale(ns);
    getDraggedBy(numbers::truncToInt(-ddx), numbers::truncToInt(-ddy));
    // Zooming out may bare more than the margin around the last rectangle: draw it now.
    const IdRect now = visibleRect();
    const IdRect& old = oldScreenCellsCoords;
    if (!old.valid || now.left < old.left || now.right > old.right || now.top < old.top ||
        now.bottom > old.bottom) {
        updateHexVisibility();
        totalDragX = 0;
        totalDragY = 0;
    }
}

void VisualHexMap::setScale(double sc) {
    const double old = scl;
    // Has to change before the loops below, since placeUnscaled reads it.
    scl = sc;
    DisplayObject::setScale(sc);
    for (UnScaledMapObject* obj : unScaledObjects) {
        placeUnscaled(obj);
        obj->setScale(scl);
    }
    for (FilteredMark* m : filteredInfoMarks) {
        placeUnscaled(m);
        m->setScale(scl);
    }
    // Switching detail touches all the cells, so it happens on crossing 0.2: from 0.25 to 0.15 it
    // switches, from 0.15 to 0.1 it does not.
    if ((old < 0.2) != (sc < 0.2)) updateVisibleHexDetailedView(sc >= 0.2);
}

void VisualHexMap::updateVisibleHexDetailedView(bool showMoreDetails) {
    for (VisualHexCell* c : cells) c->setDetailedView(showMoreDetails);
}

void VisualHexMap::placeUnscaled(UnScaledMapObject* obj) const {
    if (obj == nullptr || obj->attachedVisCell == nullptr) return;
    const platform::Point p = scaledCentreOf(*obj->attachedVisCell);
    obj->setCoords(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Finds the cell from bands 50 units high, three to a row. In two of them the column follows
// directly; the first is cut by the slanted cell edges, so a point there may belong to the row
// above.
void VisualHexMap::getCellCoordsAt(double ax, double ay, CellPoint& tmpPt, bool needsScaleModif) const {
    if (needsScaleModif) {
        ax = (ax - x()) / scl;
        ay = (ay - y()) / scl;
    }
    const int b = floorInt(ay / 50);
    const int r0 = floorInt(b / 3.0);
    // The remainder keeps the sign of the row.
    const int c0 = floorInt(ax / kHexW - 0.5 * (r0 % 2));
    int col = c0;
    int row = r0;
    if (numbers::floorMod(b, 3) == 0) {
        const int h = floorInt(ax / kHalfW);
        const double dx = ax - kHalfW * h;
        const double dy = ay - 50.0 * b;
        const bool aboveFalling = dy < 50 - dx * 50 / kHalfW;
        const bool aboveRising = dy < dx * 50 / kHalfW;
        const int p = numbers::floorMod(b, 2);
        const int q = numbers::floorMod(h, 2);
        // Take ax at 2.1 cell widths and ay at 310: band 6, row 2, column 2, half-cell 4. Here dx
        // is a fifth of a half-width and dy is 10, less than 50 - 10 = 40, so the point lies above
        // the edge and belongs to column 1, row 1.
        if (p == 0 && q == 0 && aboveFalling) {
            col = c0 - 1;
            row = r0 - 1;
        } else if (p == 0 && q == 1 && aboveRising) {
            row = r0 - 1;
        } else if (p == 1 && q == 0 && aboveRising) {
            col = c0 + 1;
            row = r0 - 1;
        } else if (p == 1 && q == 1 && aboveFalling) {
            row = r0 - 1;
        }
    }
    // The column is wrapped into the grid but the row is not, so a point above or below the map
    // yields a row that callers must check.
    tmpPt.x = dim_w > 0 ? numbers::floorMod(col, dim_w) : col;
    tmpPt.y = row;
}

void VisualHexMap::centerViewOnCell(int cx, int cy) {
    const VisualHexCell* vcl = getVisCell(cx, cy);
    if (vcl == nullptr) return;
    // Uses the place where the column is drawn now, which may be a repeat and not its home
    // position. The vertical limit in getDraggedBy still applies, so rows near the edges may end
    // up off centre.
    const int tx = numbers::truncToInt(ConstLibrary::gameWidth / 2.0 - vcl->x * scl);
    const int ty = numbers::truncToInt(ConstLibrary::gameHeight / 2.0 - vcl->y * scl);
    getDraggedBy(tx - numbers::truncToInt(x()), ty - numbers::truncToInt(y()));
}

// Repeats the border step of visualizeCountries over the model's flat cell list; terrain,
// buildings and city planks are not redrawn here.
void VisualHexMap::redrawCells() {
    if (gameSituationMap == nullptr) return;
    for (GameHexCell* cl : gameSituationMap->linearCells) visulizeCellBorderSprites(cl);
}
