#include "ingame/core/GeneratedHexMap.h"

#include "ingame/CityNamesGenerator.h"
#include "ingame/Rux3Consts.h"
#include "platform/core/FractalNoise.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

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
    s ^= s << 21;
    s ^= s >> 3;
    s ^= s << 4;
    seed = static_cast<std::int32_t>(s);
    // Widen before taking the magnitude: -2^31 has no positive int32 counterpart.
    return static_cast<double>(std::llabs(static_cast<long long>(seed))) * 4.656612875245797e-10;
}

void GeneratedHexMap::setSeedForTests(std::int32_t value) {
    seed = value;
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
    previousCellsProps = std::move(cellsProps);
    cellsProps.clear();
    cells.assign(aw, std::vector<double>(ah, -1.0));
    cellsProps.resize(aw);
    for (int x = 0; x < aw; ++x) {
        cellsProps[x].reserve(ah);
        for (int y = 0; y < ah; ++y) {
            auto rec = std::make_unique<GeneratedCellProperties>();
            rec->coordX = x;
            rec->coordY = y;
            rec->latitude = latitudeOfRow(y);
            cellsProps[x].push_back(std::move(rec));
        }
    }
    for (int x = 0; x < aw; ++x) {
        for (int y = 0; y < ah; ++y) {
            GeneratedCellProperties& rec = *cellsProps[x][y];
            for (const HexOffset& d : neighCoords[y % 2]) {
                const int ny = y + d.y;
                if (ny < 0 || ny >= ah) continue;
                const int nx = (x + d.x + aw) % aw;
                rec.neighBours.push_back(cellsProps[nx][ny].get());
            }
        }
    }
}

