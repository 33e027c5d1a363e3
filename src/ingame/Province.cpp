/*
 * Carries a province's resources through a turn and shifts the shares of its ideas.
 * gatherResources must come before spendGatheredResources, which takes the food upkeep and sets
 * resources2Spend2Projects, the stock that project funding draws on and handleDisasters reads
 * crowding from. Tribute received and converted resources wait in their own vectors until the next
 * gathering. Military control is held not here but in the map's table of cells by countries, which
 * one shared walk changes. The methods that read ahead only prefetch memory and change no state.
 */
#include "ingame/Province.h"

#include "ingame/CellBuilding.h"
#include "ingame/Country.h"
#include "ingame/GameHexCell.h"
#include "ingame/Project.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/MapViewReceiver.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using C = Rux3Consts;
constexpr int kParams = C::CONST_NUM_PARAMS;
static_assert(kParams <= 16, "a cell's yields fit the lanes of a row");

void addInto(ResourceVector& to, const ResourceVector& a, const ResourceVector& b) {
    for (int r = 0; r < kParams; ++r) to[r] = a[r] + b[r];
}

// Calls `change` on the province owner's control on each cell of its list, in the list's order;
// a cell whose row holds no entry for the country gets one at zero only when `addEntries` is set.
// The cells are found by their listed linearArIds, each checked against the grid; a row and its
// entries are asked for some cells ahead of their read, so the reads of several cells overlap
// instead of waiting on one another.
template <bool addEntries, typename Change>
void walkControlOfCells(const Province& prov, Change change) {
    GameHexMap* model = GameHexMap::map;
    const Country* country = prov.ownerCountry;
    if (model == nullptr || country == nullptr) return;
    auto& table = model->cellsMilControlByCountries;
    if (country->arId < 0 || static_cast<std::size_t>(country->arId) >= table.countries()) return;
    const auto id = static_cast<std::size_t>(country->arId);
    const std::vector<GameHexCell*>& cells = prov.cellsList;
    const std::vector<int>& ids = prov.listedCellIds();
    const std::vector<GameHexCell*>& grid = model->linearCells;
    const std::size_t numRows = std::min(table.size(), grid.size());
    // The cell's row: by its listed id where the grid holds the cell there, else by the cell.
    const auto rowAt = [&](std::size_t i) -> GameHexMap::MilControlRows::Row* {
        const GameHexCell* c = cells[i];
        const auto listed = static_cast<std::size_t>(ids[i]);
        if (ids[i] >= 0 && listed < numRows && grid[listed] == c) return &table[listed];
        // This only sets a flag: the ids are rebuilt at the next call of listedCellIds, so the
        // reference held here stays valid through the walk.
        prov.noteCellIdsStale();
        if (c == nullptr || c->linearArId < 0 || static_cast<std::size_t>(c->linearArId) >= table.size())
            return nullptr;
        return &table[static_cast<std::size_t>(c->linearArId)];
    };
    constexpr std::size_t rowAhead = 8;
    constexpr std::size_t entriesAhead = 4;
    const std::size_t n = cells.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + rowAhead < n) {
            // A listed id of -1 becomes a huge unsigned number and fails the range check, so it
            // needs no test of its own.
            const auto listed = static_cast<std::size_t>(ids[i + rowAhead]);
            if (listed < numRows) table[listed].prefetchRow();
        }
        if (i + entriesAhead < n) {
            const auto listed = static_cast<std::size_t>(ids[i + entriesAhead]);
            if (listed < numRows) table[listed].prefetch();
        }
        auto* row = rowAt(i);
        if (row == nullptr) continue;
        if constexpr (addEntries) {
            change((*row)[id]);
        } else if (double* v = row->heldValue(id)) {
            change(*v);
        }
    }
}

}  // namespace

