#pragma once

#include "ingame/GeneratedCellProperties.h"
#include "platform/core/Bitmap.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Heights of a grid in one block by column, as the records are laid out: [x][y] reads a column's
// span, so the passes index it flat and the tests address it by place.
class HeightGrid {
public:
    void assign(int w, int h, double v) {
        width = w;
        height = h;
        values.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), v);
    }
    std::span<double> operator[](int x) {
        return {values.data() + column(x), static_cast<std::size_t>(height)};
    }
    std::span<const double> operator[](int x) const {
        return {values.data() + column(x), static_cast<std::size_t>(height)};
    }
    // Walks the columns; each step holds its column's span, so `for (auto& column : grid)` works.
    template <typename Value>
    class ColumnIterator {
    public:
        ColumnIterator(Value* first, std::size_t h) : column(first, h) {}
        std::span<Value>& operator*() { return column; }
        ColumnIterator& operator++() {
            column = std::span<Value>(column.data() + column.size(), column.size());
            return *this;
        }
        bool operator!=(const ColumnIterator& o) const { return column.data() != o.column.data(); }

    private:
        std::span<Value> column;
    };
    ColumnIterator<double> begin() { return {values.data(), static_cast<std::size_t>(height)}; }
    ColumnIterator<double> end() { return {values.data() + column(width), static_cast<std::size_t>(height)}; }
    ColumnIterator<const double> begin() const { return {values.data(), static_cast<std::size_t>(height)}; }
    ColumnIterator<const double> end() const {
        return {values.data() + column(width), static_cast<std::size_t>(height)};
    }
    // Number of columns.
    std::size_t size() const { return static_cast<std::size_t>(width); }
    bool empty() const { return width == 0; }
    double* data() { return values.data(); }
    const double* data() const { return values.data(); }

private:
    std::size_t column(int x) const { return static_cast<std::size_t>(x) * static_cast<std::size_t>(height); }
    std::vector<double> values;
    int width = 0;
    int height = 0;
};

// Offset from a cell to one of its neighbours.
struct HexOffset {
    int x;
    int y;
};

// The world generator: the hex grid of cell records, its height field and its own random source.
// Columns wrap, rows do not; odd rows sit half a cell east.
class GeneratedHexMap {
public:
    // Directions 0..5 clockwise from west: W, NW, NE, E, SE, SW.
    static constexpr std::array<HexOffset, 6> Neighbours4EvenHorizontals{
        {{-1, 0}, {-1, -1}, {0, -1}, {1, 0}, {0, 1}, {-1, 1}}};
    static constexpr std::array<HexOffset, 6> Neighbours4OddHorizontals{
        {{-1, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}}};
    // Indexed by y mod 2.
    static constexpr std::array<std::array<HexOffset, 6>, 2> neighCoords{
        {Neighbours4EvenHorizontals, Neighbours4OddHorizontals}};

    // Records the size but allocates nothing; the random source is seeded here.
    GeneratedHexMap(int aw, int ah);

    GeneratedHexMap(const GeneratedHexMap&) = delete;
    GeneratedHexMap& operator=(const GeneratedHexMap&) = delete;

    // Sets the grid size; the records are created anew only when the size changes.
    void setMapSides(int aw, int ah);

    // A new world on the current grid: heights, plates, then the classification of every cell.
    // landMassTypeId is a GENPARAM_LANDMASS_ code, waterPercent the share of water from 0 to 1.
    void regenerateMap(int landMassTypeId, double waterPercent);

    // Makes worlds repeatable in tests; the game never calls it.
    void setSeedForTests(std::int32_t value);

    // Flat index of a cell, the order of every grid pass.
    int linearIndex(int x, int y) const { return x * dim_j + y; }
    // Latitude of a row: -70 at row 0, one row short of +70 at the last.
    double latitudeOfRow(int y) const;

    // The record of a cell, or nullptr off the grid. Each lives at a fixed address until the grid size
    // changes twice, so game cells that still point at the previous grid stay valid until they are
    // linked anew.
    GeneratedCellProperties* cellAt(int x, int y) {
        return onGrid(x, y) ? &cellsProps[static_cast<std::size_t>(linearIndex(x, y))] : nullptr;
    }
    const GeneratedCellProperties* cellAt(int x, int y) const {
        return onGrid(x, y) ? &cellsProps[static_cast<std::size_t>(linearIndex(x, y))] : nullptr;
    }
    // Every record, in linearIndex order; empty until the grid is sized.
    std::span<GeneratedCellProperties> allCells() { return cellsProps; }
    std::span<const GeneratedCellProperties> allCells() const { return cellsProps; }

    int dim_i = 0;
    int dim_j = 0;
    // Working heights, [x][y] (flat by linearIndex); -1 marks a height not yet set during subdivision.
    HeightGrid cells;
    // Land lists built by the classification.
    std::vector<std::vector<GeneratedCellProperties*>> cellsByLandMass;
    std::vector<std::vector<GeneratedCellProperties*>> possibleCentersByLandMass;
    std::vector<GeneratedCellProperties*> centersOfLandMass;
    std::vector<GeneratedCellProperties*> landCells;

private:
    friend struct GeneratedHexMapPeer;

    static constexpr double LATITUDE_MIN = -70;
    static constexpr double LATITUDE_MAX = 70;

    // A seed from a uniform draw in [0, 1); never 0, which would freeze the source at 0.
    static std::int32_t drawSeed(const std::function<double()>& uniform);
    // Next value of the generator's own source, in [0, 1.0000000004656613].
    double random();
    // floor(random() * n), kept below n.
    int randomIndex(int n);
    // The least magnitude of the source's state whose draw is not below level. The scaled draw never
    // falls as the magnitude rises (rounding keeps the order), so a draw is below level exactly when
    // its magnitude is below this: the hot loops compare integers instead of converting every draw.
    static long long firstMagnitudeNotBelow(double level);