namespace {

// Truncation toward zero that saturates instead of overflowing.
int truncToInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

// Histogram bin of a height: floor, kept within 0..255.
int heightBin(double v) {
    const double f = std::floor(v);
    if (!(f > 0)) return 0;
    if (f > 255) return 255;
    return static_cast<int>(f);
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
    if (dim_i <= 0 || dim_j <= 0 || static_cast<int>(cellsProps.size()) != dim_i ||
        static_cast<int>(cellsProps[0].size()) != dim_j) {
        return;
    }
    for (auto& column : cellsProps) {
        for (auto& rec : column) rec->reset();
    }
    const std::vector<double> presets = buildPredefinedHeights(landMassTypeId);
    generateLandAndWaterAtRect(0, 0, dim_i - 1, dim_j - 1, waterPercent, presets);
    adjustMapWithTectonics();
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

    bool metUnset = true;
    bool progressed = true;
    while (metUnset && progressed) {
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
                progressed = processSquare(x, y, x2, y2, xLeft, yTop, xRight, yBottom) || progressed;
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

bool GeneratedHexMap::processSquare(int x0, int y0, int x1, int y1, int xLeft, int yTop, int xRight,
                                    int yBotton) {
    const int cx = (x0 + x1) / 2;
    const int cy = (y0 + y1) / 2;
    const double c00 = cells[x0][y0], c10 = cells[x1][y0], c01 = cells[x0][y1], c11 = cells[x1][y1];
    const double spread = std::max({c00, c10, c01, c11}) - std::min({c00, c10, c01, c11});
    const int amplitude =
        truncToInt(std::max({spread, static_cast<double>(x1 - x0), static_cast<double>(y1 - y0)}));
    bool setSomething = false;

    if (cells[cx][cy] == -1) {
        double v = (c00 + c10 + c01 + c11) / 4 + (random() - 0.5) * amplitude;
        if (v < 0) v = 0;
        if (predefinedHeightsId < static_cast<int>(predefinedHeights.size())) {
            if (predefinedHeights[predefinedHeightsId] >= 0) v = predefinedHeights[predefinedHeightsId];
            ++predefinedHeightsId;
        }
        cells[cx][cy] = v;
        setSomething = true;
    }
    const double centre = cells[cx][cy];

    const auto midpoint = [&](int mx, int my, int xa, int ya, int xb, int yb) {
        if (cells[mx][my] != -1) return;
        const int mirrored = getCellHeightSymmetricalTo(cx, cy, xa, ya, xb, yb, xLeft, yTop, xRight, yBotton);
        double v = mirrored != -1 ? (cells[xa][ya] + cells[xb][yb] + centre + mirrored) / 4
                                  : (cells[xa][ya] + cells[xb][yb] + centre) / 3;
        if (v < 0) v = 0;
        cells[mx][my] = v;
        setSomething = true;
    };
    midpoint(x0, cy, x0, y0, x0, y1);  // west
    midpoint(x1, cy, x1, y0, x1, y1);  // east
    midpoint(cx, y0, x0, y0, x1, y0);  // north
    midpoint(cx, y1, x0, y1, x1, y1);  // south

    // The rectangle's rim is held at the floor, so the grid's outer ring ends as deep sea.
    const auto floorOnRim = [&](int px, int py) {
        if (px == xLeft || px == xRight || py == yTop || py == yBotton) cells[px][py] = 0;
    };
    floorOnRim(cx, cy);
    floorOnRim(x1, cy);
    floorOnRim(x0, cy);
    floorOnRim(cx, y0);
    floorOnRim(cx, y1);
    return setSomething;
}

int GeneratedHexMap::getCellHeightSymmetricalTo(int xc, int yc, int xa, int ya, int xb, int yb, int xLeft,
                                                int yTop, int xRight, int yBotton) const {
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

    for (int x = xLeft; x <= xRight; ++x) {
        for (int y = yTop; y <= yBotton; ++y) {
            const double h = cells[x][y] - waterLevel;
            // Dividing first keeps the extremes at exactly +-255.
            if (h > 0) {
                cells[x][y] = h / (hi - waterLevel) * 255;
            } else if (lo < waterLevel) {
                cells[x][y] = h / (lo - waterLevel) * -255;
            } else {
                // The lowest height sits on a level left from an earlier search: it is the deepest water.
                cells[x][y] = -255;
            }
        }
    }
}

void GeneratedHexMap::adjustMapWithTectonics() {
    const int n = dim_i * dim_j;
    int landCount = 0;
    double hi = 0;
    double lo = 0;
    for (int x = 0; x < dim_i; ++x) {
        for (int y = 0; y < dim_j; ++y) {
            if (cells[x][y] > 0) ++landCount;
            hi = std::max(hi, cells[x][y]);
            lo = std::min(lo, cells[x][y]);
        }
    }
    const double range = hi - lo;
    for (int x = 0; x < dim_i; ++x) {
        for (int y = 0; y < dim_j; ++y) {
            cells[x][y] = range > 0 ? (cells[x][y] - lo) / range : 0;
            cellsProps[x][y]->tectonicPlateId = -1;
        }
    }

    std::vector<GeneratedCellProperties*> queue;
    for (int p = 0; p < NUM_TECTONIC_PLATES; ++p) {
        const int x = randomIndex(dim_i);
        const int y = randomIndex(dim_j);
        GeneratedCellProperties* rec = cellsProps[x][y].get();
        rec->tectonicPlateId = p;
        queue.push_back(rec);
    }
    for (std::size_t i = 0; i < queue.size(); ++i) {
        GeneratedCellProperties* q = queue[i];
        bool leftFree = false;
        for (GeneratedCellProperties* nb : q->neighBours) {
            if (nb->tectonicPlateId != -1) continue;
            if (random() < 0.5) {
                nb->tectonicPlateId = q->tectonicPlateId;
                queue.push_back(nb);
            } else {
                leftFree = true;
            }
        }
        if (leftFree) queue.push_back(q);
    }

    std::vector<GeneratedCellProperties*> rings;
    for (int x = 0; x < dim_i; ++x) {
        for (int y = 0; y < dim_j; ++y) {
            GeneratedCellProperties* rec = cellsProps[x][y].get();
            for (const GeneratedCellProperties* nb : rec->neighBours) {
                if (nb->tectonicPlateId != rec->tectonicPlateId) {
                    rec->ringId = 0;
                    rings.push_back(rec);
                }
            }
        }
    }
    int maxRing = 0;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        GeneratedCellProperties* e = rings[i];
        for (GeneratedCellProperties* nb : e->neighBours) {
            if (nb->ringId != -1) continue;
            nb->ringId = e->ringId + 1;
            maxRing = std::max(maxRing, nb->ringId);
            rings.push_back(nb);
        }
    }

    for (int x = 0; x < dim_i; ++x) {
        for (int y = 0; y < dim_j; ++y) {
            // With no ring beyond the border (or no border at all) there is nothing to fall off to.
            const double f =
                maxRing > 0 ? 1 + static_cast<double>(maxRing - cellsProps[x][y]->ringId) / maxRing : 1;
            cells[x][y] *= f * f;
        }
    }
    for (GeneratedCellProperties* rec : queue) rec->tempValue = -1;

    defineWaterLevel(n > 0 ? 1 - static_cast<double>(landCount) / n : 1, 0, 0, dim_i - 1, dim_j - 1);
}

void GeneratedHexMap::createCellsObjects() {
    classifyLandAndSea();
    createRivers();
    createHillsAndMountains();
    fillClimate();
    assignLandTypes();
}

void GeneratedHexMap::classifyLandAndSea() {
    for (int x = 0; x < dim_i; ++x) {
        for (int y = 0; y < dim_j; ++y) {
            GeneratedCellProperties& rec = *cellsProps[x][y];
            rec.reset();
            rec.isLand = cells[x][y] > 0;
            rec.isSea = !rec.isLand;
            rec.heightValRelative = cells[x][y];
        }
    }
    for (auto& column : cellsProps) {
        for (auto& rec : column) rec->calcTotalHeightsOverNeighbours();
    }

    // Coast: both sides of every land-sea edge.
    landCells.clear();
    std::vector<GeneratedCellProperties*> seaCells;
    for (auto& column : cellsProps) {
        for (auto& rec : column) {
            rec->checkRingId(0);
            if (rec->ringId != 0) continue;
            (rec->isLand ? landCells : seaCells).push_back(rec.get());
            rec->isCoastLine = true;
        }
    }

    // Sea rings outward from the coast.
    for (std::size_t i = 0; i < seaCells.size(); ++i) {
        GeneratedCellProperties* e = seaCells[i];
        for (GeneratedCellProperties* nb : e->neighBours) {
            if (!nb->isSea || nb->ringId != -1) continue;
            nb->ringId = e->ringId + 1;
            seaCells.push_back(nb);
        }
        e->rux3LandType = e->ringId == 0   ? Rux3Consts::LAND_SHORE
                          : e->ringId == 1 ? Rux3Consts::LAND_SEA
                                           : Rux3Consts::LAND_OCEAN;
    }

    // Land rings inward; a geo-centre is a cell no land neighbour lies deeper than.
    std::vector<GeneratedCellProperties*> geoCentres;
    for (std::size_t i = 0; i < landCells.size(); ++i) {
        GeneratedCellProperties* c = landCells[i];
        bool isCentre = true;
        for (GeneratedCellProperties* nb : c->neighBours) {
            if (nb->heightValRelative <= 0) continue;
            if (nb->ringId == -1) {
                nb->ringId = c->ringId + 1;
                landCells.push_back(nb);
                isCentre = false;
            } else if (nb->ringId > c->ringId || (nb->ringId == c->ringId && nb->tempValue != 1)) {
                // A deeper neighbour, or an equal one still to come, takes the centre from c.
                isCentre = false;
            }
        }
        if (isCentre) {
            c->isPossibleGeoCenter = true;
            geoCentres.push_back(c);
        }
        c->tempValue = 1;
    }
    for (GeneratedCellProperties* c : landCells) c->tempValue = -1;

    // Land masses, flooded from their geo-centres.
    cellsByLandMass.clear();
    possibleCentersByLandMass.clear();
    centersOfLandMass.clear();
    for (GeneratedCellProperties* g : geoCentres) {
        if (g->landMassId != -1) continue;
        const int id = static_cast<int>(cellsByLandMass.size());
        g->landMassId = id;
        std::vector<GeneratedCellProperties*> mass{g};
        std::vector<GeneratedCellProperties*> centres{g};
        GeneratedCellProperties* centre = g;
        for (std::size_t i = 0; i < mass.size(); ++i) {
            for (GeneratedCellProperties* nb : mass[i]->neighBours) {
                if (nb->heightValRelative <= 0 || nb->landMassId != -1) continue;
                nb->landMassId = id;
                mass.push_back(nb);
                if (!nb->isPossibleGeoCenter) continue;
                centres.push_back(nb);
                if (nb->ringId > centre->ringId) centre = nb;
            }
        }
        cellsByLandMass.push_back(std::move(mass));
        possibleCentersByLandMass.push_back(std::move(centres));
        centersOfLandMass.push_back(centre);
    }

    // Basins: land without an outlet.
    std::vector<GeneratedCellProperties*> basins;
    for (auto& column : cellsProps) {
        for (auto& rec : column) {
            rec->checkIfInnerWater();
            if (rec->isInnerWater) basins.push_back(rec.get());
        }
    }
    for (std::size_t i = 0; i < basins.size(); ++i) {
        for (GeneratedCellProperties* nb : basins[i]->neighBours) {
            if (nb->isInnerWater) continue;
            nb->checkIfInnerWater();
            if (nb->isInnerWater) basins.push_back(nb);
        }
    }

    // Fresh lakes: about 2% of the land, never more than the basins.
    if (!basins.empty()) {
        const double p = 0.02 * static_cast<double>(landCells.size()) / static_cast<double>(basins.size());
        for (GeneratedCellProperties* b : basins) {
            if (random() < p) {
                b->isFreshLake = true;
                b->rux3LandType = Rux3Consts::LAND_FRESHLAKE;
            }
        }
    }
}

std::string GeneratedHexMap::drawName() {
    return CityNamesGenerator::generator != nullptr ? CityNamesGenerator::generator->generateName()
                                                    : std::string();
}

void GeneratedHexMap::createRivers() {
    for (const auto& mass : cellsByLandMass) {
        const int attempts = truncToInt(0.2 * std::sqrt(static_cast<double>(mass.size())));
        for (int a = 0; a < attempts; ++a) {
            // Weighted by distance from the coast; the first eligible cell is always taken, since
            // the source can draw 1.0 and above.
            GeneratedCellProperties* source = nullptr;
            double weights = 0;
            for (GeneratedCellProperties* c : mass) {
                if (c->ringId <= 0 || c->isInnerWater || c->isRiver) continue;
                weights += c->ringId;
                const bool hit = random() < c->ringId / weights;
                if (hit || source == nullptr) source = c;
            }
            if (source != nullptr) createRiverFromCellAtNew(source->coordX, source->coordY);
        }
    }
}

bool GeneratedHexMap::createRiverFromCellAtNew(int cellX, int cellY) {
    if (cellX < 0 || cellX >= dim_i || cellY < 0 || cellY >= dim_j) return false;
    GeneratedCellProperties* s = cellsProps[cellX][cellY].get();
    if (s->heightValRelative < 0 || s->isRiver || s->isInnerWater) return false;

    // Breadth-first downhill; tempValue holds the step count.
    s->tempValue = 0;
    std::vector<GeneratedCellProperties*> search{s};
    std::vector<GeneratedCellProperties*> ends;
    for (std::size_t i = 0; i < search.size(); ++i) {
        GeneratedCellProperties* c = search[i];
        if (c->heightValRelative <= 0) continue;
        for (GeneratedCellProperties* n : c->neighBours) {
            if (n->heightValRelative > c->heightValRelative || n->isInnerWater || n->isRiverStart ||
                n->tempValue != -1) {
                continue;
            }
            n->tempValue = c->tempValue + 1;
            (n->heightValRelative <= 0 || n->isRiver ? ends : search).push_back(n);
        }
    }
    const auto clearMarks = [&] {
        for (GeneratedCellProperties* c : search) c->tempValue = -1;
        for (GeneratedCellProperties* c : ends) c->tempValue = -1;
    };
    if (ends.empty()) {
        clearMarks();
        return false;
    }

    // Uniform among the ends; the first is always taken.
    GeneratedCellProperties* end = nullptr;
    for (std::size_t k = 1; k <= ends.size(); ++k) {
        const bool hit = random() < 1.0 / static_cast<double>(k);
        if (hit || end == nullptr) end = ends[k - 1];
    }

    // Back to the source one step count at a time, never stepping down: rivers run downhill.
    std::vector<GeneratedCellProperties*> path{end};
    while (path.back()->tempValue >= 1) {
        const GeneratedCellProperties* cur = path.back();
        GeneratedCellProperties* choice = nullptr;
        int candidates = 0;
        for (GeneratedCellProperties* n : cur->neighBours) {
            if (n->heightValRelative <= 0 || n->tempValue != cur->tempValue - 1 || n->isRiver ||
                n->isInnerWater || n->heightValRelative < cur->heightValRelative) {
                continue;
            }
            ++candidates;
            const bool hit = random() < 1.0 / candidates;
            if (hit || choice == nullptr) choice = n;
        }
        if (choice == nullptr) break;
        path.push_back(choice);
    }
    clearMarks();
    if (path.back() != s) return false;

    const std::string name = drawName();
    const int length = static_cast<int>(path.size());
    for (int i = 0; i < length; ++i) {
        GeneratedCellProperties* c = path[i];
        c->isRiver = true;
        c->rux3OverlayFlags |= 1 << Rux3Consts::OVERLAY_RIVER;
        c->riverNumInFlow = std::max(c->riverNumInFlow, length - i);
        if (i >= 1) c->defineRivefFlowNeighbourId(path[i - 1]);
        if (c->riverName.empty()) c->riverName = name;
    }
    s->isRiverStart = true;
    return true;
}

void GeneratedHexMap::createHillsAndMountains() {
    const int land = static_cast<int>(landCells.size());
    const Histogram ridges(landCells, 255.999,
                           [](const GeneratedCellProperties& c) { return c.totHeightOverNeighbours; });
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
    for (GeneratedCellProperties* c : landCells) {
        if (c->rux3LandType == Rux3Consts::LAND_FRESHLAKE || c->totHeightOverNeighbours < hillLevel) continue;
        if (c->totHeightOverNeighbours >= mountainLevel) {
            c->isMountain = true;
            c->rux3OverlayFlags |= 1 << Rux3Consts::OVERLAY_MOUNTAINS;
            c->mountName = drawName();
        } else {
            c->isHill = true;
            c->rux3OverlayFlags |= 1 << Rux3Consts::OVERLAY_HILLS;
        }
    }
}

void GeneratedHexMap::fillClimate() {
    const int temperatureSeed = truncToInt(random() * 255);
    platform::FractalNoise::fill(temperatureBMD, dim_i / 20.0, dim_j / 20.0, 3, temperatureSeed, true);
    const int humiditySeed = truncToInt(random() * 255);
    platform::FractalNoise::fill(humidityBMD, dim_i / 5.0, dim_j / 5.0, 3, humiditySeed, true);
    const double polar = std::max(std::abs(LATITUDE_MIN), std::abs(LATITUDE_MAX));
    for (GeneratedCellProperties* c : landCells) {
        const double t = (temperatureBMD.getPixel(c->coordX, c->coordY) & 0xFF) / 255.0;
        const double h = (humidityBMD.getPixel(c->coordX, c->coordY) & 0xFF) / 255.0;
        c->landTempAdjusted = (1 - std::abs(c->latitude) / polar) * t;
        c->landHumidityAdjusted = std::min(c->landTempAdjusted, h);
    }
}

void GeneratedHexMap::assignLandTypes() {
    const int land = static_cast<int>(landCells.size());
    const Histogram wet(landCells, 255.99,
                        [](const GeneratedCellProperties& c) { return c.landHumidityAdjusted; });
    const int jungleBin = wet.walkDown(256, truncToInt(0.1 * land));
    const int forestBin = wet.walkDown(jungleBin, truncToInt(0.15 * land));
    const int grassBin = wet.walkDown(forestBin, truncToInt(0.35 * land));
    const double jungleLevel = jungleBin * wet.width;
    const double forestLevel = forestBin * wet.width;
    const double grassLevel = grassBin * wet.width;

    std::vector<GeneratedCellProperties*> dry;
    for (GeneratedCellProperties* c : landCells) {
        if (c->landHumidityAdjusted < grassLevel) dry.push_back(c);
    }
    // Shares of all land, not of the dry part.
    const Histogram warm(dry, 255.99, [](const GeneratedCellProperties& c) { return c.landTempAdjusted; });
    const int desertBin = warm.walkDown(256, truncToInt(0.1 * land));
    const int steppesBin = warm.walkDown(desertBin, truncToInt(0.2 * land));
    const double desertLevel = desertBin * warm.width;
    const double steppesLevel = steppesBin * warm.width;

    for (GeneratedCellProperties* c : landCells) {
        if (c->rux3LandType != 0) continue;
        const double h = c->landHumidityAdjusted;
        const double t = c->landTempAdjusted;
        if (h >= grassLevel) {
            c->rux3LandType = Rux3Consts::LAND_GRASSLAND;
            if (h >= jungleLevel) {
                c->rux3OverlayFlags |= 1 << Rux3Consts::OVERLAY_JUNGLE;
            } else if (h >= forestLevel) {
                c->rux3OverlayFlags |= 1 << Rux3Consts::OVERLAY_FOREST;
            }
        } else if (t >= desertLevel) {
            c->rux3LandType = Rux3Consts::LAND_DESERT;
        } else if (t >= steppesLevel) {
            c->rux3LandType = Rux3Consts::LAND_STEPPES;
        } else {
            c->rux3LandType = Rux3Consts::LAND_TUNDRA;
        }
    }
}