std::array<long, 16> sumsOfLargest(std::span<const YieldLanes> rows, std::size_t n) {
    std::array<long, 16> sums{};
    n = std::min(n, rows.size());
    if (n == 0) return sums;
    // The bounds run over all lanes together, so one loop over levels serves every lane; at a
    // level below a lane's own smallest value, every row is counted.
    YieldLanes lo = rows[0];
    YieldLanes hi = rows[0];
    for (const YieldLanes& row : rows) {
        for (std::size_t j = 0; j < 16; ++j) {
            lo[j] = std::min(lo[j], row[j]);
            hi[j] = std::max(hi[j], row[j]);
        }
    }
    const int low = *std::min_element(lo.begin(), lo.end());
    const int high = *std::max_element(hi.begin(), hi.end());
    // Each of the n largest is `low` plus one for every level above it that it reaches, and the n
    // largest reach a level as often as min(n, the values at or above it) do. Yields span a few
    // levels: a few passes of byte compares, every lane at once, instead of a sort per lane.
    for (long& sum : sums) sum = static_cast<long>(n) * low;
    // Traced for a lane of 3, 1, 2 with n = 2 and low = 1: the start is 2, level 2 is reached by
    // two values and adds 2, level 3 by one and adds 1, which gives 5 = 3 + 2.
    for (int t = low + 1; t <= high; ++t) {
        const auto level = static_cast<std::int8_t>(t);
        std::array<std::uint32_t, 16> atOrAbove{};
        // Byte counters, emptied before they could overflow.
        for (std::size_t from = 0; from < rows.size(); from += 255) {
            // 600 rows are counted in blocks of 255, 255 and 90, so no byte can wrap within a
            // block.
            const std::size_t to = std::min(rows.size(), from + 255);
            std::array<std::uint8_t, 16> counts{};
            for (std::size_t i = from; i < to; ++i) {
                for (std::size_t j = 0; j < 16; ++j) counts[j] += rows[i][j] >= level ? 1 : 0;
            }
            for (std::size_t j = 0; j < 16; ++j) atOrAbove[j] += counts[j];
        }
        for (std::size_t j = 0; j < 16; ++j)
            sums[j] += static_cast<long>(std::min<std::size_t>(n, atOrAbove[j]));
    }
    return sums;
}

// At first the whole population, a share of 1, holds no idea. handleIdeas reads ideas[0]
// unchecked, so this entry must stay first.
Province::Province() {
    auto none = std::make_unique<Idea>(C::IDEA_NONE, nullptr);
    none->percentageSupporters = 1;
    ideas.push_back(std::move(none));
}

void Province::gatherResources() {
    if (capitalCity == nullptr) return;
    resourcesFromTerritory.fill(0);
    // Project planning adds its weights to these sums, so they must start again from zero.
    resourcesDenominators4Projects.fill(0);

    const GameHexCell* cityCell = capitalCity->baseCell;
    const int pop = capitalCity->cityPopLevel;
    // Each resource picks its own best cells, up to one per person. The cells are read once for
    // every resource. Yields are small whole numbers, so a sum of them is the same in any order:
    // the best are chosen and added as integers.
    // The cells lie scattered: their yields are asked for a few cells ahead, so the reads overlap.
    const auto readAhead = [this](std::size_t i) {
        constexpr std::size_t ahead = 4;
        if (i + ahead >= cellsList.size()) return;
        const char* next = static_cast<const char*>(cellsList[i + ahead]->currentYeldsAt());
        __builtin_prefetch(next);
        __builtin_prefetch(next + kParams - 1);
    };
    if (pop > 0 && static_cast<std::size_t>(pop) >= cellsList.size()) {
        // A person for every cell: each resource takes them all.
        std::array<int, kParams> sums{};
        for (std::size_t i = 0; i < cellsList.size(); ++i) {
            readAhead(i);
            const GameHexCell* c = cellsList[i];
            if (c == cityCell) continue;
            for (int r = 0; r < kParams; ++r) sums[static_cast<std::size_t>(r)] += c->wholeYeldOf(r);
        }
        for (int r = 0; r < kParams; ++r) resourcesFromTerritory[r] = sums[static_cast<std::size_t>(r)];
    } else if (pop > 0) {
        // A row of bytes per cell, a lane per resource, so every resource is counted at once.
        static thread_local std::vector<YieldLanes> rows;
        rows.resize(cellsList.size());
        std::size_t m = 0;
        for (std::size_t i = 0; i < cellsList.size(); ++i) {
            readAhead(i);
            const GameHexCell* c = cellsList[i];
            if (c == cityCell) continue;
            YieldLanes& row = rows[m++];
            // The buffer keeps rows from earlier calls, and yields fill 11 of the 16 lanes.
            // Leftovers in the spare lanes would spoil the comparison with summedRows and could
            // widen the range of levels.
            row.fill(0);
            for (int r = 0; r < kParams; ++r)
                row[static_cast<std::size_t>(r)] = static_cast<std::int8_t>(c->wholeYeldOf(r));
        }
        const std::size_t n = std::min(static_cast<std::size_t>(pop), m);
        const std::span<const YieldLanes> now(rows.data(), m);
        // Both the count and the rows must match before summedBest is reused. This form of
        // std::equal also compares lengths, so a territory that grew or shrank is summed anew.
        if (n != summedTaken || !std::equal(now.begin(), now.end(), summedRows.begin(), summedRows.end())) {
            summedBest = sumsOfLargest(now, n);
            summedRows.assign(now.begin(), now.end());
            summedTaken = n;
        }
        for (int r = 0; r < kParams; ++r)
            resourcesFromTerritory[r] = static_cast<double>(summedBest[static_cast<std::size_t>(r)]);
    }

    ResourceVector fromBuildings;
    ResourceVector buildingsModifiers;
    // The city's yields are added before its modifiers multiply: 6 from the land and 2 from
    // buildings at a modifier of 1.5 make 12.
    capitalCity->getBuildingsYeldsAndModifiers(fromBuildings, buildingsModifiers);
    for (int r = 0; r < kParams; ++r) {
        resourcesAfterCapitalBuildings[r] =
            (resourcesFromTerritory[r] + fromBuildings[r]) * buildingsModifiers[r];
    }
    const double capacity = capitalCity->getLivingCapacity();
    if (pop > capacity) resourcesAfterCapitalBuildings[C::PARAM_OVERPOP] += pop - capacity;

    // Both waiting vectors are emptied once added, so an amount is counted once; whatever arrives
    // later waits for the next gathering.
    addInto(resourcesAfterLastTurnConversion, resourcesAfterCapitalBuildings, resourcesConvertedFromPrevTurn);
    resourcesConvertedFromPrevTurn.fill(0);
    addInto(resourcesAfterTributeReceiving, resourcesAfterLastTurnConversion, resourcesReceivedAsTribute);
    resourcesReceivedAsTribute.fill(0);

    const bool isColony = ownerCountry != nullptr && ownerCountry->countryStatus == C::STATUS_COLONY;
    for (int r = 0; r < kParams; ++r) {
        // A colony with 20 of a resource sets aside 2 for giveTribute2Array to hand over and keeps
        // 18.
        resourcesGivenAsTribute[r] = isColony ? 0.1 * resourcesAfterTributeReceiving[r] : 0;
        resourcesAfterGivingTribute[r] = resourcesAfterTributeReceiving[r] - resourcesGivenAsTribute[r];
    }
    resourcesTotalGathered = resourcesAfterGivingTribute;
}

