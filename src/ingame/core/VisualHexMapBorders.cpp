// Borders, building tints, fog and city labels of the map view.
#include "ingame/CityNamePlank.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/Province.h"
#include "ingame/Rux3Consts.h"
#include "ingame/VisualArmy.h"
#include "ingame/VisualHexCell.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/VisualHexMap.h"

#include <array>

namespace {

// The neighbour in direction dir (columns wrap, rows do not), or null.
GameHexCell* neighbourInDirection(const GameHexMap* gm, const GameHexCell* cl, int dir) {
    // The row's parity picks the offset set: odd rows stand half a cell east, so one direction
    // needs a different column step in odd and even rows.
    const HexOffset off = GeneratedHexMap::neighCoords[cl->coordY & 1][dir];
    return gm->getCellAt(cl->coordX + off.x, cl->coordY + off.y);
}

}  // namespace

// Recomputes the border slots of this one cell from current ownership. The frames depend on the
// neighbours' owners too, so after an ownership change the cells around it need their own call.
void VisualHexMap::visulizeCellBorderSprites(GameHexCell* cl) {
    if (cl == nullptr || gameSituationMap == nullptr) return;
    VisualHexCell* vcl = getVisCell(cl->coordX, cl->coordY);
    if (vcl == nullptr) return;
    std::array<int, VisualHexCell::NUM_BORDER_SLOTS> frames;
    // Slots the loop below skips keep -1, so an edge shared with the same province gets no frame.
    frames.fill(-1);
    const Province* prov = cl->ownerProv;
    // An unowned cell still passes its empty frames on, which replaces borders left from a former
    // owner.
    if (prov == nullptr) {
        vcl->setBordersConfiguration(frames, 0, 0);
        return;
    }
    const Country* cnt = prov->ownerCountry;
    const std::uint32_t inner = cnt != nullptr ? cnt->borderColor : 0;
    // A colony takes its outer colour from its metropole and keeps its own as inner; without a
    // metropole, or for other countries, both are the same.
    const std::uint32_t outer =
        cnt != nullptr && cnt->countryStatus == Rux3Consts::STATUS_COLONY && cnt->countryMetro != nullptr
            ? cnt->countryMetro->borderColor
            : inner;
    auto ofProvince = [prov](const GameHexCell* n) { return n != nullptr && n->ownerProv == prov; };
    // With no owning country this is false even for another ownerless province. A null neighbour
    // beyond the first or last row counts as foreign, so that edge gets a frame.
    auto ofCountry = [cnt](const GameHexCell* n) {
        return n != nullptr && n->ownerProv != nullptr && cnt != nullptr && n->ownerProv->ownerCountry == cnt;
    };
    std::array<GameHexCell*, 6> nb;
    for (int i = 0; i < 6; ++i) nb[i] = neighbourInDirection(gameSituationMap, cl, i);
    for (int i = 0; i < 6; ++i) {
        const GameHexCell* a = nb[i];
        // The shape of edge i also depends on the next direction, with 5 wrapping to 0.
        const GameHexCell* b = nb[(i + 1) % 6];
        if (ofProvince(a)) continue;
        const bool bProv = ofProvince(b);
        const bool aCnt = ofCountry(a);
        const bool bCnt = ofCountry(b);
        // Here a lies outside the province. With a foreign, the frame is 0 for b foreign, 1 for b
        // in the province, 2 for b elsewhere in the country. With a in the country it is 4, 7 (1 +
        // 4 + 2) and 6 in the same order. The second set lies 9 higher, so 7 pairs with 16.
        const int outerFrame =
            (bProv ? 1 : 0) + (aCnt ? 4 : 0) + ((bCnt && !bProv) || (bProv && aCnt) ? 2 : 0);
        frames[i] = outerFrame;
        frames[i + 6] = outerFrame + 9;
    }
    vcl->setBordersConfiguration(frames, outer, inner);
    // The owner may have changed without a call for the building: show it in the owner's colours again.
    if (cl->building) vcl->showBuilding(cl);
}

// Covers the cell and its six neighbours, whose frames read this cell's owner. Neighbours beyond
// the rows come back null and are ignored.
void VisualHexMap::updateBordersAroundCell(GameHexCell* cl) {
    if (cl == nullptr || gameSituationMap == nullptr) return;
    visulizeCellBorderSprites(cl);
    for (int i = 0; i < 6; ++i) visulizeCellBorderSprites(neighbourInDirection(gameSituationMap, cl, i));
}

