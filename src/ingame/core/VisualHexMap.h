#pragma once

#include "gui/FlowMarksLayer.h"
#include "ingame/CellPoint.h"
#include "ingame/MapLayerReceiver.h"
#include "ingame/UnScaledMapHost.h"
#include "ingame/core/MapViewReceiver.h"
#include "platform/sdl/Geometry.h"
#include "platform/sdl/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class Army;
class CellBuilding;
class CellPlan;
class CityNamePlank;
class Country;
class FilteredMark;
class FlowVisualization;
class GameHexCell;
class GameHexMap;
class GeneratedHexMap;
class HiglightMark;
class MapArrow;
class Project;
class ProjectStartContainer;
class Province;
class UnScaledMapObject;
class VisualArmy;
class VisualHexCell;
class VisualProject;

// The one map view: a horizontally wrapping, draggable, zoomable hex map of the running game.
// It owns one view cell per grid cell; only cells inside the visible rectangle (plus a margin) and
// seen by the fog country hold a pooled drawing. Map units: a hex is 174 x 200, rows are 150 apart,
// odd rows half a cell east of even rows. Column x may stand at any column id c with c mod columns = x;
// the ids in use always run from mostLeftLineId to mostRightLineId, columns - 1 apart.
class VisualHexMap : public platform::Sprite,
                     public MapViewReceiver,
                     public MapLayerReceiver,
                     public UnScaledMapHost {
public:
    // Inclusive rectangle of column ids and row ids; `valid` is false before the first refresh.
    struct IdRect {
        int left = 0, top = 0, right = 0, bottom = 0;
        bool valid = false;
        bool contains(int c, int r) const {
            return valid && c >= left && c <= right && r >= top && r <= bottom;
        }
    };

    // Installs itself as the one view (also as the model's map-view receiver and the interface's
    // layer receiver).
    VisualHexMap(GeneratedHexMap* mp, GameHexMap* gameMap);
    ~VisualHexMap() override;
    VisualHexMap(const VisualHexMap&) = delete;
    VisualHexMap& operator=(const VisualHexMap&) = delete;

    // Life from game to game.
    void registerUnscaledLayer(platform::Sprite* par);
    void updateSides();
    void reset();

    // Visible cells, drag, zoom, point to cell, centring.
    void updateHexVisibility(bool hasVisibility4COuntryChanged = false) override;
    void getDraggedBy(int dx, int dy);
    void getScaledBy(double d1, double d0, int cx, int cy);
    // Column (x, wrapped into the grid) and row (y, as computed, may lie outside) under a point:
    // a stage point, or a point in map units when needsScaleModif is false.
    void getCellCoordsAt(double ax, double ay, CellPoint& tmpPt, bool needsScaleModif = true) const;
    void centerViewOnCell(int cx, int cy);
    void redrawCells();

    // Borders, buildings, fog and city labels.
    void updateBordersAroundCell(GameHexCell* cl) override;
    void updateBordersAroundCountry(Country* cnt) override;
    void updateBordersOfCells(const std::vector<GameHexCell*>& cells2UpdateBorders) override;
    void updateViewOfProvince(Province* prov) override;
    void updateViewOfCity(CellBuilding* city) override;
    void visualizeCellBuildings(GameHexCell* cl) override;
    void updateColorOfCellsBuildings(const std::vector<GameHexCell*>& cells2Update) override;
    void showVisibility2Country(Country* country) override;
    void addCityPlank(GameHexCell* cl) override;
    void updateCityPlank(CellBuilding* ct) override;

    // Project and army markers.
    void visualizeProject(Project* resProj) override;
    void showInitialProjects(const std::vector<Project*>& projs);
    VisualProject* findProjectVisualization(const Project* resProj) const;
    void updateArmyView(Army* arm) override;

    // Candidate highlights and plan marks; pt holds a column in x and a row in y.
    void highlightCells(const std::vector<ProjectStartContainer*>& clList);
    void clearHighlight();
    HiglightMark* findHighLightMarkAtCell(int ax, int ay) const;
    void showStrategyArea(const std::vector<CellPlan>* clList, int projId) override;
    void showStrategyHighlightAt(CellPoint pt, bool b, int frid = 0, bool replaceOldHighlight = false);
    HiglightMark* findStrategyHighLightMarkAtCell(int ax, int ay) const;
    void clearFilteredView();
    void clearStrategyAndFilteredLayer() override;

    // Tab views and filter layers.
    void updateStrategyView(int tabId) override;
    void updateWarLayer() override;
    void showFilteredLayer(int tabId) override;
    void showCellMilControl(GameHexCell* cl, double milValCoef) override;

    // Helpers for the view's callers: the view cell of column cx (wrapped) and row cy, null outside
    // the rows; whether the fog country has seen a cell; a cell's current centre.
    VisualHexCell* getVisCell(int cx, int cy) const;
    bool isCellSeen(int cx, int cy) const;
    double getScale() const { return scl; }
    // The centre of the cell in row `row` when its column stands at column id `columnId`.
    static double cellCentreX(int columnId, int row);
    static double cellCentreY(int row);
    // The rectangle of ids the current position and scale show, margin included.
    IdRect visibleRect() const;

    VisualHexCell* visualCellOf(const GameHexCell& cell) const override;
    platform::Point scaledCentreOf(const VisualHexCell& vcl) const override;

    static inline VisualHexMap* map = nullptr;

    // The open planning tab as the interface knows it; -1 until the interface sets a source.
    std::function<int()> openTabSource;

    GeneratedHexMap* realMap;
    GameHexMap* gameSituationMap;
    int dim_w = 114;
    int dim_h = 88;
    static constexpr double cell_side_horz_0 = 174;
    static constexpr double cell_side_vert_0 = 200;
    int mostLeftLineId = 0;
    int mostRightLineId = 0;
    IdRect screenCellsCoords;
    IdRect oldScreenCellsCoords;
    double scl = 1;
    static constexpr double minScale = 0.15;
    static constexpr double maxScale = 1;
    // Flat by x * rows + y, and by column then row. The cells are owned by cellsGrid and never move.
    std::vector<VisualHexCell*> cells;
    std::vector<std::vector<std::unique_ptr<VisualHexCell>>> cellsGrid;
    int totalDragX = 0;
    int totalDragY = 0;
    Country* fogCountry = nullptr;

    // Layers, bottom to top; the unscaled layer lies outside the view, at its position.
    platform::Sprite baseHexLayer, hexOverlaysLayer, bordersLayer, gameObjectsLayer, debugTextsLayer,
        gridLayer, highLightLayer, strategyOrdersLayer;
    // Above all layers: the flow mark pairs of the visible cells.
    FlowMarksLayer flowMarksLayer;
    platform::Sprite unScaledLayer, usArtLayer, usTextsLayer;

    // Markers. Each pooled object is listed once; lookups go by record.
    std::vector<UnScaledMapObject*> unScaledObjects;
    std::vector<HiglightMark*> highLightMarks;
    std::vector<HiglightMark*> strategyMarks;
    std::vector<MapArrow*> strategyArrows;
    std::vector<FilteredMark*> filteredInfoMarks;

    // ---- Army routes and war arrows: the state and operations of the route drawing ----
    std::vector<std::vector<HiglightMark*>> drawnArmiesRoutes;
    std::vector<Army*> armiesList;
    int currentlyDrawnArmyRouteId = -1;
    MapArrow* selectedWarArrow = nullptr;
    // The army whose route the finger draws; it outlives a redraw of the routes, not a new game.
    Army* currentlyDrawnArmy = nullptr;

    // Rebuilds the route lists and draws the route of every army of cnt, right after a clear.
    void showArmyRoutes(Country* cnt) override;
    // Classic mode, war tab; pt holds a column in x and a row in y. True where they acted.
    bool try2StartArmyMovementFrom(CellPoint pt);
    void try2ContinuesArmyMovementTo(CellPoint pt);
    void stopDrawingAttackPlan();
    bool try2CancelArmyMovement2Point(CellPoint pt);
    bool changeArmySizeAtCell(CellPoint pt, bool isIncreasing);
    // Frees one plan or route mark and its entry in strategyMarks.
    void removeStrategyMark(HiglightMark* mark);
    // War-only mode; stage points.
    void createWarArrowAt(double ax, double ay);
    void moveWarArrowTo(double ax, double ay);
    void leaveSelectedStrategyArrow(double ax, double ay);
    void removeWarArrowAt(double ax, double ay);
    // No route is being drawn, and none carries over to a new game.
    void forgetDrawnArmy() {
        currentlyDrawnArmyRouteId = -1;
        currentlyDrawnArmy = nullptr;
    }

private:
    // The player's war orders as arrows.
    void showWarDirections();
    HiglightMark* addRouteMark(int cx, int cy, int frid, double rotation);
    void removeArmyMovementTailFromId(std::size_t routeId, std::size_t markId);
    platform::Point toMapUnits(double ax, double ay) const;

public:
    // ---- end of army routes and war arrows ----

private:
    void setScale(double sc);
    void updateVisibleHexDetailedView(bool showMoreDetails);
    void visualizeMapCells();
    void visualizeCountries();
    void placeColumnAt(int columnId);
    void visulizeCellBorderSprites(GameHexCell* cl);
    void placeUnscaled(UnScaledMapObject* obj) const;
    void listUnscaled(UnScaledMapObject* obj);
    void dropUnscaledObjects();
    void replaceMarksOfMovedColumns();
    void clearWarArrows();
    bool isExperimental() const;
    int openTab() const;
    void showCellsOwnersMilitaryControl();
    void showCellsCoords();
    void addFilteredMark(VisualHexCell* vcl, const std::string& txt);
    bool fogHides(const UnScaledMapObject* obj, const VisualHexCell* vcl) const;

    std::vector<std::unique_ptr<CityNamePlank>> cityPlanks;
    std::unordered_map<const Project*, VisualProject*> projectMarkers;
    std::unordered_map<const Army*, VisualArmy*> armyMarkers;
    std::unordered_map<const CellBuilding*, CityNamePlank*> cityLabels;
    // The column id each column stands at.
    std::vector<int> columnIds;
    // Columns re-placed since the marks were last moved with them.
    bool columnsMoved = false;
    // Objects in unScaledObjects, so a reused marker is listed once.
    std::unordered_set<const UnScaledMapObject*> listedObjects;
};