void Province::spendGatheredResources() {
    resourcesBeforeProjectsStart = resourcesTotalGathered;
    const double pop = capitalCity != nullptr ? capitalCity->cityPopLevel : 0;
    const double upkeep = 3 * pop;
    const double food = resourcesBeforeProjectsStart[C::PARAM_FOOD];
    double& famine = disasterPoints[C::DISASTER_FAMINE];
    // Four people need 12 food. With 13, the surplus of 1 lowers famine by at most 0.5; with 10,
    // the food is used up and famine grows by 2. The drop is also limited to 1 and to famine
    // itself, so the points do not fall below zero.
    if (food >= upkeep) {
        resourcesBeforeProjectsStart[C::PARAM_FOOD] = food - upkeep;
        famine -= std::min({famine, 1.0, (food - upkeep) / 2});
    } else {
        resourcesBeforeProjectsStart[C::PARAM_FOOD] = 0;
        famine += upkeep - food;
    }
    // Copied after the upkeep, so projects cannot spend the food that people eat.
    resources2Spend2Projects = resourcesBeforeProjectsStart;

    // A cell without an entry holds zero, which the decay leaves at zero.
    walkControlOfCells<false>(*this, [](double& control) { control *= 0.9; });
}

// Each missing link, from no map to a cell or country outside the table, gives zero, so callers
// can add the result without a check.
double Province::ownerMilControlOn(const GameHexCell* cl) const {
    const GameHexMap* model = GameHexMap::map;
    if (model == nullptr || ownerCountry == nullptr || cl == nullptr) return 0;
    const auto& table = model->cellsMilControlByCountries;
    if (cl->linearArId < 0 || cl->linearArId >= static_cast<int>(table.size())) return 0;
    const auto& row = table[static_cast<std::size_t>(cl->linearArId)];
    if (ownerCountry->arId < 0 || ownerCountry->arId >= static_cast<int>(row.size())) return 0;
    return row[static_cast<std::size_t>(ownerCountry->arId)];
}

