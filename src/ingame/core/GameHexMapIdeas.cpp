// Ideas and politics: propaganda scaled to the cities, victorious ideas, a province changing
// country, and the status transitions with their news for the player.
#include "ConstLibrary.h"
#include "ingame/InterfaceReceiver.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/MapViewReceiver.h"

#include <cstddef>
#include <cstdint>

namespace {

using C = Rux3Consts;

std::string tr(const std::string& s) {
    return ConstLibrary::GetTranslation(s);
}

// Null when there is no province or it has no capital city, so callers test this one result
// instead of the whole chain. The cell itself may still carry a linearArId outside the cell
// tables, which is checked where it is used as an index.
GameHexCell* capitalCellOf(const Province* prov) {
    return prov != nullptr && prov->capitalCity != nullptr ? prov->capitalCity->baseCell : nullptr;
}

// The first province in provsList stands for the seat of the country, so the order of that list
// matters. A country without land gives null.
CellBuilding* capitalCityOf(const Country* cnt) {
    return cnt != nullptr && !cnt->provsList.empty() ? cnt->provsList[0]->capitalCity : nullptr;
}

void logNews(const std::string& text) {
    if (auto* ui = InterfaceReceiver::ruxInterface) ui->logVal(text);
}

}  // namespace

// Works on each province in two independent steps: first the propaganda on its capital cell is
// capped, then its faded ideas are folded into the first one. A province without a usable capital
// cell skips only the first step.
void GameHexMap::normalizeInfluences() {
    const bool readAhead = worthReadingAhead();
    for (std::size_t k = 0; k < provinces.size(); ++k) {
        if (readAhead) readIdeasOfProvincesAhead(provinces, k);
        Province* prov = provinces[k].get();
        const GameHexCell* capital = capitalCellOf(prov);
        if (capital != nullptr && capital->linearArId >= 0 &&
            capital->linearArId < static_cast<int>(cellsPropagandaByCountries.size())) {
            auto& propaganda = cellsPropagandaByCountries[static_cast<std::size_t>(capital->linearArId)];
            double sum = 0;
            for (double v : propaganda) sum += v;
            // sum > 0 in the test below comes first and keeps the division away from zero. With
            // propaganda 6 and 2 in a city of level 4, the factor is 4 / 8 = 0.5 and the values
            // become 3 and 1. A sum at or below the level is left alone.
            const double pop = prov->capitalCity->cityPopLevel;
            // The propaganda on a city never adds up to more than its people.
            if (sum > 0 && pop / sum < 1) {
                for (double& v : propaganda) {
                    v *= pop / sum;
                    // Repeated scaling would otherwise leave ever smaller remainders; anything
                    // under 0.001, negative values included, ends at exactly zero.
                    if (v < 0.001) v = 0;
                }
            }
        }
        auto& ideas = prov->ideas;
        // Runs from the last idea down to index 1, so an erase shifts only entries already
        // visited. Three ideas are visited as 2, then 1; with one idea or none the body never
        // runs. Index 0 is kept because it receives the shares of the others.
        for (std::size_t i = ideas.size(); i-- > 1;) {
            if (!ideas[i]->supportingCountries.empty() || ideas[i]->percentageSupporters >= 0.001) continue;
            // The remainder moves to the first idea before the erase, so the province's total
            // share of supporters stays the same.
            ideas[0]->percentageSupporters += ideas[i]->percentageSupporters;
            ideas.erase(ideas.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void GameHexMap::actOnVictoriousIdeas() {
    // By id: provinces leave their lists and new countries join during the pass. A country without
    // land has no province to act on.
    for (Country* cnt = nextCountryWithLand(-1); cnt != nullptr; cnt = nextCountryWithLand(cnt->arId)) {
        for (std::size_t p = 0; p < cnt->provsList.size(); ++p) {
            Province* prov = cnt->provsList[p];
            Idea* idea = prov->findVictoriousIdea();
            if (idea == nullptr) continue;
            const int type = idea->ideaType;
            // Only these three kinds change a country's status or borders. Any other victorious
            // idea stays in place with its supporters.
            if (type != C::IDEA_DECLARE_INDEPENDENCE && type != C::IDEA_JOIN_COUNTRY_COMPLETELY &&
                type != C::IDEA_BECOME_COLONY) {
                continue;
            }
            actOnIdea(prov, idea);
            // Done even when actOnIdea changed nothing, for example because the named country is
            // inactive. The supporters go over to staying as they are, so the same victory is not
            // acted on again in the next pass.
            prov->convertIdeaSupporters2NewIdea(idea, C::IDEA_STAYASWEARE, nullptr);
        }
    }
}

// What an idea leads to depends on whether the province is its country's capital and whether that
// country is a colony. The capital decides for the whole country, another province only for
// itself.
void GameHexMap::actOnIdea(Province* prov, Idea* idea) {
    Country* cnt = prov->ownerCountry;
    if (cnt == nullptr) return;
    Country* named = idea->ideaCountry;
    // A beaten or annexed country takes nothing, not even by the will of a people.
    if (named != nullptr && !named->isActive) return;
    const bool isColony = cnt->countryStatus == C::STATUS_COLONY;
    const bool capital = prov->isCapital();
    switch (idea->ideaType) {
        case C::IDEA_DECLARE_INDEPENDENCE:
            if (!capital) {
                createIndependentCountyFromExistingProv(prov);
            } else if (isColony) {
                startRevolutionAgainstColonyInCountry(cnt);
            }
            break;
        case C::IDEA_JOIN_COUNTRY_COMPLETELY:
            if (!isColony || named == nullptr) break;
            if (!capital) {
                attachProv2AnotherCountry(prov, named);
            } else if (named == cnt->countryMetro) {
                attachCountryAsProvince2Metro(cnt, named);
            }
            break;
        case C::IDEA_BECOME_COLONY:
            if (capital) attachCountryAsColony2Metro(cnt, named);
            break;
        default:
            break;
    }
}

// Moves one province between countries: release from the old owner, entry with the new one, then
// the projects and plans that depend on ownership, and the map last. A province without an owner
// skips the release.
void GameHexMap::attachProv2AnotherCountry(Province* prov, Country* newOwner, bool needsVisualizing) {
    if (prov == nullptr || newOwner == nullptr || !newOwner->isActive) return;
    Country* oldOwner = prov->ownerCountry;
    if (oldOwner != nullptr) {
        cancelAllProjectsOfCountryInProvince(oldOwner, prov);
        oldOwner->excludeProvFromList(prov);
        noteProvinceLost(oldOwner);
    }
    // Added at the end, so the new owner's first province, which stands for its capital, keeps its
    // place. If the list was empty, this province becomes the first.
    newOwner->provsList.push_back(prov);
    // The owner is switched before the projects start and the influence plans are rechecked, so
    // those calls find the province already under its new country.
    prov->ownerCountry = newOwner;
    noteProvinceGained(newOwner);

    GameHexCell* capital = capitalCellOf(prov);
    // The new owner's growth and military control, as for a new city.
    if (capital != nullptr) startProvinceProjects(capital, prov);
    updateProjectsPendingResourceInProv(prov);
    updateInfluencingProjectsInProv(prov);
    if (capital != nullptr) planKeepHappyPropaganda(newOwner, capital);
    updateCellsVisibilityForCountry(newOwner);

    auto* view = MapViewReceiver::map;
    // Callers that move several provinces pass false and redraw once themselves. Country 0 is the
    // player, whose gain also changes which cells the map shows.
    if (needsVisualizing && view != nullptr) {
        if (oldOwner != nullptr) view->updateBordersAroundCountry(oldOwner);
        view->updateBordersAroundCountry(newOwner);
        if (newOwner->arId == 0) view->updateHexVisibility(true);
    }
}

void GameHexMap::startRevolutionAgainstColonyInCountry(Country* cnt) {
    if (cnt == nullptr) return;
    // Status and metropolis change together, before the map and the influence plans are refreshed
    // from them.
    cnt->countryStatus = C::STATUS_INDEPENDENT;
    cnt->countryMetro = nullptr;
    if (auto* view = MapViewReceiver::map) {
        if (CellBuilding* city = capitalCityOf(cnt)) view->updateViewOfCity(city);
        view->updateBordersAroundCountry(cnt);
    }
    for (std::size_t p = 0; p < cnt->provsList.size(); ++p)
        updateInfluencingProjectsInProv(cnt->provsList[p]);
    if (shouldInformOfEventwithCountry(cnt)) {
        logNews(tr("Страна ") + cnt->getCapitalCityName() + tr(" перестала быть колонией!"));
    }
}

void GameHexMap::createIndependentCountyFromExistingProv(Province* prov) {
    if (prov == nullptr) return;
    Country* cnt = createNewCountry();
    // The attachment must come before the view update and the news: both reach the capital through
    // the first entry of provsList, and a country without land would be neither drawn nor
    // announced.
    attachProv2AnotherCountry(prov, cnt, true);
    if (auto* view = MapViewReceiver::map) {
        if (CellBuilding* city = capitalCityOf(cnt)) view->updateViewOfCity(city);
    }
    if (shouldInformOfEventwithCountry(cnt)) {
        logNews(tr("Появилась независимая страна: ") + cnt->getCapitalCityName());
    }
}

void GameHexMap::attachCountryAsColony2Metro(Country* targetCountry, Country* metroCountry) {
    if (targetCountry == nullptr || metroCountry == nullptr || !metroCountry->isActive) return;
    // Never a colony of itself or of its own colony: the tribute would run in a circle.
    if (metroCountry == targetCountry || metroCountry->countryMetro == targetCountry) return;
    if (shouldInformOfEventwithCountry(targetCountry)) {
        logNews(tr("Страна ") + targetCountry->getCapitalCityName() + tr(" стала колонией страны ") +
                metroCountry->getCapitalCityName());
    }
    targetCountry->countryStatus = C::STATUS_COLONY;
    targetCountry->countryMetro = metroCountry;
    for (std::size_t p = 0; p < targetCountry->provsList.size(); ++p) {
        Province* prov = targetCountry->provsList[p];
        updateInfluencingProjectsInProv(prov);
        // The metropolis, not the colony, runs this propaganda, in every province capital of the
        // colony.
        if (GameHexCell* capital = capitalCellOf(prov)) planKeepHappyPropaganda(metroCountry, capital);
    }
    if (auto* view = MapViewReceiver::map) {
        if (CellBuilding* city = capitalCityOf(targetCountry)) view->updateViewOfCity(city);
        view->updateBordersAroundCountry(targetCountry);
    }
}

void GameHexMap::attachCountryAsProvince2Metro(Country* targetCountry, Country* metroCountry) {
    if (targetCountry == nullptr || metroCountry == nullptr || !metroCountry->isActive) return;
    if (metroCountry == targetCountry) return;
    // Announced before the provinces move: afterwards the list is empty, and
    // shouldInformOfEventwithCountry returns false for a country without land.
    if (shouldInformOfEventwithCountry(targetCountry)) {
        logNews(tr("Страна ") + targetCountry->getCapitalCityName() + tr(" вошла в состав страны ") +
                metroCountry->getCapitalCityName());
    }
    // A copy, because attachProv2AnotherCountry takes each province out of targetCountry's own
    // list while this loop runs.
    const std::vector<Province*> provs = targetCountry->provsList;
    for (Province* prov : provs) attachProv2AnotherCountry(prov, metroCountry, false);
    // From here on the country can no longer receive provinces or colonies, since the attach
    // methods refuse an inactive one.
    targetCountry->isActive = false;
    // Out of the game, it sees no more: its sight shrinks to what it saw.
    cellsVisibilitiesByCountries.pack(static_cast<std::size_t>(targetCountry->arId));
    forgetExplorationOf(targetCountry);
    clearProjectsOfCountry(targetCountry);
    // Its armies would march on for nobody; they go with the country.
    clearArmiesOfCountry(targetCountry);

    auto* view = MapViewReceiver::map;
    if (view != nullptr) {
        view->updateBordersAroundCountry(metroCountry);
        if (metroCountry->arId == 0) view->updateHexVisibility(true);
    }
    // The player's own country was absorbed. The message needs only the interface and the map
    // change only the view, so each is tested on its own.
    if (targetCountry->arId == 0) {
        if (auto* ui = InterfaceReceiver::ruxInterface) {
            ui->showMessage(
                tr("Вас захватили путём дипломатического влияния. В следующей версии вы сможете "
                   "остаться в игре как лидер восстания. А пока - можете просто понаблюдать"));
        }
        if (view != nullptr) {
            view->showVisibility2Country(nullptr);
            view->updateHexVisibility(true);
        }
    }
}

// Every country rechecks its plans for this one capital, so the cost is countries times provinces
// when a caller loops over a whole country: 10 provinces in a world of 50 countries make 500
// rechecks.
void GameHexMap::updateInfluencingProjectsInProv(Province* prov) {
    GameHexCell* capital = capitalCellOf(prov);
    if (capital == nullptr) return;
    for (std::size_t k = 0; k < countries.size(); ++k) recheckInfluencePlans(countries[k].get(), capital);
}

// News is for the player, so the test is whether country 0 sees the cell of the country's first
// capital. No land, no capital cell, an index out of range or an empty row all count as unseen.
bool GameHexMap::shouldInformOfEventwithCountry(const Country* cnt) const {
    if (cnt == nullptr || cnt->provsList.empty()) return false;
    const GameHexCell* capital = capitalCellOf(cnt->provsList[0]);
    if (capital == nullptr || capital->linearArId < 0 ||
        capital->linearArId >= static_cast<int>(cellsVisibilitiesByCountries.size())) {
        return false;
    }
    const auto& seen = cellsVisibilitiesByCountries[static_cast<std::size_t>(capital->linearArId)];
    return !seen.empty() && seen[0] != 0;
}

// Returns the provinces whose capital cell visCnt sees, in the order of provincesInCountryOrder.
// If capitals is given, it is filled in step, so entry k is the capital cell of result k; it is
// cleared even when the result is empty.
std::vector<Province*> GameHexMap::getListOfVisibleProvs4Country(const Country* visCnt,
                                                                 std::vector<int>* capitals) const {
    std::vector<Province*> res;
    if (capitals != nullptr) capitals->clear();
    if (visCnt == nullptr || visCnt->arId < 0) return res;
    const auto id = static_cast<std::size_t>(visCnt->arId);
    if (id >= cellsVisibilitiesByCountries.countries()) return res;
    // One strip of the country's sight, read over every province of the world.
    const auto seen = cellsVisibilitiesByCountries.ofCountry(id);
    const auto numCells = static_cast<int>(cellsVisibilitiesByCountries.size());
    const ProvincesAtCapitals& all = provincesInCountryOrder(static_cast<std::size_t>(numCells));
    // Every province is written and only the seen ones are kept: the walk has no branch to miss.
    res.resize(all.provs.size());
    // The next slot to fill, never ahead of k, so writes stay in bounds. If A and C are seen but B
    // is not, A goes to slot 0, B to slot 1, and C overwrites B there; kept ends at 2 and the
    // resize cuts off the rest.
    std::size_t kept = 0;
    if (capitals == nullptr) {
        for (std::size_t k = 0; k < all.provs.size(); ++k) {
            res[kept] = all.provs[k];
            kept += seen[all.capitals[k]] != 0 ? 1 : 0;
        }
        res.resize(kept);
        return res;
    }
    // Needs the full length first, because unseen entries are written too before being overwritten
    // or cut off.
    capitals->resize(all.provs.size());
    for (std::size_t k = 0; k < all.provs.size(); ++k) {
        res[kept] = all.provs[k];
        (*capitals)[kept] = all.capitals[k];
        kept += seen[all.capitals[k]] != 0 ? 1 : 0;
    }
    res.resize(kept);
    capitals->resize(kept);
    return res;
}

void GameHexMap::planKeepHappyPropaganda(Country* cnt, GameHexCell* cl) {
    if (cnt != nullptr && cl != nullptr)
        cnt->controller.startPropagandaInCell(cl, C::PROJ_OUTER_POLICY_SPEC_STAYHAPPY);
}

void GameHexMap::recheckInfluencePlans(Country* cnt, GameHexCell* cl) {
    if (cnt != nullptr && cl != nullptr) cnt->controller.checkIfInfluencingProjectPossibleInCell(cl);
}
