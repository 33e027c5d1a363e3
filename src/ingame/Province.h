#pragma once

#include "ingame/Idea.h"
#include "ingame/Project.h"
#include "ingame/ResourceVector.h"
#include "ingame/Rux3Consts.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CellBuilding;
class Country;
class GameHexCell;

// Up to 16 small whole values side by side, a lane each: one cell's yields.
using YieldLanes = std::array<std::int8_t, 16>;

// For each lane, the sum of its n largest values over the rows (all of them when there are fewer).
std::array<long, 16> sumsOfLargest(std::span<const YieldLanes> rows, std::size_t n);

// A city with its territory: it gathers the best yields of its cells, feeds its people, funds its
// projects, and may suffer famine and crowding.
class Province {
public:
    Province();

    void gatherResources();
    void spendGatheredResources();
    void giveTribute2Array(ResourceVector& tribute2Metro);
    void handleIdeas();
    // `wanted` has a bit per resource the project still wants (Project::resourcesWanted*): the
    // same for every province that pays into a country's project, so it is found once.
    void plan2SpendResources4Project(const Project* pr, std::uint32_t wanted);
    void spendResources4Project(Project* pr, std::uint32_t wanted);
    void handleDisasters();
    void spreadMilPower2Cells(double milPowerSpread);
    void applyResourceGainFromLabor(const Project* pr);

    double getOverPopulation() const;
    double getCapitalMilControl() const;
    bool isCapital() const;
    bool hasProject(int projAction, const GameHexCell* cl = nullptr) const;
    Idea* findVictoriousIdea() const;
    void try2CreateIdea(int idTp, Country* idCnt, Country* supporterCountry);
    void stopIdeaSupportByCountry(int idTp, const Country* idCnt, const Country* supporterCountry);
    void convertIdeaSupporters2NewIdea(Idea* id, int idTp, Country* idCnt);
    void removeCell(GameHexCell* cl);
    void updateCellsConnectivity(GameHexCell* cl);
    std::string toString() const;

    // The idea of that kind naming that country, or null.
    Idea* findIdea(int idTp, const Country* idCnt) const;
    // The ideas and the city's propaganda are reached through a chain of pointers: link `stage`
    // (1 to kIdeaReadStages, the last link first) is asked for once the link before it has arrived.
    static constexpr int kIdeaReadStages = 5;
    void readIdeasAhead(int stage) const;
    // What getCapitalMilControl reads, asked for in stages from 4 (the province) down to 0 (the
    // control rows), one stage a province ahead.
    void readCapitalControlAhead(int stage) const;
    // The linearArIds of the cells of cellsList, in its order, for the walks over their military
    // control: the cells themselves lie scattered in memory. A walk checks each id against the
    // grid, reads the cell where it does not match, and then notes the list stale; it is listed
    // again from the cells when stale or of another length than cellsList.
    const std::vector<int>& listedCellIds() const;
    void noteCellIdsStale() const { cellIdsStale = true; }

    int arId = 0;
    std::vector<GameHexCell*> cellsList;
    Country* ownerCountry = nullptr;
    CellBuilding* capitalCity = nullptr;

    ResourceVector resourcesFromTerritory{};
    ResourceVector resourcesAfterCapitalBuildings{};
    ResourceVector resourcesAfterLastTurnConversion{};
    ResourceVector resourcesAfterTributeReceiving{};
    ResourceVector resourcesGivenAsTribute{};
    ResourceVector resourcesAfterGivingTribute{};
    ResourceVector resourcesTotalGathered{};
    ResourceVector resourcesBeforeProjectsStart{};
    ResourceVector resources2Spend2Projects{};
    ResourceVector resourcesDenominators4Projects{};
    ResourceVector resourcesConvertedFromPrevTurn{};
    ResourceVector resourcesReceivedAsTribute{};
    std::array<double, Rux3Consts::CONST_NUM_DISASTERS> disasterPoints{};
    // ideas[0] is always the idea of kind none without a country.
    std::vector<std::unique_ptr<Idea>> ideas;

private:
    // The owner's control of the cell, zero where it holds none.
    double ownerMilControlOn(const GameHexCell* cl) const;
    mutable std::vector<int> cellIds;
    mutable bool cellIdsStale = true;
    // The last rows of yields the best cells were summed over, how many were taken, and the sums:
    // a territory that stays as it was is not summed again.
    std::vector<YieldLanes> summedRows;
    std::size_t summedTaken = 0;
    std::array<long, 16> summedBest{};
};

// Called for every province and project that pays: inline, so the walks over projects inline them.
inline void Province::plan2SpendResources4Project(const Project* pr, std::uint32_t wanted) {
    if (pr == nullptr) return;
    for (std::uint32_t bits = wanted; bits != 0; bits &= bits - 1) {
        resourcesDenominators4Projects[std::countr_zero(bits)] += pr->weight;
    }
}

inline void Province::spendResources4Project(Project* pr, std::uint32_t wanted) {
    if (pr == nullptr) return;
    for (std::uint32_t bits = wanted; bits != 0; bits &= bits - 1) {
        const int r = std::countr_zero(bits);
        const double need = pr->requiredResources[r] - pr->gatheredResources[r];
        if (need <= 0) continue;
        const double denominator = resourcesDenominators4Projects[r];
        const double share = denominator > 0 ? resources2Spend2Projects[r] * pr->weight / denominator : 0;
        resourcesDenominators4Projects[r] -= pr->weight;
        resources2Spend2Projects[r] -= share;
        if (share > need) {
            pr->gatheredResources[r] += need;
            resourcesConvertedFromPrevTurn[r] += share - need;
        } else {
            pr->gatheredResources[r] += share;
        }
    }
}

// In a walk over provinces, at the k-th: asks for the links of the ideas of the provinces ahead,
// each link two steps ahead of the one after it, so that one has arrived when it is read.
template <typename List>
void readIdeasOfProvincesAhead(const List& provs, std::size_t k) {
    for (int stage = 1; stage <= Province::kIdeaReadStages; ++stage) {
        const std::size_t at = k + 2 * static_cast<std::size_t>(stage);
        if (at < provs.size()) provs[at]->readIdeasAhead(stage);
    }
}