void Province::giveTribute2Array(ResourceVector& tribute2Metro) {
    for (int r = 0; r < kParams; ++r) {
        tribute2Metro[r] += resourcesGivenAsTribute[r];
        resourcesGivenAsTribute[r] = 0;
    }
}

// Moves shares in three steps: fading, propaganda, then a bonus for the leader. Each step takes
// from some ideas what it gives to others, so the sum of the shares is kept, apart from rounding.
void Province::handleIdeas() {
    Idea* none = ideas[0].get();
    for (std::size_t k = 1; k < ideas.size(); ++k) {
        const double give = ideas[k]->percentageSupporters * 0.01;
        ideas[k]->percentageSupporters -= give;
        none->percentageSupporters += give;
    }

    GameHexMap* model = GameHexMap::map;
    const GameHexCell* cityCell = capitalCity != nullptr ? capitalCity->baseCell : nullptr;
    if (model != nullptr && cityCell != nullptr && cityCell->linearArId >= 0 &&
        cityCell->linearArId < static_cast<int>(model->cellsPropagandaByCountries.size())) {
        const auto& propaganda = model->cellsPropagandaByCountries[cityCell->linearArId];
        static thread_local std::vector<double> weights;
        // One slot per idea keeps the indexes aligned with ideas. Slot 0 stays at zero, as
        // propaganda only draws people away from the idea none.
        weights.assign(ideas.size(), 0);
        double total = 0;
        for (std::size_t k = 1; k < ideas.size(); ++k) {
            for (const Country* s : ideas[k]->supportingCountries) {
                if (s->arId >= 0 && s->arId < static_cast<int>(propaganda.size()))
                    weights[k] += propaganda[s->arId];
            }
            total += weights[k];
        }
        // The division below needs a total above zero. With a none share of 0.5 and weights of 3
        // and 1, the 0.05 moved splits into 0.0375 and 0.0125.
        if (total > 0) {
            const double moved = none->percentageSupporters * 0.1;
            none->percentageSupporters -= moved;
            for (std::size_t k = 1; k < ideas.size(); ++k) {
                ideas[k]->percentageSupporters += moved * weights[k] / total;
            }
        }
    }

    Idea* leader = nullptr;
    for (std::size_t k = 1; k < ideas.size(); ++k) {
        const double s = ideas[k]->percentageSupporters;
        if (s > 0 && (leader == nullptr || s > leader->percentageSupporters)) leader = ideas[k].get();
    }
    if (leader == nullptr) return;
    double second = 0;
    for (std::size_t k = 1; k < ideas.size(); ++k) {
        if (ideas[k].get() != leader) second = std::max(second, ideas[k]->percentageSupporters);
    }
    // A leader at 0.4 with the second at 0.2 gains 0.002, and a tie gains nothing. The cap keeps
    // the none share from turning negative.
    const double gain = std::min(0.01 * (leader->percentageSupporters - second), none->percentageSupporters);
    leader->percentageSupporters += gain;
    none->percentageSupporters -= gain;
}

void Province::readIdeasAhead(int stage) const {
    const GameHexCell* cityCell = capitalCity != nullptr ? capitalCity->baseCell : nullptr;
    const GameHexMap* model = GameHexMap::map;
    // Used only in stages 2 and 1, since finding the row needs the linearArId that stage 3 asks
    // for.
    const auto propagandaRow = [cityCell, model]() -> const CountryRowsByCell<double>::Row* {
        if (model == nullptr || cityCell == nullptr || cityCell->linearArId < 0 ||
            static_cast<std::size_t>(cityCell->linearArId) >= model->cellsPropagandaByCountries.size())
            return nullptr;
        return &model->cellsPropagandaByCountries[static_cast<std::size_t>(cityCell->linearArId)];
    };
    switch (stage) {
        case 5:
            __builtin_prefetch(&ideas);
            __builtin_prefetch(&capitalCity);
            break;
        case 4:
            __builtin_prefetch(ideas.data());
            if (capitalCity != nullptr) __builtin_prefetch(&capitalCity->baseCell);
            break;
        case 3:
            for (const auto& id : ideas) __builtin_prefetch(id.get());
            if (cityCell != nullptr) __builtin_prefetch(&cityCell->linearArId);
            break;
        case 2:
            for (const auto& id : ideas) __builtin_prefetch(id->supportingCountries.data());
            if (const auto* row = propagandaRow()) __builtin_prefetch(row);
            break;
        case 1:
            for (const auto& id : ideas) {
                for (const Country* s : id->supportingCountries) __builtin_prefetch(&s->arId);
            }
            if (const auto* row = propagandaRow()) row->prefetch();
            break;
        default:
            break;
    }
}