    static constexpr int NUM_PREDEFINED_HEIGHTS = 21;
    static constexpr int NUM_TECTONIC_PLATES = 20;

    // The fixed square-centre heights of a landmass layout; -1 leaves a centre free.
    static std::vector<double> buildPredefinedHeights(int landMassTypeId);
    void generateLandAndWaterAtRect(int xLeft, int yTop, int xRight, int yBottom, double waterPerc,
                                    const std::vector<double>& predefHeights);
    // The subdivision alone; the rectangle must already lie inside the grid.
    void subdivideRect(int xLeft, int yTop, int xRight, int yBottom,
                       const std::vector<double>& predefHeights);
    // One subdivision step; answers how many heights it set that were not set.
    int processSquare(int x0, int y0, int x1, int y1, int xLeft, int yTop, int xRight, int yBotton);
    int getCellHeightSymmetricalTo(int xc, int yc, int xa, int ya, int xb, int yb, int xLeft, int yTop,
                                   int xRight, int yBotton) const;
    void defineWaterLevel(double perc, int xLeft, int yTop, int xRight, int yBotton);
    void adjustMapWithTectonics();
    // The tectonic step; keepInRecords leaves plates and rings in the records (the classification
    // resets them, so a whole new world skips that, and reads the rings of freshly reset records).
    void raiseAlongPlateBorders(bool keepInRecords);
    void createCellsObjects();
    // Land and sea, coast, rings, land masses, basins and fresh lakes.
    void classifyLandAndSea();
    // Lays one river downhill from (cellX, cellY) to the sea or an older river; false when none fits.
    bool createRiverFromCellAtNew(int cellX, int cellY);
    bool layRiverFrom(int source);
    void createRivers();
    // River and mountain names, from the name generator when there is one.
    std::string drawName();
    void createHillsAndMountains();
    void fillClimate();
    void assignLandTypes();

    // A world's per-cell values while the passes run, by linearIndex. The records are four cache
    // lines each and the land and mass lists visit them out of order, so the passes from the
    // classification on work here and the records get every value in one pass in index order at the
    // end. Names and the records' own fields set with the grid are not kept here.
    struct WorldValues {
        std::vector<double> height, ridge, temperature, humidity;
        std::vector<int> landType, overlay, ring, mass, mark, plate, riverFlow, riverNum;
        std::vector<std::uint8_t> land, sea, coast, river, inner, lake, riverStart, geoCentre, mountain, hill;
        // Every inflow a river cell takes, as (cell, direction of the inflow), in the order laid.
        std::vector<std::pair<int, int>> riverSources;
    };
    WorldValues world;
    // From the records into world, for a pass run alone on records set up by hand.
    void loadWorldFromRecords();
    // From world into the records, each written whole in index order.
    void storeWorldInRecords();

    bool onGrid(int x, int y) const {
        // The constructor records a size without making its records.
        return x >= 0 && y >= 0 && x < dim_i && y < dim_j &&
               cellsProps.size() == static_cast<std::size_t>(dim_i) * static_cast<std::size_t>(dim_j);
    }

    // The records in one block by linearIndex, so the passes over them stream; the block of the size
    // before is kept for game cells not yet linked anew.
    std::vector<GeneratedCellProperties> cellsProps;
    std::vector<GeneratedCellProperties> previousCellsProps;
    // Flat index of one of the records above, without reading the record.
    int indexOf(const GeneratedCellProperties* c) const { return static_cast<int>(c - cellsProps.data()); }
    // Each cell's neighbours in the order of its neighBours, as index offsets shared by every cell of
    // one shape (row parity, first or last row, first or last column): a byte a cell instead of six
    // indices, so the walks' tables stay in cache.
    struct NeighbourShape {
        std::array<int, 6> offsets{};
        int count = 0;
    };
    std::array<NeighbourShape, 32> neighbourShapes{};
    std::vector<std::uint8_t> shapeOf;
    const NeighbourShape& shapeAt(int i) const {
        return neighbourShapes[shapeOf[static_cast<std::size_t>(i)]];
    }
    // Runs body(offsets, count) over cell i's shape. Nearly every cell has six neighbours: for those
    // the count is a constant, so the walks' loops over the neighbours are unrolled.
    template <typename Body>
    decltype(auto) withShape(int i, Body&& body) const {
        const NeighbourShape& shape = shapeAt(i);
        if (shape.count == 6) return body(shape.offsets.data(), std::integral_constant<int, 6>{});
        return body(shape.offsets.data(), shape.count);
    }
    // Work arrays of the passes, kept between worlds.
    std::vector<int> scratchA, scratchB, scratchC, scratchD;
    std::vector<std::int8_t> plateScratch;
    // The cells of the last river laid, from its mouth up to its source.
    std::vector<int> riverPath;
    std::vector<int> riverSearch, riverEnds;
    std::vector<double> landValuesA, landValuesB, landValuesC;
    std::vector<std::uint8_t> classNotAbove, climateListed;
    std::vector<int> classLandList, classSeaList, classGeoCentres, classMass, classBasins;
    double waterLevel = 0;
    double waterLevelStep = 1;
    std::vector<double> predefinedHeights;
    platform::Bitmap temperatureBMD{0, 0};
    platform::Bitmap humidityBMD{0, 0};
    int predefinedHeightsId = 0;
    std::int32_t seed = 0;
};
