#include "ingame/core/GeneratedHexMap.h"

#include "ingame/core/DrawShare.h"
#include "ingame/core/XorshiftAhead.h"

#include "Numbers.h"
#include "ingame/CityNamesGenerator.h"
#include "ingame/Rux3Consts.h"
#include "platform/core/FractalNoise.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// One step of the generator's xorshift source and the draw in [0, 1] it gives; the hot loops keep the
// state in a register and call this, so they draw exactly what random() draws.
// The draw is the magnitude of the state as a signed number, scaled.
// Widen before taking the magnitude: -2^31 has no positive int32 counterpart.
inline long long magnitudeOfState(std::uint32_t s) {
    return std::llabs(static_cast<long long>(static_cast<std::int32_t>(s)));
}

inline long long xorshiftMagnitude(std::uint32_t& s) {
    s = xorshiftStep(s);
    return magnitudeOfState(s);
}

inline double drawOfMagnitude(long long m) {
    return static_cast<double>(m) * 4.656612875245797e-10;
}

inline double xorshiftDraw(std::uint32_t& s) {
    return drawOfMagnitude(xorshiftMagnitude(s));
}

}  // namespace

GeneratedHexMap::GeneratedHexMap(int aw, int ah) : dim_i(aw), dim_j(ah) {
    seed = drawSeed(&platform::Random::next);
    setMapSides(aw, ah);
}

std::int32_t GeneratedHexMap::drawSeed(const std::function<double()>& uniform) {
    std::int32_t s = 0;
    while (s == 0) {
        const double u = uniform();
        if (u > 0 && u < 1) s = static_cast<std::int32_t>(1000000000.0 * u);
    }
    return s;
}

double GeneratedHexMap::random() {
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    const double draw = xorshiftDraw(s);
    seed = static_cast<std::int32_t>(s);
    return draw;
}

void GeneratedHexMap::setSeedForTests(std::int32_t value) {
    seed = value;
}