void Province::handleDisasters() {
    double& overpop = disasterPoints[C::DISASTER_OVERPOPULATION];
    double& famine = disasterPoints[C::DISASTER_FAMINE];
    overpop += resources2Spend2Projects[C::PARAM_OVERPOP];
    if (capitalCity == nullptr || capitalCity->cityPopLevel <= 0) return;
    // With 5 people the limit is 50 points, famine and crowding together. At 75 the city declines
    // and both are multiplied by 0.5, which keeps their proportion.
    const double threshold = 10.0 * capitalCity->cityPopLevel;
    const double t = famine + overpop;
    if (t < threshold) return;
    const double k = t / threshold - 1;
    famine *= k;
    overpop *= k;
    if (GameHexMap::map != nullptr) {
        GameHexMap::map->declineCity(capitalCity);
    } else {
        capitalCity->cityPopLevel -= 1;
    }
    // However the decline was done, at least one person remains. The view is updated after this,
    // so it shows the final level.
    if (capitalCity->cityPopLevel < 1) capitalCity->cityPopLevel = 1;
    if (auto* view = MapViewReceiver::map) view->updateCityPlank(capitalCity);
}

void Province::spreadMilPower2Cells(double milPowerSpread) {
    if (cellsList.empty()) return;
    const double each = milPowerSpread / static_cast<double>(cellsList.size());
    // Cells without an entry must get one, or their part of the power would be lost. A spread of
    // 12 over 4 cells adds 3 to each.
    walkControlOfCells<true>(*this, [each](double& control) { control += each; });
}

// Turns the project's labour into the resource whose slot competionSpecification gives, at the
// city's rate: 10 labour at a rate of 0.5 adds 5. The gain can be spent only after the next
// gatherResources.
void Province::applyResourceGainFromLabor(const Project* pr) {
    if (pr == nullptr || capitalCity == nullptr) return;
    const int res = pr->competionSpecification;
    if (res < 0 || res >= kParams) return;
    resourcesConvertedFromPrevTurn[res] +=
        pr->gatheredResources[C::PARAM_LABOR] * capitalCity->getLaborConvertCoef2Res(res);
}

double Province::getOverPopulation() const {
    if (capitalCity == nullptr) return 0;
    return std::max(0.0, capitalCity->cityPopLevel - capitalCity->getLivingCapacity());
}

// Counts the city's cell and the neighbours that belong to this very province; a cell of another
// province of the same country adds nothing.
double Province::getCapitalMilControl() const {
    if (capitalCity == nullptr || capitalCity->baseCell == nullptr) return 0;
    const GameHexCell* cityCell = capitalCity->baseCell;
    double sum = 0;
    sum += ownerMilControlOn(cityCell);
    for (const GameHexCell* nb : cityCell->neighBours) {
        if (nb->ownerProv != this) continue;
        sum += ownerMilControlOn(nb);
    }
    return sum;
}

void Province::readCapitalControlAhead(int stage) const {
    // Each pointer is followed only after an earlier stage has asked for it; reading it sooner
    // would wait on the very memory being fetched.
    const CellBuilding* city = stage <= 3 ? capitalCity : nullptr;
    const GameHexCell* cityCell = stage <= 2 && city != nullptr ? city->baseCell : nullptr;
    const GameHexMap* model = GameHexMap::map;
    const auto rowOf = [model](const GameHexCell* c) {
        const auto id = static_cast<std::size_t>(c->linearArId);
        const auto& table = model->cellsMilControlByCountries;
        if (c->linearArId >= 0 && id < table.size()) table[id].prefetchRow();
    };
    switch (stage) {
        case 4:
            __builtin_prefetch(&capitalCity);
            break;
        case 3:
            if (city != nullptr) __builtin_prefetch(&city->baseCell);
            break;
        case 2:
            if (cityCell != nullptr) {
                __builtin_prefetch(&cityCell->linearArId);
                __builtin_prefetch(&cityCell->neighBours);
            }
            break;
        case 1:
            if (cityCell == nullptr || model == nullptr) break;
            rowOf(cityCell);
            for (const GameHexCell* nb : cityCell->neighBours) __builtin_prefetch(&nb->ownerProv);
            break;
        case 0:
            if (cityCell == nullptr || model == nullptr) break;
            // Stage 1 asked for each neighbour's ownerProv, so it can be tested here, and rows
            // that getCapitalMilControl would skip are not fetched.
            for (const GameHexCell* nb : cityCell->neighBours) {
                if (nb->ownerProv == this) rowOf(nb);
            }
            break;
        default:
            break;
    }
}

