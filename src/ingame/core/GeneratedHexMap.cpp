#include "ingame/core/GeneratedHexMap.h"

#include "platform/core/Random.h"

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