long long GeneratedHexMap::firstMagnitudeNotBelow(double level) {
    long long lo = 0;
    long long hi = 2147483649LL;  // one past the largest magnitude, 2^31
    while (lo < hi) {
        const long long mid = lo + (hi - lo) / 2;
        if (drawOfMagnitude(mid) >= level) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

int GeneratedHexMap::randomIndex(int n) {
    if (n <= 0) return 0;
    const int i = static_cast<int>(std::floor(random() * n));
    return i >= n ? n - 1 : i;
}

double GeneratedHexMap::latitudeOfRow(int y) const {
    return LATITUDE_MIN + (LATITUDE_MAX - LATITUDE_MIN) * y / dim_j;
}

void GeneratedHexMap::setMapSides(int aw, int ah) {
    const int oldW = dim_i;
    const int oldH = dim_j;
    dim_i = aw;
    dim_j = ah;
    if (aw == oldW && ah == oldH) return;
    if (aw < 0 || ah < 0) {
        dim_i = dim_j = 0;
        aw = ah = 0;
    }

    temperatureBMD = platform::Bitmap(aw, ah);
    humidityBMD = platform::Bitmap(aw, ah);
    cells.assign(aw, ah, -1.0);
    const std::size_t n = static_cast<std::size_t>(aw) * static_cast<std::size_t>(ah);
    previousCellsProps = std::move(cellsProps);
    cellsProps = std::vector<GeneratedCellProperties>(n);
    shapeOf.assign(n, 0);
    neighbourShapes = {};
    for (int x = 0; x < aw; ++x) {
        for (int y = 0; y < ah; ++y) {
            const int i = linearIndex(x, y);
            GeneratedCellProperties& rec = cellsProps[static_cast<std::size_t>(i)];
            rec.coordX = x;
            rec.coordY = y;
            rec.latitude = latitudeOfRow(y);
            rec.neighBours.reserve(6);
            // The wrap and the missing rows depend only on these five facts, so one shape serves all
            // cells that share them.
            const int shape =
                (y % 2) | (y == 0) << 1 | (y == ah - 1) << 2 | (x == 0) << 3 | (x == aw - 1) << 4;
            shapeOf[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(shape);
            NeighbourShape found;
            for (const HexOffset& d : neighCoords[y % 2]) {
                const int ny = y + d.y;
                if (ny < 0 || ny >= ah) continue;
                const int nx = (x + d.x + aw) % aw;
                const int ni = linearIndex(nx, ny);
                rec.neighBours.push_back(&cellsProps[static_cast<std::size_t>(ni)]);
                found.offsets[static_cast<std::size_t>(found.count++)] = ni - i;
            }
            NeighbourShape& kept = neighbourShapes[static_cast<std::size_t>(shape)];
            assert(kept.count == 0 || (kept.count == found.count && kept.offsets == found.offsets));
            kept = found;
        }
    }
}

namespace {

using numbers::truncToInt;

// Histogram bin of a height: floor, kept within 0..255. Below 1 (and NaN) the floor is not above 0,
// from 256 on it is above 255, and between, truncation is the floor.
int heightBin(double v) {
    if (!(v >= 1)) return 0;
    if (v >= 256) return 255;
    return static_cast<int>(v);
}

// 256 bins over 0..the largest value; width = largest / divisor, and a width of 0 puts all in bin 0.
struct Histogram {
    int bins[256] = {};
    double width = 0;

    template <typename Value>
    Histogram(const std::vector<GeneratedCellProperties*>& records, double divisor, Value value) {
        double largest = 0;
        for (const GeneratedCellProperties* c : records) largest = std::max(largest, value(*c));
        width = largest / divisor;
        for (const GeneratedCellProperties* c : records) ++bins[binOf(value(*c))];
    }
    // The same from values already read out of the records.
    Histogram(const std::vector<double>& values, double divisor) {
        double largest = 0;
        for (const double v : values) largest = std::max(largest, v);
        width = largest / divisor;
        for (const double v : values) ++bins[binOf(v)];
    }
    int binOf(double q) const {
        if (!(width > 0)) return 0;
        const int b = truncToInt(q / width);
        return b < 0 ? 0 : (b > 255 ? 255 : b);
    }
    // Steps down from bin `from` (256 for the top), adding counts until `target` is met; stops on bin 0.
    int walkDown(int from, int target) const {
        int b = from;
        int total = 0;
        while (total < target && b > 0) {
            --b;
            total += bins[b];
        }
        return b;
    }
    // Lower edge of a bin. A walk that never left the top stands above every value, also when all
    // values are 0 and the width with them.
    double lowerEdge(int b) const { return b >= 256 ? std::numeric_limits<double>::infinity() : b * width; }
};

}  // namespace

std::vector<double> GeneratedHexMap::buildPredefinedHeights(int landMassTypeId) {
    std::vector<double> slots(NUM_PREDEFINED_HEIGHTS, -1.0);
    const auto draw4 = [] { return std::min(3, truncToInt(platform::Random::next() * 4)); };
    switch (landMassTypeId) {
        case Rux3Consts::GENPARAM_LANDMASS_PANGAEA: {  // one high centre and three of the inner four squares
            slots[0] = 255;
            const int inner[4] = {10, 11, 14, 15};
            const int free = draw4();
            for (int i = 0; i < 4; ++i) {
                if (i != free) slots[inner[i]] = 255;
            }
            break;
        }
        case Rux3Consts::GENPARAM_LANDMASS_OLDANDNEWWORLD:  // a sunken centre between high quadrants
            slots[0] = 0;
            for (int k : {1, 2, 3, 4, 10, 12, 13, 15}) slots[k] = 255;
            break;
        case Rux3Consts::GENPARAM_LANDMASS_MANYCONTINENTS: {  // two or three high quadrants
            slots[0] = 0;
            bool keepFree[4] = {false, false, false, false};
            keepFree[draw4()] = true;
            keepFree[draw4()] = true;
            for (int i = 0; i < 4; ++i) {
                if (!keepFree[i]) slots[1 + i] = 255;
            }
            break;
        }
        case Rux3Consts::GENPARAM_LANDMASS_ARCHIPELAGOES:  // every early centre at the floor
            for (double& s : slots) s = 0;
            break;
        default:
            break;
    }
    return slots;
}

void GeneratedHexMap::regenerateMap(int landMassTypeId, double waterPercent) {
    if (cellAt(0, 0) == nullptr) return;
    // The records are reset by the classification; nothing before it reads them.
    const std::vector<double> presets = buildPredefinedHeights(landMassTypeId);
    generateLandAndWaterAtRect(0, 0, dim_i - 1, dim_j - 1, waterPercent, presets);
    raiseAlongPlateBorders(false);
    createCellsObjects();
}

void GeneratedHexMap::generateLandAndWaterAtRect(int xLeft, int yTop, int xRight, int yBottom,
                                                 double waterPerc, const std::vector<double>& predefHeights) {
    if (dim_i <= 0 || dim_j <= 0) return;
    const auto clampTo = [](int v, int last) { return v < 0 ? 0 : (v > last ? last : v); };
    xLeft = clampTo(xLeft, dim_i - 1);
    xRight = clampTo(xRight, dim_i - 1);
    yTop = clampTo(yTop, dim_j - 1);
    yBottom = clampTo(yBottom, dim_j - 1);
    if (xRight < xLeft || yBottom < yTop) return;
    subdivideRect(xLeft, yTop, xRight, yBottom, predefHeights);
    defineWaterLevel(waterPerc, xLeft, yTop, xRight, yBottom);
}

void GeneratedHexMap::subdivideRect(int xLeft, int yTop, int xRight, int yBottom,
                                    const std::vector<double>& predefHeights) {
    for (int x = xLeft; x <= xRight; ++x) {
        for (int y = yTop; y <= yBottom; ++y) cells[x][y] = -1;
    }
    cells[xLeft][yTop] = cells[xRight][yTop] = cells[xLeft][yBottom] = cells[xRight][yBottom] = 0;
    predefinedHeights = predefHeights;
    predefinedHeightsId = 0;
    // Heights still unset. Once none is, a further pass would only confirm it: its squares are all set
    // and the rim they hold at the floor already is, so it is left out.
    const long long width = xRight - xLeft + 1;
    const long long height = yBottom - yTop + 1;
    long long unset = width * height - (width > 1 ? 2 : 1) * (height > 1 ? 2 : 1);

    bool metUnset = true;
    bool progressed = true;
    while (metUnset && progressed && unset > 0) {
        metUnset = false;
        progressed = false;
        int y = yTop;
        while (true) {
            int y2 = y + 1;
            while (y2 <= yBottom && cells[xLeft][y2] == -1) {
                metUnset = true;
                ++y2;
            }
            if (y2 > yBottom) break;
            int x = xLeft;
            while (true) {
                int x2 = x + 1;
                while (x2 <= xRight && cells[x2][y2] == -1) {
                    metUnset = true;
                    ++x2;
                }
                if (x2 > xRight) break;
                const int set = processSquare(x, y, x2, y2, xLeft, yTop, xRight, yBottom);
                unset -= set;
                progressed = progressed || set > 0;
                x = x2;
            }
            y = y2;
        }
    }
    // Only a rectangle one cell wide or high cannot be split; all of it is outer ring.
    for (int x = xLeft; x <= xRight; ++x) {
        for (int y = yTop; y <= yBottom; ++y) {
            if (cells[x][y] == -1) cells[x][y] = 0;
        }
    }
}

namespace {

// The height across an edge's midpoint from the centre, for GeneratedHexMap::getCellHeightSymmetricalTo;
// inline, as every square of the subdivision asks it up to four times.
[[gnu::always_inline]] inline int mirroredHeight(const HeightGrid& cells, int xc, int yc, int xa, int ya,
                                                 int xb, int yb, int xLeft, int yTop, int xRight,
                                                 int yBotton) {
    if (xa == xb) {
        const int m = 2 * xa - xc;
        int last = -1;
        for (int px = m - 2; px <= m + 2; ++px) {
            if (px < xLeft || px > xRight) {
                last = 0;
                continue;
            }
            last = truncToInt(cells[px][yc]);
            if (last != -1) return last;
        }
        return last;
    }
    if (ya == yb) {
        const int m = 2 * ya - yc;
        for (int py = m - 2; py <= m + 2; ++py) {
            if (py < yTop || py > yBotton) continue;
            const int h = truncToInt(cells[xc][py]);
            if (h != -1) return h;
        }
    }
    return -1;
}

}  // namespace

int GeneratedHexMap::processSquare(int x0, int y0, int x1, int y1, int xLeft, int yTop, int xRight,
                                   int yBotton) {
    const int cx = (x0 + x1) / 2;
    const int cy = (y0 + y1) / 2;
    // About half the squares of a pass were split by an earlier one: with the centre and the four
    // midpoints set, nothing is drawn or set (their rim points were held at the floor when set).
    if (cells[cx][cy] != -1 && cells[x0][cy] != -1 && cells[x1][cy] != -1 && cells[cx][y0] != -1 &&
        cells[cx][y1] != -1)
        return 0;
    const double c00 = cells[x0][y0], c10 = cells[x1][y0], c01 = cells[x0][y1], c11 = cells[x1][y1];
    const double spread = std::max({c00, c10, c01, c11}) - std::min({c00, c10, c01, c11});
    const int amplitude =
        truncToInt(std::max({spread, static_cast<double>(x1 - x0), static_cast<double>(y1 - y0)}));
    int set = 0;

    if (cells[cx][cy] == -1) {
        double v = (c00 + c10 + c01 + c11) / 4 + (random() - 0.5) * amplitude;
        if (v < 0) v = 0;
        if (predefinedHeightsId < static_cast<int>(predefinedHeights.size())) {
            if (predefinedHeights[predefinedHeightsId] >= 0) v = predefinedHeights[predefinedHeightsId];
            ++predefinedHeightsId;
        }
        cells[cx][cy] = v;
        ++set;
    }
    const double centre = cells[cx][cy];

    const auto midpoint = [&](int mx, int my, int xa, int ya, int xb, int yb) {
        if (cells[mx][my] != -1) return;
        const int mirrored = mirroredHeight(cells, cx, cy, xa, ya, xb, yb, xLeft, yTop, xRight, yBotton);
        double v = mirrored != -1 ? (cells[xa][ya] + cells[xb][yb] + centre + mirrored) / 4
                                  : (cells[xa][ya] + cells[xb][yb] + centre) / 3;
        if (v < 0) v = 0;
        cells[mx][my] = v;
        ++set;
    };
    midpoint(x0, cy, x0, y0, x0, y1);  // west
    midpoint(x1, cy, x1, y0, x1, y1);  // east
    midpoint(cx, y0, x0, y0, x1, y0);  // north
    midpoint(cx, y1, x0, y1, x1, y1);  // south

    // The rectangle's rim is held at the floor, so the grid's outer ring ends as deep sea. The points
    // lie within the square, so only a square on the rim has one there.
    if (x0 != xLeft && x1 != xRight && y0 != yTop && y1 != yBotton) return set;
    const auto floorOnRim = [&](int px, int py) {
        if (px == xLeft || px == xRight || py == yTop || py == yBotton) cells[px][py] = 0;
    };
    floorOnRim(cx, cy);
    floorOnRim(x1, cy);
    floorOnRim(x0, cy);
    floorOnRim(cx, y0);
    floorOnRim(cx, y1);
    return set;
}

int GeneratedHexMap::getCellHeightSymmetricalTo(int xc, int yc, int xa, int ya, int xb, int yb, int xLeft,
                                                int yTop, int xRight, int yBotton) const {
    return mirroredHeight(cells, xc, yc, xa, ya, xb, yb, xLeft, yTop, xRight, yBotton);
}

void GeneratedHexMap::defineWaterLevel(double perc, int xLeft, int yTop, int xRight, int yBotton) {
    double hi = 0;
    double lo = 255;
    for (int x = xLeft; x <= xRight; ++x) {
        for (int y = yTop; y <= yBotton; ++y) {
            hi = std::max(hi, cells[x][y]);
            lo = std::min(lo, cells[x][y]);
        }
    }
    const double step = hi <= 0 ? 1 : 255.999 / hi;
    waterLevelStep = step;

    int bins[256] = {};
    for (int x = xLeft; x <= xRight; ++x) {
        for (int y = yTop; y <= yBotton; ++y) ++bins[heightBin(cells[x][y] * step)];
    }
    const double wanted = static_cast<double>(xRight - xLeft + 1) * (yBotton - yTop + 1) * perc;
    int total = 0;
    for (int b = 0; b < 255; ++b) {
        total += bins[b];
        if (total >= wanted) {
            waterLevel = (b + 0.5) / step;
            break;
        }
    }

    // Dividing first keeps the extremes at exactly +-255. The sign picks the divisor and the factor,
    // and not a branch, so the loop runs two heights at a time.
    const double level = waterLevel;  // a local: the stores below cannot change it
    const double up = hi - level;
    const double down = lo - level;
    const int rows = yBotton - yTop + 1;
    for (int x = xLeft; x <= xRight; ++x) {
        double* column = cells[x].data() + yTop;
        if (lo < waterLevel) {
            for (int y = 0; y < rows; ++y) {
                const double h = column[y] - level;
                const bool land = h > 0;
                const double divisor = land ? up : down;
                const double factor = land ? 255.0 : -255.0;
                column[y] = h / divisor * factor;
            }
        } else {
            // The lowest height sits on a level left from an earlier search: it is the deepest water.
            for (int y = 0; y < rows; ++y) {
                const double h = column[y] - level;
                const double above = h / up * 255;
                column[y] = h > 0 ? above : -255.0;
            }
        }
    }
}

void GeneratedHexMap::adjustMapWithTectonics() {
    raiseAlongPlateBorders(true);
}

void GeneratedHexMap::raiseAlongPlateBorders(bool keepInRecords) {
    const int n = dim_i * dim_j;
    int landCount = 0;
    double hi = 0;
    double lo = 0;
    for (int i = 0; i < n; ++i) {
        const double h = cells.data()[i];
        if (h > 0) ++landCount;
        hi = std::max(hi, h);
        lo = std::min(lo, h);
    }
    // The heights are brought to 0..1 in the last pass, with the fall-off; nothing reads them before.
    const double range = hi - lo;

    // Plates and rings live in flat arrays while they grow: the walks stay within a few cache lines.
    static_assert(NUM_TECTONIC_PLATES <= 127, "a plate id fits a byte");
    std::vector<std::int8_t>& plate = plateScratch;
    std::vector<int>& ring = scratchB;
    std::vector<int>& queue = scratchC;
    plate.assign(static_cast<std::size_t>(n), -1);
    ring.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) ring[i] = keepInRecords ? cellsProps[static_cast<std::size_t>(i)].ringId : -1;
    queue.clear();
    for (int p = 0; p < NUM_TECTONIC_PLATES; ++p) {
        const int x = randomIndex(dim_i);
        const int y = randomIndex(dim_j);
        const int i = linearIndex(x, y);
        plate[i] = static_cast<std::int8_t>(p);
        queue.push_back(i);
    }
    // The growth draws a coin per free neighbour; without branches on the coin (half of them would be
    // mispredicted) and with the source's state in a register. Same draws, same order as random().
    std::size_t length = queue.size();
    std::uint32_t s = static_cast<std::uint32_t>(seed);
    // The coin as a comparison of integers: off the conversion and multiplication of every draw.
    static const long long heads = firstMagnitudeNotBelow(0.5);
    for (std::size_t k = 0; k < length; ++k) {
        if (queue.size() < length + 7) queue.resize(2 * queue.size() + 7);
        const int q = queue[k];
        const std::int8_t own = plate[q];
        bool leftFree = false;
        withShape(q, [&](const int* offsets, auto count) {
            for (int j = 0; j < count; ++j) {
                const int nb = q + offsets[j];
                if (plate[nb] != -1) continue;
                const bool take = xorshiftMagnitude(s) < heads;
                plate[nb] = take ? own : std::int8_t{-1};
                queue[length] = nb;
                length += take;
                leftFree = leftFree || !take;
            }
        });
        queue[length] = q;
        length += leftFree;
    }
    seed = static_cast<std::int32_t>(s);
    queue.resize(length);

    // Rings: steps from the nearest plate border, breadth first from every border cell at once, so
    // a cell's ring is its distance whatever order the border cells are listed in.
    std::vector<int>& rings = scratchD;
    rings.resize(static_cast<std::size_t>(n) + 6);
    std::size_t ringCount = 0;
    for (int i = 0; i < n; ++i) {
        const bool border = withShape(i, [&](const int* offsets, auto count) {
            // Every neighbour compared, without a branch each: inside a plate none differs.
            const std::int8_t own = plate[i];
            bool differs = false;
            for (int j = 0; j < count; ++j) differs |= plate[i + offsets[j]] != own;
            return differs;
        });
        if (!border) continue;
        ring[i] = 0;
        rings[ringCount++] = i;
    }
    int maxRing = 0;
    for (std::size_t k = 0; k < ringCount; ++k) {
        const int e = rings[k];
        const int next = ring[e] + 1;
        // Without a branch on whether a neighbour is new: along a front, that is close to a coin.
        withShape(e, [&](const int* offsets, auto count) {
            for (int j = 0; j < count; ++j) {
                const int nb = e + offsets[j];
                const bool fresh = ring[nb] == -1;
                ring[nb] = fresh ? next : ring[nb];
                rings[ringCount] = nb;
                ringCount += fresh;
            }
        });
        maxRing = std::max(maxRing, ring[e]);
    }

    // With no ring beyond the border (or no border at all) there is nothing to fall off to. The
    // factor depends on the ring alone: worked out once per ring, and per cell only for a ring left in
    // the records from before that this walk did not reach.
    const auto fallOff = [maxRing](int r) {
        const double f = maxRing > 0 ? 1 + static_cast<double>(maxRing - r) / maxRing : 1;
        return f * f;
    };
    std::vector<double>& fallOfRing = landValuesA;
    fallOfRing.resize(static_cast<std::size_t>(maxRing) + 1);
    for (int r = 0; r <= maxRing; ++r) fallOfRing[static_cast<std::size_t>(r)] = fallOff(r);
    double* heights = cells.data();
    for (int i = 0; i < n; ++i) {
        const int r = ring[static_cast<std::size_t>(i)];
        const double f2 = r >= 0 && r <= maxRing ? fallOfRing[static_cast<std::size_t>(r)] : fallOff(r);
        heights[i] = (range > 0 ? (heights[i] - lo) / range : 0) * f2;
    }
    if (keepInRecords) {
        for (int i = 0; i < n; ++i) {
            cellsProps[static_cast<std::size_t>(i)].tectonicPlateId = plate[i];
            cellsProps[static_cast<std::size_t>(i)].ringId = ring[i];
        }
        for (int i : queue) cellsProps[static_cast<std::size_t>(i)].tempValue = -1;
    }

    defineWaterLevel(n > 0 ? 1 - static_cast<double>(landCount) / n : 1, 0, 0, dim_i - 1, dim_j - 1);
}

void GeneratedHexMap::createCellsObjects() {
    classifyLandAndSea();
    createRivers();
    createHillsAndMountains();
    fillClimate();
    assignLandTypes();
    storeWorldInRecords();
}

void GeneratedHexMap::loadWorldFromRecords() {
    const std::size_t n = cellsProps.size();
    WorldValues& w = world;
    for (auto* v : {&w.height, &w.ridge, &w.temperature, &w.humidity}) v->resize(n);
    for (auto* v : {&w.landType, &w.overlay, &w.ring, &w.mass, &w.mark, &w.plate, &w.riverFlow, &w.riverNum})
        v->resize(n);
    for (auto* v : {&w.land, &w.sea, &w.coast, &w.river, &w.inner, &w.lake, &w.riverStart, &w.geoCentre,
                    &w.mountain, &w.hill})
        v->resize(n);
    w.riverSources.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const GeneratedCellProperties& rec = cellsProps[i];
        w.height[i] = rec.heightValRelative;
        w.ridge[i] = rec.totHeightOverNeighbours;
        w.temperature[i] = rec.landTempAdjusted;
        w.humidity[i] = rec.landHumidityAdjusted;
        w.landType[i] = rec.rux3LandType;
        w.overlay[i] = rec.rux3OverlayFlags;
        w.ring[i] = rec.ringId;
        w.mass[i] = rec.landMassId;
        w.mark[i] = rec.tempValue;
        w.plate[i] = rec.tectonicPlateId;
        w.riverFlow[i] = rec.riverFlowNeighbourId;
        w.riverNum[i] = rec.riverNumInFlow;
        w.land[i] = rec.isLand;
        w.sea[i] = rec.isSea;
        w.coast[i] = rec.isCoastLine;
        w.river[i] = rec.isRiver;
        w.inner[i] = rec.isInnerWater;
        w.lake[i] = rec.isFreshLake;
        w.riverStart[i] = rec.isRiverStart;
        w.geoCentre[i] = rec.isPossibleGeoCenter;
        w.mountain[i] = rec.isMountain;
        w.hill[i] = rec.isHill;
        for (const int from : rec.riverSourceNeighbourIds)
            w.riverSources.emplace_back(static_cast<int>(i), from);
    }
}

void GeneratedHexMap::storeWorldInRecords() {
    const std::size_t n = cellsProps.size();
    const WorldValues& w = world;
    for (std::size_t i = 0; i < n; ++i) {
        GeneratedCellProperties& rec = cellsProps[i];
        if (i + 16 < n) {
            const char* ahead = reinterpret_cast<const char*>(&cellsProps[i + 16]);
            __builtin_prefetch(ahead, 1);
            __builtin_prefetch(ahead + 64, 1);
        }
        rec.heightValRelative = w.height[i];
        rec.totHeightOverNeighbours = w.ridge[i];
        rec.landTempAdjusted = w.temperature[i];
        rec.landHumidityAdjusted = w.humidity[i];
        rec.rux3LandType = w.landType[i];
        rec.rux3OverlayFlags = w.overlay[i];
        rec.riverFlowNeighbourId = w.riverFlow[i];
        rec.riverNumInFlow = w.riverNum[i];
        rec.tempValue = w.mark[i];
        rec.ringId = w.ring[i];
        rec.tectonicPlateId = w.plate[i];
        rec.landMassId = w.mass[i];
        rec.isLand = w.land[i];
        rec.isSea = w.sea[i];
        rec.isCoastLine = w.coast[i];
        rec.isRiver = w.river[i];
        rec.isInnerWater = w.inner[i];
        rec.isFreshLake = w.lake[i];
        rec.isRiverStart = w.riverStart[i];
        rec.isPossibleGeoCenter = w.geoCentre[i];
        rec.isMountain = w.mountain[i];
        rec.isHill = w.hill[i];
        rec.riverSourceNeighbourIds.clear();
        // One pass over the records, each written whole while its lines are in cache: without this
        // the compiler may split the loop into a pass per field, each streaming the whole block.
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
    for (const auto& [cell, from] : w.riverSources)
        cellsProps[static_cast<std::size_t>(cell)].riverSourceNeighbourIds.push_back(from);
}

namespace {

// A list of cells that never holds more than the grid: its block keeps the grid's size between
// worlds and the entries are counted, so adding one needs no check of room.
class CellList {
public:
    CellList(std::vector<int>& block, std::size_t cells) : block(block) {
        if (block.size() < cells) block.resize(cells);
    }
    void push(int cell) { block[count++] = cell; }
    void restartWith(int cell) {
        count = 0;
        push(cell);
    }
    std::size_t size() const { return count; }
    int operator[](std::size_t k) const { return block[k]; }
    const int* begin() const { return block.data(); }
    const int* end() const { return block.data() + count; }

private:
    std::vector<int>& block;
    std::size_t count = 0;
};

}  // namespace

void GeneratedHexMap::classifyLandAndSea() {
    // Worked out on flat arrays by linearIndex, then written to the records in one pass.
    const int n = dim_i * dim_j;
    const auto un = static_cast<std::size_t>(n);
    // Everything else as GeneratedCellProperties::reset leaves it.
    WorldValues& w = world;
    w.ridge.resize(un);
    w.temperature.assign(un, 0);
    w.humidity.assign(un, 0);
    w.overlay.assign(un, 0);
    w.mark.assign(un, -1);
    w.plate.assign(un, 0);
    w.riverFlow.assign(un, -1);
    w.riverNum.assign(un, 0);
    w.river.assign(un, 0);
    w.riverStart.assign(un, 0);
    w.mountain.assign(un, 0);
    w.hill.assign(un, 0);
    w.riverSources.clear();
    std::vector<double>& height = w.height;
    std::vector<double>& ridge = w.ridge;
    std::vector<std::uint8_t>& land = w.land;
    std::vector<std::uint8_t>& notAbove = classNotAbove;
    std::vector<std::uint8_t>& coast = w.coast;
    std::vector<std::uint8_t>& geoCentre = w.geoCentre;
    std::vector<std::uint8_t>& inner = w.inner;
    std::vector<std::uint8_t>& lake = w.lake;
    std::vector<int>& ring = w.ring;
    std::vector<int>& mark = scratchB;
    std::vector<int>& massOf = w.mass;
    std::vector<int>& landType = w.landType;
    height.resize(un);
    land.resize(un);
    w.sea.resize(un);
    notAbove.resize(un);
    coast.assign(un, 0);
    geoCentre.assign(un, 0);
    inner.assign(un, 0);
    lake.assign(un, 0);
    ring.assign(un, -1);
    mark.assign(un, -1);
    massOf.assign(un, -1);
    landType.assign(un, 0);
    for (int i = 0; i < n; ++i) {
        const double h = cells.data()[i];
        height[i] = h;
        land[i] = h > 0;
        w.sea[i] = h <= 0;
        notAbove[i] = h <= 0;  // the walks' own test, in a byte
    }
    // One walk over the grid in index order for the ridge measure, the coast and the first basins:
    // each only reads what the others leave alone, or what this walk has already done before i.
    // The walks' lists hold each cell at most once: sized to the grid, filled by count, so adding
    // to one is a store and not a call.
    CellList landList(classLandList, un);
    CellList seaList(classSeaList, un);
    // GeneratedCellProperties::checkIfInnerWater on the arrays.
    const auto checkInner = [&](int i) {
        if (inner[i] || height[i] <= 0) return;
        withShape(i, [&](const int* offsets, auto count) {
            for (int j = 0; j < count; ++j) {
                const int nb = i + offsets[j];
                if (height[nb] <= height[i] && !inner[nb]) return;
            }
            inner[i] = 1;
        });
    };
    CellList basins(classBasins, un);  // each cell becomes a basin once at most
    for (int i = 0; i < n; ++i) {
        // The ridge measure of GeneratedCellProperties::calcTotalHeightsOverNeighbours, the same sums.
        withShape(i, [&](const int* offsets, auto count) {
            const double own = height[i];
            double entries[6] = {0, 0, 0, 0, 0, 0};
            for (int k = 0; k < count; ++k) {
                const int nb = i + offsets[k];
                const double drop = land[nb] ? own - height[nb] : own;
                entries[k] = own > height[nb] ? drop : 0;
            }
            // (k + count / 2) % count, without a division per neighbour.
            static constexpr std::uint8_t opposite[7][6] = {
                {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0},
                {2, 3, 0, 1, 0, 0}, {2, 3, 4, 0, 1, 0}, {3, 4, 5, 0, 1, 2}};
            double sum = 0;
            for (int k = 0; k < count; ++k) {
                const double facing = entries[opposite[count][k]];
                // Doubling by a factor (exact either way) and not by a branch, which the heights defeat.
                sum += entries[k] * (facing > 0 ? 2.0 : 1.0);
            }
            ridge[i] = sum * sum;

            // Coast: both sides of every land-sea edge.
            for (int k = 0; k < count; ++k) {
                if (land[i + offsets[k]] != land[i]) {
                    ring[i] = 0;
                    break;
                }
            }
            if (ring[i] == 0) {
                (land[i] ? landList : seaList).push(i);
                coast[i] = 1;
            }
        });

        // Basins: land without an outlet (GeneratedCellProperties::checkIfInnerWater on the arrays).
        checkInner(i);
        if (inner[i]) basins.push(i);
    }

    // Sea rings outward from the coast.
    for (std::size_t k = 0; k < seaList.size(); ++k) {
        const int e = seaList[k];
        withShape(e, [&](const int* offsets, auto count) {
            for (int j = 0; j < count; ++j) {
                const int nb = e + offsets[j];
                if (land[nb] || ring[nb] != -1) continue;
                ring[nb] = ring[e] + 1;
                seaList.push(nb);
            }
        });
        landType[e] = ring[e] == 0   ? Rux3Consts::LAND_SHORE
                      : ring[e] == 1 ? Rux3Consts::LAND_SEA
                                     : Rux3Consts::LAND_OCEAN;
    }

    // Land rings inward; a geo-centre is a cell no land neighbour lies deeper than.
    std::vector<int>& geoCentres = classGeoCentres;
    geoCentres.clear();
    for (std::size_t k = 0; k < landList.size(); ++k) {
        const int c = landList[k];
        bool isCentre = true;
        withShape(c, [&](const int* offsets, auto count) {
            for (int j = 0; j < count; ++j) {
                const int nb = c + offsets[j];
                if (notAbove[nb]) continue;
                if (ring[nb] == -1) {
                    ring[nb] = ring[c] + 1;
                    landList.push(nb);
                    isCentre = false;
                } else if (ring[nb] > ring[c] || (ring[nb] == ring[c] && mark[nb] != 1)) {
                    // A deeper neighbour, or an equal one still to come, takes the centre from c.
                    isCentre = false;
                }
            }
        });
        if (isCentre) {
            geoCentre[c] = 1;
            geoCentres.push_back(c);
        }
        mark[c] = 1;
    }

    // Land masses, flooded from their geo-centres.
    cellsByLandMass.clear();
    possibleCentersByLandMass.clear();
    centersOfLandMass.clear();
    CellList mass(classMass, un);
    // The walks' byte now marks what no mass may take: sea, and land already taken. One test a
    // neighbour, where sea and mass were two.
    std::vector<std::uint8_t>& taken = notAbove;
    for (const int g : geoCentres) {
        if (massOf[g] != -1) continue;
        const int id = static_cast<int>(cellsByLandMass.size());
        massOf[g] = id;
        taken[g] = 1;
        mass.restartWith(g);
        std::vector<GeneratedCellProperties*> centres{&cellsProps[static_cast<std::size_t>(g)]};
        int centre = g;
        for (std::size_t k = 0; k < mass.size(); ++k) {
            const int m = mass[k];
            withShape(m, [&](const int* offsets, auto count) {
                for (int j = 0; j < count; ++j) {
                    const int nb = m + offsets[j];
                    if (taken[nb]) continue;
                    taken[nb] = 1;
                    massOf[nb] = id;
                    mass.push(nb);
                    if (!geoCentre[nb]) continue;
                    centres.push_back(&cellsProps[static_cast<std::size_t>(nb)]);
                    if (ring[nb] > ring[centre]) centre = nb;
                }
            });
        }
        std::vector<GeneratedCellProperties*> massRecords(mass.size());
        for (std::size_t k = 0; k < mass.size(); ++k)
            massRecords[k] = &cellsProps[static_cast<std::size_t>(mass[k])];
        cellsByLandMass.push_back(std::move(massRecords));
        possibleCentersByLandMass.push_back(std::move(centres));
        centersOfLandMass.push_back(&cellsProps[static_cast<std::size_t>(centre)]);
    }

    // Basins spread to land whose only ways down lead into them.
    for (std::size_t k = 0; k < basins.size(); ++k) {
        const int b = basins[k];
        const NeighbourShape& shape = shapeAt(b);
        for (int j = 0; j < shape.count; ++j) {
            const int nb = b + shape.offsets[static_cast<std::size_t>(j)];
            if (inner[nb]) continue;
            checkInner(nb);
            if (inner[nb]) basins.push(nb);
        }
    }

    // Fresh lakes: about 2% of the land, never more than the basins.
    if (basins.size() > 0) {
        const double p = 0.02 * static_cast<double>(landList.size()) / static_cast<double>(basins.size());
        for (const int b : basins) {
            if (random() < p) {
                lake[b] = 1;
                landType[b] = Rux3Consts::LAND_FRESHLAKE;
            }
        }
    }

    landCells.resize(landList.size());
    for (std::size_t k = 0; k < landList.size(); ++k)
        landCells[k] = &cellsProps[static_cast<std::size_t>(landList[k])];
}

std::string GeneratedHexMap::drawName() {
    return CityNamesGenerator::generator != nullptr ? CityNamesGenerator::generator->generateName()
                                                    : std::string();
}

void GeneratedHexMap::createRivers() {
    // The weighted draw walks every eligible cell of a mass per attempt: from a compact list of
    // weights. Eligibility only changes where a river is laid: its cells stay in the list as holes
    // (ring 0), which the draws pass over, so nothing is moved or summed again.
    struct Candidate {
        int ring;  // 0 once a river runs through it
        int index;
    };
    std::vector<Candidate> candidates;
    const WorldValues& w = world;
    XorshiftAhead states;
    std::vector<int>& positionAt = scratchA;  // a cell's place in the list, -1 for none
    positionAt.assign(static_cast<std::size_t>(dim_i) * static_cast<std::size_t>(dim_j), -1);
    for (const auto& mass : cellsByLandMass) {
        const int attempts = truncToInt(0.2 * std::sqrt(static_cast<double>(mass.size())));
        if (attempts <= 0) continue;
        candidates.clear();
        // The rings of the cells still in the list: whole numbers, so every sum of them is exact,
        // and the weight up to a candidate is the same however it is summed.
        long long total = 0;
        for (const GeneratedCellProperties* c : mass) {
            const int index = indexOf(c);
            if (w.ring[index] <= 0 || w.inner[index] || w.river[index]) continue;
            positionAt[index] = static_cast<int>(candidates.size());
            candidates.push_back({w.ring[index], index});
            total += w.ring[index];
        }
        std::size_t remaining = candidates.size();
        for (int a = 0; a < attempts; ++a) {
            // Weighted by distance from the coast: a draw per candidate in order, each cell whose
            // draw falls below its share (its ring over the rings up to it) taking the place of the
            // one before, and the first candidate always taken (the source can draw 1.0 and above).
            // So the source is the last cell whose draw is below its share: with the draws made
            // ahead, the walk runs from the end, taking the weight down as it goes, and stops there.
            if (remaining == 0) continue;
            states.fill(static_cast<std::uint32_t>(seed), remaining);
            seed = static_cast<std::int32_t>(states.at(remaining - 1));
            std::size_t slot = candidates.size();
            std::size_t draw = remaining;
            long long weights = total;
            while (true) {
                --slot;
                const int ring = candidates[slot].ring;
                if (ring == 0) continue;
                if (--draw == 0) break;
                if (drawBelowShare(drawOfMagnitude(magnitudeOfState(states.at(draw))), ring, weights)) break;
                weights -= ring;
            }
            if (!layRiverFrom(candidates[slot].index)) continue;
            // The river's cells leave the list, found through their places.
            for (const int index : riverPath) {
                const int at = positionAt[index];
                if (at < 0) continue;
                positionAt[index] = -1;
                Candidate& taken = candidates[static_cast<std::size_t>(at)];
                total -= taken.ring;
                taken.ring = 0;
                --remaining;
            }
        }
        for (const Candidate& c : candidates) positionAt[c.index] = -1;
    }
}

bool GeneratedHexMap::createRiverFromCellAtNew(int cellX, int cellY) {
    if (cellX < 0 || cellX >= dim_i || cellY < 0 || cellY >= dim_j) return false;
    return layRiverFrom(linearIndex(cellX, cellY));
}

bool GeneratedHexMap::layRiverFrom(int s) {
    WorldValues& w = world;
    if (w.height[s] < 0 || w.river[s] || w.inner[s]) return false;

    // Breadth-first downhill; mark holds the step count.
    w.mark[s] = 0;
    std::vector<int>& search = riverSearch;
    std::vector<int>& ends = riverEnds;
    search.assign(1, s);
    ends.clear();
    for (std::size_t i = 0; i < search.size(); ++i) {
        const int c = search[i];
        const double own = w.height[c];
        if (own <= 0) continue;
        const NeighbourShape& shape = shapeAt(c);
        for (int j = 0; j < shape.count; ++j) {
            const int n = c + shape.offsets[static_cast<std::size_t>(j)];
            if (w.height[n] > own || w.inner[n] || w.riverStart[n] || w.mark[n] != -1) continue;
            w.mark[n] = w.mark[c] + 1;
            (w.height[n] <= 0 || w.river[n] ? ends : search).push_back(n);
        }
    }
    const auto clearMarks = [&] {
        for (const int c : search) w.mark[c] = -1;
        for (const int c : ends) w.mark[c] = -1;
    };
    if (ends.empty()) {
        clearMarks();
        return false;
    }

    // Uniform among the ends; the first is always taken.
    int end = -1;
    for (std::size_t k = 1; k <= ends.size(); ++k) {
        const bool hit = random() < 1.0 / static_cast<double>(k);
        if (hit || end == -1) end = ends[k - 1];
    }

    // Back to the source one step count at a time, never stepping down: rivers run downhill.
    std::vector<int>& path = riverPath;
    path.assign(1, end);
    while (w.mark[path.back()] >= 1) {
        const int cur = path.back();
        int choice = -1;
        int candidates = 0;
        const NeighbourShape& shape = shapeAt(cur);
        for (int j = 0; j < shape.count; ++j) {
            const int n = cur + shape.offsets[static_cast<std::size_t>(j)];
            if (w.height[n] <= 0 || w.mark[n] != w.mark[cur] - 1 || w.river[n] || w.inner[n] ||
                w.height[n] < w.height[cur]) {
                continue;
            }
            ++candidates;
            const bool hit = random() < 1.0 / candidates;
            if (hit || choice == -1) choice = n;
        }
        if (choice == -1) break;
        path.push_back(choice);
    }
    clearMarks();
    if (path.back() != s) return false;

    const std::string name = drawName();
    const int length = static_cast<int>(path.size());
    for (int i = 0; i < length; ++i) {
        const int c = path[static_cast<std::size_t>(i)];
        w.river[c] = 1;
        w.overlay[c] |= 1 << Rux3Consts::OVERLAY_RIVER;
        w.riverNum[c] = std::max(w.riverNum[c], length - i);
        if (i >= 1) {
            // GeneratedCellProperties::defineRivefFlowNeighbourId by the shape, in neighBours order.
            const int down = path[static_cast<std::size_t>(i - 1)];
            const NeighbourShape& shape = shapeAt(c);
            for (int k = 0; k < shape.count; ++k) {
                if (c + shape.offsets[static_cast<std::size_t>(k)] != down) continue;
                w.riverFlow[c] = k;
                w.riverSources.emplace_back(down, (k + 3) % 6);
                break;
            }
        }
        std::string& riverName = cellsProps[static_cast<std::size_t>(c)].riverName;
        if (riverName.empty()) riverName = name;
    }
    w.riverStart[s] = 1;
    return true;
}

void GeneratedHexMap::createHillsAndMountains() {
    const int land = static_cast<int>(landCells.size());
    // The ridge measures gathered once; the histogram walks them twice.
    WorldValues& w = world;
    std::vector<double>& ridge = landValuesA;
    ridge.resize(landCells.size());
    for (std::size_t k = 0; k < landCells.size(); ++k) ridge[k] = w.ridge[indexOf(landCells[k])];
    const Histogram ridges(ridge, 255.999);
    const int mountainTarget = truncToInt(0.08 * land);
    const int hillTarget = truncToInt(0.12 * land);
    int mountainBin = 0, hillBin = 0;
    bool mountainFound = false;
    int mountainTotal = 0, hillTotal = 0;
    for (int b = 255; b >= 1; --b) {
        if (!mountainFound) {
            mountainTotal += ridges.bins[b];
            if (mountainTotal >= mountainTarget) {
                mountainBin = b;
                mountainFound = true;
            }
            continue;
        }
        hillTotal += ridges.bins[b];
        if (hillTotal >= hillTarget) {
            hillBin = b;
            break;
        }
    }
    // Mid-bin levels: the lower edge would let the whole shared bin in.
    const double mountainLevel = (mountainBin + 0.5) * ridges.width;
    const double hillLevel = (hillBin + 0.5) * ridges.width;
    std::vector<int>& mountains = scratchA;
    mountains.clear();
    for (std::size_t k = 0; k < landCells.size(); ++k) {
        if (ridge[k] < hillLevel) continue;
        const int i = indexOf(landCells[k]);
        if (w.landType[i] == Rux3Consts::LAND_FRESHLAKE) continue;
        if (ridge[k] >= mountainLevel) {
            w.mountain[i] = 1;
            w.overlay[i] |= 1 << Rux3Consts::OVERLAY_MOUNTAINS;
            mountains.push_back(i);
        } else {
            w.hill[i] = 1;
            w.overlay[i] |= 1 << Rux3Consts::OVERLAY_HILLS;
        }
    }
    // Named in the same order; the records lie far apart, so each name's place is fetched a few
    // names ahead.
    constexpr std::size_t ahead = 8;
    for (std::size_t k = 0; k < mountains.size(); ++k) {
        if (k + ahead < mountains.size()) {
            const std::string* next = &cellsProps[static_cast<std::size_t>(mountains[k + ahead])].mountName;
            __builtin_prefetch(next, 1);
            __builtin_prefetch(reinterpret_cast<const char*>(next) + sizeof(std::string) - 1, 1);
        }
        cellsProps[static_cast<std::size_t>(mountains[k])].mountName = drawName();
    }
}

void GeneratedHexMap::fillClimate() {
    // Only the land reads the climate: the noise is made for land pixels alone (the bitmaps are rows
    // of the grid's x, so the mask is laid out by row).
    std::vector<std::uint8_t>& landPixels = climateListed;
    landPixels.assign(cellsProps.size(), 0);
    for (const GeneratedCellProperties* c : landCells) {
        const int i = indexOf(c);
        landPixels[static_cast<std::size_t>(i % dim_j) * static_cast<std::size_t>(dim_i) +
                   static_cast<std::size_t>(i / dim_j)] = 1;
    }
    const int temperatureSeed = truncToInt(random() * 255);
    platform::FractalNoise::fill(temperatureBMD, dim_i / 20.0, dim_j / 20.0, 3, temperatureSeed, true,
                                 landPixels);
    const int humiditySeed = truncToInt(random() * 255);
    platform::FractalNoise::fill(humidityBMD, dim_i / 5.0, dim_j / 5.0, 3, humiditySeed, true, landPixels);
    const double polar = std::max(std::abs(LATITUDE_MIN), std::abs(LATITUDE_MAX));
    // Each cell's values depend on it alone, so the land is visited in index order, off the mask:
    // the values' arrays are read in order instead of where the list jumps.
    WorldValues& w = world;
    for (int x = 0; x < dim_i; ++x) {
        for (int y = 0; y < dim_j; ++y) {
            if (!landPixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(dim_i) +
                            static_cast<std::size_t>(x)])
                continue;
            const auto i = static_cast<std::size_t>(linearIndex(x, y));
            const double t = temperatureBMD.getPixel(x, y) & 0xFF;
            const double h = humidityBMD.getPixel(x, y) & 0xFF;
            // The latitude as the grid gives the record.
            w.temperature[i] = (1 - std::abs(latitudeOfRow(y)) / polar) * t / 255;
            w.humidity[i] = std::min(w.temperature[i], h / 255);
        }
    }
}

void GeneratedHexMap::assignLandTypes() {
    const int land = static_cast<int>(landCells.size());
    // Humidity and temperature gathered in list order once; the histograms walk these.
    WorldValues& w = world;
    std::vector<double>& humidity = landValuesA;
    std::vector<double>& temperature = landValuesB;
    std::vector<int>& at = scratchA;
    humidity.resize(landCells.size());
    temperature.resize(landCells.size());
    at.resize(landCells.size());
    for (std::size_t k = 0; k < landCells.size(); ++k) {
        const int i = indexOf(landCells[k]);
        at[k] = i;
        humidity[k] = w.humidity[i];
        temperature[k] = w.temperature[i];
    }
    const Histogram wet(humidity, 255.99);
    const int jungleBin = wet.walkDown(256, truncToInt(0.1 * land));
    const int forestBin = wet.walkDown(jungleBin, truncToInt(0.15 * land));
    const int grassBin = wet.walkDown(forestBin, truncToInt(0.35 * land));
    const double jungleLevel = wet.lowerEdge(jungleBin);
    const double forestLevel = wet.lowerEdge(forestBin);
    const double grassLevel = wet.lowerEdge(grassBin);

    std::vector<double>& dry = landValuesC;
    dry.clear();
    for (std::size_t k = 0; k < landCells.size(); ++k) {
        if (humidity[k] < grassLevel) dry.push_back(temperature[k]);
    }
    // Shares of all land, not of the dry part.
    const Histogram warm(dry, 255.99);
    const int desertBin = warm.walkDown(256, truncToInt(0.1 * land));
    const int steppesBin = warm.walkDown(desertBin, truncToInt(0.2 * land));
    const double desertLevel = warm.lowerEdge(desertBin);
    const double steppesLevel = warm.lowerEdge(steppesBin);

    for (std::size_t k = 0; k < landCells.size(); ++k) {
        const int i = at[k];
        int& landType = w.landType[i];
        if (landType != 0) continue;
        const double h = humidity[k];
        const double t = temperature[k];
        if (h >= grassLevel) {
            landType = Rux3Consts::LAND_GRASSLAND;
            if (h >= jungleLevel) {
                w.overlay[i] |= 1 << Rux3Consts::OVERLAY_JUNGLE;
            } else if (h >= forestLevel) {
                w.overlay[i] |= 1 << Rux3Consts::OVERLAY_FOREST;
            }
        } else if (t >= desertLevel) {
            landType = Rux3Consts::LAND_DESERT;
        } else if (t >= steppesLevel) {
            landType = Rux3Consts::LAND_STEPPES;
        } else {
            landType = Rux3Consts::LAND_TUNDRA;
        }
    }
}