bool Province::isCapital() const {
    return ownerCountry != nullptr && !ownerCountry->provsList.empty() && ownerCountry->provsList[0] == this;
}

bool Province::hasProject(int projAction, const GameHexCell* cl) const {
    const GameHexMap* model = GameHexMap::map;
    return model != nullptr && model->getProjectOfProperties(nullptr, this, projAction, cl) != nullptr;
}

// Exactly 0.5 is not enough, and as the shares sum to 1, at most one idea can qualify. The idea
// none is skipped, so it cannot win.
Idea* Province::findVictoriousIdea() const {
    for (std::size_t k = 1; k < ideas.size(); ++k) {
        if (ideas[k]->percentageSupporters > 0.5) return ideas[k].get();
    }
    return nullptr;
}

Idea* Province::findIdea(int idTp, const Country* idCnt) const {
    for (const auto& id : ideas) {
        if (id->ideaType == idTp && id->ideaCountry == idCnt) return id.get();
    }
    return nullptr;
}

void Province::try2CreateIdea(int idTp, Country* idCnt, Country* supporterCountry) {
    Idea* id = findIdea(idTp, idCnt);
    if (id == nullptr) {
        ideas.push_back(std::make_unique<Idea>(idTp, idCnt));
        // The list holds ideas by pointer, so this one and those held by callers stay valid when
        // the list grows.
        id = ideas.back().get();
    }
    id->addSupporterCountry(supporterCountry);
}

// The idea keeps its place and its share even with no supporter left; handleIdeas then lets the
// share fade.
void Province::stopIdeaSupportByCountry(int idTp, const Country* idCnt, const Country* supporterCountry) {
    if (Idea* id = findIdea(idTp, idCnt)) id->removeSupporterCountry(supporterCountry);
}

void Province::convertIdeaSupporters2NewIdea(Idea* id, int idTp, Country* idCnt) {
    // An idea of the same kind is left alone, even when idCnt is another country. The target below
    // therefore cannot be id itself, and clearing its share loses nothing.
    if (id == nullptr || id->ideaType == idTp) return;
    // A copy is needed, as the removals below change the idea's own list.
    const std::vector<Country*> supporters = id->supportingCountries;
    const double share = id->percentageSupporters;
    id->percentageSupporters = 0;
    for (const Country* s : supporters) stopIdeaSupportByCountry(id->ideaType, id->ideaCountry, s);
    for (Country* s : supporters) try2CreateIdea(idTp, idCnt, s);
    Idea* target = findIdea(idTp, idCnt);
    if (target == nullptr) {
        // Without supporters no idea was made; make it anyway so the shares still sum to 1.
        ideas.push_back(std::make_unique<Idea>(idTp, idCnt));
        target = ideas.back().get();
    }
    // Added, not assigned: 0.3 converted into an idea already at 0.2 makes 0.5.
    target->percentageSupporters += share;
}

// A cell that is not in the list keeps its ownerProv, as it may belong to another province. After
// a removal the list of ids is one too long, so listedCellIds rebuilds it.
void Province::removeCell(GameHexCell* cl) {
    const auto it = std::find(cellsList.begin(), cellsList.end(), cl);
    if (it == cellsList.end()) return;
    cellsList.erase(it);
    cl->ownerProv = nullptr;
}

void Province::updateCellsConnectivity(GameHexCell* /*cl*/) {
    // Nothing depends on a province's cells being connected.
}

const std::vector<int>& Province::listedCellIds() const {
    // The length test catches cells added or removed; a swap that keeps the length is noticed by
    // the walk's check against the grid.
    if (cellIdsStale || cellIds.size() != cellsList.size()) {
        cellIdsStale = false;
        cellIds.clear();
        // A null cell gets -1 instead of being skipped, so an index means the same cell in both
        // lists.
        for (const GameHexCell* c : cellsList) cellIds.push_back(c != nullptr ? c->linearArId : -1);
    }
    return cellIds;
}

std::string Province::toString() const {
    return "Province " + std::to_string(arId);
}