void VisualHexMap::updateBordersAroundCountry(Country* cnt) {
    if (cnt == nullptr || gameSituationMap == nullptr) return;
    for (std::size_t p = 0; p < cnt->provsList.size(); ++p) {
        const Province* prov = cnt->provsList[p];
        for (std::size_t k = 0; k < prov->cellsList.size(); ++k) {
            GameHexCell* cl = prov->cellsList[k];
            visulizeCellBorderSprites(cl);
            for (int i = 0; i < 6; ++i) {
                GameHexCell* n = neighbourInDirection(gameSituationMap, cl, i);
                // Neighbours inside the country are left to their own turn in this walk; the
                // others would otherwise keep frames for the old frontier.
                if (n != nullptr && (n->ownerProv == nullptr || n->ownerProv->ownerCountry != cnt))
                    visulizeCellBorderSprites(n);
            }
        }
    }
}

// Neighbours are not added here, so the caller must list them where their borders change as well.
void VisualHexMap::updateBordersOfCells(const std::vector<GameHexCell*>& cells2UpdateBorders) {
    for (GameHexCell* cl : cells2UpdateBorders) visulizeCellBorderSprites(cl);
}

void VisualHexMap::updateViewOfProvince(Province* prov) {
    if (prov == nullptr || gameSituationMap == nullptr) return;
    for (std::size_t k = 0; k < prov->cellsList.size(); ++k) {
        GameHexCell* cl = prov->cellsList[k];
        visulizeCellBorderSprites(cl);
        visualizeCellBuildings(cl);
        for (int i = 0; i < 6; ++i) {
            GameHexCell* n = neighbourInDirection(gameSituationMap, cl, i);
            // Cells of sister provinces count as outside too, since their edges towards this
            // province may change.
            if (n != nullptr && n->ownerProv != prov) visulizeCellBorderSprites(n);
        }
    }
}

void VisualHexMap::visualizeCellBuildings(GameHexCell* cl) {
    if (cl == nullptr || !cl->building) return;
    if (VisualHexCell* vcl = getVisCell(cl->coordX, cl->coordY)) vcl->showBuilding(cl);
}

void VisualHexMap::updateViewOfCity(CellBuilding* city) {
    if (city == nullptr || city->baseCell == nullptr) return;
    if (VisualHexCell* vcl = getVisCell(city->baseCell->coordX, city->baseCell->coordY))
        vcl->showBuilding(city->baseCell);
}

void VisualHexMap::updateColorOfCellsBuildings(const std::vector<GameHexCell*>& cells2Update) {
    for (const GameHexCell* cl : cells2Update) {
        if (cl == nullptr) continue;
        VisualHexCell* vcl = getVisCell(cl->coordX, cl->coordY);
        if (vcl == nullptr) continue;
        const Country* owner = cl->getOwnerCountry();
        vcl->setBuildingColor(owner != nullptr ? owner->borderColor : 0);
    }
}

void VisualHexMap::showVisibility2Country(Country* country) {
    // Set before the refresh and the loop, because the fog tests read it.
    fogCountry = country;
    updateHexVisibility(true);
    // Labels made before the fog country was known (the reset's) take its fog wherever they stand.
    for (UnScaledMapObject* obj : unScaledObjects) obj->setVisible(!fogHides(obj, obj->attachedVisCell));
}

bool VisualHexMap::fogHides(const UnScaledMapObject* obj, const VisualHexCell* vcl) const {
    // Nothing is hidden without a fog country or a cell. Otherwise the fog applies to city labels
    // and army markers, while project markers stay visible.
    if (fogCountry == nullptr || vcl == nullptr) return false;
    if (dynamic_cast<const CityNamePlank*>(obj) == nullptr && dynamic_cast<const VisualArmy*>(obj) == nullptr)
        return false;
    return !isCellSeen(vcl->cx, vcl->cy);
}

void VisualHexMap::addCityPlank(GameHexCell* cl) {
    if (cl == nullptr || !cl->building || !cl->building->isCity) return;
    VisualHexCell* vcl = getVisCell(cl->coordX, cl->coordY);
    if (vcl == nullptr) return;
    CellBuilding* city = cl->building.get();
    // cityPlanks owns the label; the object list and cityLabels hold plain pointers, which stay
    // valid when the vector grows because the label itself does not move.
    cityPlanks.push_back(std::make_unique<CityNamePlank>(city, vcl, &usArtLayer, &usTextsLayer));
    CityNamePlank* plank = cityPlanks.back().get();
    placeUnscaled(plank);
    // A label on land the player has not seen stays hidden from the start.
    plank->setVisible(!fogHides(plank, vcl));
    listUnscaled(plank);
    // emplace keeps an existing entry, so this is meant to run once per city between resets of the
    // lists.
    cityLabels.emplace(city, plank);
}

void VisualHexMap::updateCityPlank(CellBuilding* ct) {
    const auto it = cityLabels.find(ct);
    if (it != cityLabels.end()) it->second->updateView();
}
