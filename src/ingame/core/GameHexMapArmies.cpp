// Armies: creation, routes, lookups, the move's army steps, removal and the capture of cells.
#include "ConstLibrary.h"
#include "Routines.h"
#include "ingame/InterfaceReceiver.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/MapViewReceiver.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <numbers>

namespace {

using C = Rux3Consts;

// Tolerates a null cell and a cell without a landscape, so callers can pass a lookup's result
// straight in; fresh lakes fail even though they are flagged as land.
bool isWalkableLand(const GameHexCell* cl) {
    return cl != nullptr && cl->hexLandScape != nullptr && cl->hexLandScape->isLand &&
           cl->hexLandScape->rux3LandType != C::LAND_FRESHLAKE;
}

// Whether the army stands on a cell of the sight strip.
bool standsInSight(const Army& a, SeenCellsByCountries::Strip seen) {
    // An army without a current cell counts as unseen. The strip is indexed by linearArId and must
    // not be null here; callers test that first.
    const GameHexCell* cl = a.findCurrentLocationCell();
    return cl != nullptr && seen[static_cast<std::size_t>(cl->linearArId)] > 0;
}

}  // namespace

// Adds an army to the end of armies and starts a supply project on the same cell, linking the two
// both ways. Returns null, with nothing created, when the cell is not found, the country id is out
// of range or the country is inactive. The map owns the army; the returned pointer is a plain view
// of it.
Army* GameHexMap::createNewArmy4Player(int countryId, int cx, int cy, double strength) {
    GameHexCell* cl = getCellAt(cx, cy);
    if (cl == nullptr || countryId < 0 || countryId >= static_cast<int>(countries.size())) return nullptr;
    // A country that is out raises nothing.
    if (!countries[static_cast<std::size_t>(countryId)]->isActive) return nullptr;
    armies.push_back(std::make_unique<Army>(strength));
    Army* arm = armies.back().get();
    // Uses the cell's own coordinates rather than cx and cy, because a column outside the grid can
    // still name a cell.
    Project* pr = startProject(cl->coordX, cl->coordY, C::PROJ_ARMY_SUPPLY, 0, countryId, -1);
    arm->associatedProject = pr;
    // Without a project the army is still created, so code that follows associatedProject has to
    // test it, as deactivateArmy does.
    if (pr != nullptr) pr->associatedArmy = arm;
    arm->existansePhase = Army::ARMY_PHASE_PREPARATION;
    arm->percentage2Move2NextCell = 0;
    arm->currentCellIdInRoute = 0;
    arm->isActive = true;
    arm->ownerCountry = countries[static_cast<std::size_t>(countryId)].get();
    // The route starts as the single cell the army stands on, and index 0 names it.
    // directArmy2Cell later cuts the route back to this index plus one.
    arm->movementRoute.assign(1, cl);
    // Done last, because placeOf reads the owner, the active flag and the route set just above.
    if (armyPlacesHeld) {
        // Anything out of step (an army added behind the list's back) leaves the list unused.
        if (armyPlaces.size() + 1 == armies.size() && armies.back().get() == arm) {
            // The new army is already in armies, so the list must be exactly one short: 5 places
            // against 6 armies. Appending then keeps entry k describing armies[k].
            armyPlaces.push_back(placeOf(*arm));
        } else {
            armyPlacesHeld = false;
        }
    }
    return arm;
}

// Snapshots the place of each army for as long as this object lives, entry k for armies[k], so
// that searches need not follow the routes. Code that moves, adds or removes an army meanwhile
// must update the list or drop it. A null map makes the object do nothing.
GameHexMap::ArmyPlacesHeld::ArmyPlacesHeld(GameHexMap* m) : m(m) {
    if (m == nullptr) return;
    m->armyPlaces.clear();
    for (const auto& a : m->armies) m->armyPlaces.push_back(placeOf(*a));
    m->armyPlacesHeld = true;
}

// Ends the use of the list on any way out of the scope, and resets armyStepping so that no index
// is still taken for an army in mid-step.
GameHexMap::ArmyPlacesHeld::~ArmyPlacesHeld() {
    if (m == nullptr) return;
    m->armyPlacesHeld = false;
    m->armyStepping = SIZE_MAX;
    m->armyPlaces.clear();
}

// An army without a cell gets cell id 0, which is also a real cell's id; the last field, placed,
// tells the two apart and must be tested before the id is used.
GameHexMap::ArmyPlace GameHexMap::placeOf(const Army& a) {
    const GameHexCell* at = a.findCurrentLocationCell();
    return {&a, a.ownerCountry, at, at != nullptr ? at->linearArId : 0, a.isActive, at != nullptr};
}

// Null tells the caller to walk the armies themselves. The size test catches armies added or
// removed without the list being told, since searches index both vectors with the same k.
const std::vector<GameHexMap::ArmyPlace>* GameHexMap::heldArmyPlaces() const {
    return armyPlacesHeld && armyPlaces.size() == armies.size() ? &armyPlaces : nullptr;
}

// Searches by pointer rather than by index, so it needs no position from the caller. The result
// points into armyPlaces and is void after that vector next grows or shrinks.
GameHexMap::ArmyPlace* GameHexMap::heldPlaceOf(const Army* arm) {
    if (!armyPlacesHeld) return nullptr;
    for (ArmyPlace& p : armyPlaces) {
        if (p.army == arm) return &p;
    }
    return nullptr;
}

void GameHexMap::applySupply2ArmyFromProject(Army* arm, const Project* pr) {
    if (arm == nullptr || pr == nullptr) return;
    arm->appySupplyMilPower(pr->getTotalGatheredResources());
}

// Replaces the part of the route still ahead of the army. A null target, or one that can't be
// reached, leaves the route ending at the current cell.
void GameHexMap::directArmy2Cell(Army* arm, GameHexCell* cl) {
    if (arm == nullptr || arm->ownerCountry == nullptr) return;
    GameHexCell* here = arm->findCurrentLocationCell();
    if (here == nullptr) return;
    // Keeps the cells already walked and the current one: with index 2, three entries stay. The
    // start is then the last entry, which keeps buildMovementRouteFromTo from adding it twice.
    arm->movementRoute.resize(static_cast<std::size_t>(arm->currentCellIdInRoute) + 1);
    if (cl != nullptr) buildMovementRouteFromTo(here, cl, arm->movementRoute, arm->ownerCountry->arId);
    // The army stays where it stands; its place is read again all the same.
    if (ArmyPlace* p = heldPlaceOf(arm)) *p = placeOf(*arm);
}

// Appends a shortest path from start to end to the route, by a breadth-first walk from the end
// cell. It needs tmpVal to be -1 on the grid's cells at entry and leaves it so. Cells reached as
// neighbours, the start included, must be walkable and seen by country cid; the end cell itself is
// not tested. With no path the route is left unchanged.
void GameHexMap::buildMovementRouteFromTo(GameHexCell* hexStart, GameHexCell* hexEnd,
                                          std::vector<GameHexCell*>& movementRoute, int cid) {
    if (hexStart == nullptr || hexEnd == nullptr) return;
    // Distances from the target over seen land, kept in the cells' scratch values. The walk stops
    // once the start has its distance: every cell nearer the target has its own by then, and the
    // route reads no other.
    std::vector<GameHexCell*> queue;
    hexEnd->tmpVal = 0;
    queue.push_back(hexEnd);
    // When start and end are the same cell the walk is skipped, and the route gets at most that
    // one cell.
    bool reached = hexStart == hexEnd;
    for (std::size_t q = 0; q < queue.size() && !reached; ++q) {
        const GameHexCell* c = queue[q];
        for (GameHexCell* nb : c->neighBours) {
            // Any value but -1 means the cell already has its distance; breadth-first order makes
            // that first distance the smallest.
            if (nb->tmpVal != -1 || !isWalkableLand(nb)) continue;
            const auto& seen = cellsVisibilitiesByCountries[static_cast<std::size_t>(nb->linearArId)];
            if (cid < 0 || cid >= static_cast<int>(seen.size()) || seen[static_cast<std::size_t>(cid)] == 0)
                continue;
            nb->tmpVal = c->tmpVal + 1;
            queue.push_back(nb);
            reached = reached || nb == hexStart;
        }
    }
    // Still -1 here means the walk ran out of cells before it met the start.
    if (hexStart->tmpVal >= 0) {
        GameHexCell* c = hexStart;
        if (movementRoute.empty() || movementRoute.back() != c) movementRoute.push_back(c);
        while (c != hexEnd) {
            GameHexCell* nextCell = nullptr;
            // Steps down the distances: from a start at 3 the route goes through 2 and 1 to the
            // end at 0. Among equally near neighbours the first in the list wins, so the same map
            // gives the same route.
            for (GameHexCell* nb : c->neighBours) {
                if (nb->tmpVal >= 0 && nb->tmpVal == c->tmpVal - 1) {
                    nextCell = nb;
                    break;
                }
            }
            if (nextCell == nullptr) break;
            c = nextCell;
            movementRoute.push_back(c);
        }
    }
    // Each cell given a distance is in the queue, so this restores them all. A leftover value
    // would make the next user of tmpVal take the cell for visited.
    for (GameHexCell* c : queue) c->tmpVal = -1;
}

// True when no active army of any country, the asker's own included, stands on the cell. A null
// cell also gives true, so it has to be ruled out beforehand.
bool GameHexMap::canArmyMove2Cell(const GameHexCell* cl) const {
    return findCountryArmyOnCell(cl, nullptr) == nullptr;
}

// Accepts an order of a single step: the target must be walkable, seen by country cid and adjacent
// to the start. The start is compared by coordinates alone and is not looked up as a cell.
bool GameHexMap::canPlayerSendArmyOrderFromTo(int cid, int x0, int y0, int x1, int y1) const {
    const GameHexCell* to = getCellAt(x1, y1);
    if (to == nullptr || !isWalkableLand(to)) return false;
    const auto& seen = cellsVisibilitiesByCountries[static_cast<std::size_t>(to->linearArId)];
    if (cid < 0 || cid >= static_cast<int>(seen.size()) || seen[static_cast<std::size_t>(cid)] == 0)
        return false;
    // Raw columns: a drawn route does not cross the seam between the last and the first column.
    // Wide sums: a column far outside the grid still names a cell, since columns wrap.
    for (const HexOffset& d : neighCoords[static_cast<std::size_t>(y1 % 2)]) {
        if (x0 == static_cast<long long>(x1) + d.x && y0 == static_cast<long long>(y1) + d.y) return true;
    }
    return false;
}

// Returns the index in the offset table that leads from the first cell to the second, or -1 when
// either is missing or they are not adjacent.
int GameHexMap::getDirectionIdFromCell2Cell(int x0, int y0, int x1, int y1) const {
    const GameHexCell* from = getCellAt(x0, y0);
    const GameHexCell* to = getCellAt(x1, y1);
    if (from == nullptr || to == nullptr) return -1;
    // By the offset table, not the neighbour list: rows 0 and dim_j - 1 leave two out.
    const auto& offsets = neighCoords[static_cast<std::size_t>(from->coordY % 2)];
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        // Going through getCellAt also finds a neighbour across the column seam, which
        // canPlayerSendArmyOrderFromTo refuses.
        if (getCellAt(from->coordX + offsets[k].x, from->coordY + offsets[k].y) == to)
            return static_cast<int>(k);
    }
    return -1;
}

// Each direction number is worth 60 degrees, in radians: number 2 gives 2 * pi / 3, about 2.09.
// Cells that are not adjacent give 0, the same as direction 0; a caller that must tell them apart
// needs getDirectionIdFromCell2Cell.
double GameHexMap::getDirectionFromCell2Cell(int x0, int y0, int x1, int y1) const {
    const int k = getDirectionIdFromCell2Cell(x0, y0, x1, y1);
    return k < 0 ? 0 : k * std::numbers::pi / 3;
}

// Finds the first active army on the cell in the order of armies; a null country accepts any
// owner. It searches the held places when they are usable and otherwise the armies' routes, and
// both ways must give the same army.
Army* GameHexMap::findCountryArmyOnCell(const GameHexCell* cl, const Country* country) const {
    if (cl == nullptr) return nullptr;
    const std::vector<ArmyPlace>* places = heldArmyPlaces();
    if (places == nullptr) return walkArmiesForOneOnCell(cl, country);
    Army* found = nullptr;
    for (std::size_t k = 0; k < places->size(); ++k) {
        const ArmyPlace& p = (*places)[k];
        // The stepping army's entry still describes its place before the step, so its route is
        // read live. Outside a step armyStepping is SIZE_MAX and matches no index.
        const bool standsHere = k == armyStepping
                                    ? armies[k]->isActive && armies[k]->findCurrentLocationCell() == cl
                                    : p.active && p.at == cl;
        if (standsHere && (country == nullptr || p.owner == country)) {
            found = armies[k].get();
            break;
        }
    }
    // With the check switched on, the slower walk is done too and a difference is counted and
    // printed; the result returned is still the one from the list.
    if (checkKeptSearches && found != walkArmiesForOneOnCell(cl, country)) {
        ++keptSearchFaults;
        std::fprintf(stderr, "kept army places differ from the armies' routes at a cell\n");
    }
    return found;
}

// Reads each army's current cell directly, so it needs no held list and serves as the reference
// for the faster search.
Army* GameHexMap::walkArmiesForOneOnCell(const GameHexCell* cl, const Country* country) const {
    for (const auto& a : armies) {
        if (!a->isActive || a->findCurrentLocationCell() != cl) continue;
        if (country == nullptr || a->ownerCountry == country) return a.get();
    }
    return nullptr;
}

// Appends inactive armies as well, unlike loadArmiesOfCountry2Array, and doesn't clear the list
// first.
void GameHexMap::loadArmiesOfPlayer2Array(const Country* cnt, std::vector<Army*>& armiesList) const {
    for (const auto& a : armies) {
        if (a->ownerCountry == cnt) armiesList.push_back(a.get());
    }
}

void GameHexMap::loadArmiesOfCountry2Array(const Country* cnt, std::vector<Army*>& ar) const {
    for (const auto& a : armies) {
        if (a->isActive && a->ownerCountry == cnt) ar.push_back(a.get());
    }
}

// Appends active armies of any other owner that stand on cells the country sees. It reads the
// routes directly, whether or not places are held.
void GameHexMap::loadNearbyEnemyArmies2Array(const Country* cnt, std::vector<Army*>& ar) const {
    if (cnt == nullptr) return;
    // The country's strip, read once for every army.
    const auto seen = sightOf(cnt);
    if (seen == nullptr) return;
    for (const auto& a : armies) {
        if (a->isActive && a->ownerCountry != cnt && standsInSight(*a, seen)) ar.push_back(a.get());
    }
}

void GameHexMap::loadOwnAndNearbyEnemyArmies2Arrays(const Country* cnt, std::vector<Army*>& own,
                                                    std::vector<Army*>& enemies) const {
    // One walk over the armies for both lists, each in the order of the armies.
    const auto seen = cnt != nullptr ? sightOf(cnt) : SeenCellsByCountries::Strip();
    const std::vector<ArmyPlace>* places = heldArmyPlaces();
    if (places == nullptr) {
        walkOwnAndNearbyEnemyArmies(cnt, seen, own, enemies);
        return;
    }
    // The caller's lists may already hold entries; these marks let the check below compare just
    // what this call added.
    const std::size_t ownFrom = own.size();
    const std::size_t enemiesFrom = enemies.size();
    for (std::size_t k = 0; k < places->size(); ++k) {
        const ArmyPlace& p = (*places)[k];
        if (!p.active) continue;
        // Own armies are listed without a look at the sight strip; the strip decides about foreign
        // ones.
        if (p.owner == cnt) {
            own.push_back(armies[k].get());
        } else if (seen != nullptr && p.placed && seen[static_cast<std::size_t>(p.cell)] > 0) {
            enemies.push_back(armies[k].get());
        }
    }
    if (!checkKeptSearches) return;
    std::vector<Army*> ownWalked;
    std::vector<Army*> enemiesWalked;
    walkOwnAndNearbyEnemyArmies(cnt, seen, ownWalked, enemiesWalked);
    if (!std::equal(own.begin() + static_cast<std::ptrdiff_t>(ownFrom), own.end(), ownWalked.begin(),
                    ownWalked.end()) ||
        !std::equal(enemies.begin() + static_cast<std::ptrdiff_t>(enemiesFrom), enemies.end(),
                    enemiesWalked.begin(), enemiesWalked.end())) {
        ++keptSearchFaults;
        std::fprintf(stderr, "kept army places differ from the armies for country %d\n",
                     cnt != nullptr ? cnt->arId : -1);
    }
}

// Fills both lists from the armies themselves; the order of armies is kept because the check
// compares the lists element by element.
void GameHexMap::walkOwnAndNearbyEnemyArmies(const Country* cnt, SeenCellsByCountries::Strip seen,
                                             std::vector<Army*>& own, std::vector<Army*>& enemies) const {
    for (const auto& a : armies) {
        if (!a->isActive) continue;
        if (a->ownerCountry == cnt) {
            own.push_back(a.get());
        } else if (seen != nullptr && standsInSight(*a, seen)) {
            enemies.push_back(a.get());
        }
    }
}

// Closes the army's project, clears its active flag and tells the view. The army stays in armies,
// so a caller that wants it gone must follow with retireArmyAt.
void GameHexMap::deactivateArmy(Army* arm) {
    if (arm == nullptr) return;
    if (arm->associatedProject != nullptr) fixProjectCompletion(arm->associatedProject, false, true);
    arm->isActive = false;
    // Keeps the held entry in step, so that later searches in the same pass no longer find this
    // army.
    if (ArmyPlace* p = heldPlaceOf(arm)) p->active = false;
    if (auto* view = MapViewReceiver::map) view->updateArmyView(arm);
}

// Moves one army out of the active list; k must be a valid index. Later armies shift down by one,
// which is why the callers here walk from the end.
void GameHexMap::retireArmyAt(std::size_t k) {
    if (armyPlacesHeld) {
        // Must be tested before the move below, which leaves armies[k] empty. Erasing the same
        // position in both vectors keeps their indexes aligned.
        if (armyPlaces.size() == armies.size() && armyPlaces[k].army == armies[k].get()) {
            armyPlaces.erase(armyPlaces.begin() + static_cast<std::ptrdiff_t>(k));
        } else {
            armyPlacesHeld = false;
        }
    }
    // Kept alive until the next game: the view may still hold it.
    retiredArmies.push_back(std::move(armies[k]));
    armies.erase(armies.begin() + static_cast<std::ptrdiff_t>(k));
}

// Takes out active and inactive armies alike. Walking from the end means a removal shifts just
// those already visited.
void GameHexMap::clearArmiesOfCountry(const Country* cnt) {
    for (std::size_t k = armies.size(); k-- > 0;) {
        if (armies[k]->ownerCountry != cnt) continue;
        deactivateArmy(armies[k].get());
        retireArmyAt(k);
    }
}

// Steps each active army once in list order and opens a battle for the contacts it then has. An
// army stepped later therefore meets the earlier ones at their new places.
void GameHexMap::stepArmies() {
    // An army moves only in its own step, so its place is listed again right after it; its
    // contacts are found after that.
    const ArmyPlacesHeld places(this);
    // By index with the size read anew, since a step may change the vector and would void an
    // iterator.
    for (std::size_t k = 0; k < armies.size(); ++k) {
        Army* arm = armies[k].get();
        if (!arm->isActive) continue;
        // Set around the step alone, so that a search made from inside it reads this army's live
        // route instead of its old entry.
        armyStepping = k;
        arm->step();
        armyStepping = SIZE_MAX;
        // Confirms that entry k still belongs to this army after the step; if not, the list is
        // dropped and searches fall back to the routes.
        if (armyPlacesHeld && k < armyPlaces.size() && armyPlaces[k].army == arm) {
            armyPlaces[k] = placeOf(*arm);
        } else {
            armyPlacesHeld = false;
        }
        std::vector<Army*> contacts;
        loadBattlingArmies2Array(arm, contacts);
        if (!contacts.empty()) createBattleOfArmies(contacts);
    }
}

void GameHexMap::redrawAllArmies() {
    auto* view = MapViewReceiver::map;
    if (view == nullptr) return;
    for (const auto& a : armies) view->updateArmyView(a.get());
}

// Removes active armies with a strength below 0.5. One still in preparation is spared unless it is
// in battle: at 0.4 it stays while left alone and goes once another army fights it.
void GameHexMap::removeWeakArmies() {
    for (std::size_t k = armies.size(); k-- > 0;) {
        Army* arm = armies[k].get();
        if (!arm->isActive || arm->currentStrength >= 0.5) continue;
        if (arm->existansePhase == Army::ARMY_PHASE_PREPARATION && !isArmyInBattleWithOtherArmies(arm))
            continue;
        deactivateArmy(arm);
        retireArmyAt(k);
    }
}

// An army in an unresolved battle of two or more armies captures nothing; a battle with the army
// as its sole participant doesn't stop it.
void GameHexMap::captureCellsUnderArmies() {
    // By position: armies of a knocked-out country leave the list during the pass.
    for (std::size_t k = 0; k < armies.size(); ++k) {
        Army* arm = armies[k].get();
        if (arm->isActive && !isArmyInBattleWithOtherArmies(arm)) try2CaptureCellsBelowArmy(arm);
    }
}

// Takes the army's cell and the adjacent ones wherever the owner's control is at most 0.01. A
// province capital falls just to an army standing on it, and then the whole province changes hands
// and the call ends. Other cells go one by one to the conqueror's nearest province.
void GameHexMap::try2CaptureCellsBelowArmy(Army* arm) {
    Country* conqueror = arm->ownerCountry;
    GameHexCell* here = arm->findCurrentLocationCell();
    // A beaten or annexed country takes nothing: it must never gain a province again.
    if (conqueror == nullptr || !conqueror->isActive || conqueror->provsList.empty()) return;
    if (here == nullptr || here->ownerProv == nullptr) return;

    // A cell whose owner is missing or lies outside the row counts as zero control and can
    // therefore be taken.
    const auto controlOfOwner = [this](const GameHexCell* cl) {
        const Country* owner = cl->getOwnerCountry();
        const auto& row = cellsMilControlByCountries[static_cast<std::size_t>(cl->linearArId)];
        if (owner == nullptr || owner->arId < 0 || owner->arId >= static_cast<int>(row.size())) return 0.0;
        return row[static_cast<std::size_t>(owner->arId)];
    };
    std::vector<GameHexCell*> candidates;
    // The army's own cell goes first, so that a capital here is dealt with before any neighbour.
    if (here->getOwnerCountry() != conqueror && controlOfOwner(here) <= 0.01) candidates.push_back(here);
    for (GameHexCell* nb : here->neighBours) {
        if (nb->ownerProv == nullptr || nb->getOwnerCountry() == conqueror || controlOfOwner(nb) > 0.01)
            continue;
        const CellBuilding* city = nb->ownerProv->capitalCity;
        // A neighbouring capital is left out, otherwise standing next to it would win the
        // province.
        if (city != nullptr && city->baseCell == nb) continue;
        candidates.push_back(nb);
    }

    for (GameHexCell* cl : candidates) {
        // Read again for each candidate, because attaching an earlier cell may have altered
        // provinces.
        Province* prov = cl->ownerProv;
        if (prov == nullptr) continue;
        if (prov->capitalCity != nullptr && prov->capitalCity->baseCell == cl) {
            // Taken before the province is attached to its new owner, after which it would no
            // longer name the loser.
            Country* loser = prov->ownerCountry;
            attachProv2AnotherCountry(prov, conqueror, true);
            auto* view = MapViewReceiver::map;
            if (conqueror->arId == 0 && view != nullptr) view->updateHexVisibility(true);
            // Losing the last province knocks the country out: its armies go first, then it is
            // marked inactive, which also stops createNewArmy4Player from raising new ones.
            if (loser != nullptr && loser->provsList.empty()) {
                clearArmiesOfCountry(loser);
                loser->isActive = false;
                // Out of the game, it sees no more: its sight shrinks to what it saw.
                cellsVisibilitiesByCountries.pack(static_cast<std::size_t>(loser->arId));
                forgetExplorationOf(loser);
                if (loser->arId == 0) {
                    if (auto* ui = InterfaceReceiver::ruxInterface) {
                        ui->showMessage(
                            ConstLibrary::GetTranslation("Вас захватили! В следующей версии вы сможете "
                                                         "остаться в игре как лидер восстания. "
                                                         "А пока - можете просто понаблюдать"));
                    }
                    if (view != nullptr) {
                        view->showVisibility2Country(nullptr);
                        view->updateHexVisibility(true);
                    }
                }
            }
            return;
        }
        // Null means that none of the conqueror's provinces has a capital with a cell, so the
        // remaining candidates could not be placed either.
        Province* closest = findCountryProvClosest2Cell(conqueror, cl);
        if (closest == nullptr) return;
        attachCell2Province(cl, closest);
        if (auto* view = MapViewReceiver::map) view->updateBordersAroundCell(cl);
    }
}

// Measures from each province's capital, not from its border, and skips provinces without one. On
// a tie the first in provsList wins: distances 4, 2, 2 give the second province.
Province* GameHexMap::findCountryProvClosest2Cell(const Country* cnt, const GameHexCell* cl) const {
    if (cnt == nullptr || cl == nullptr) return nullptr;
    Province* best = nullptr;
    int bestDist = 0;
    for (Province* p : cnt->provsList) {
        if (p->capitalCity == nullptr || p->capitalCity->baseCell == nullptr) continue;
        const GameHexCell* capital = p->capitalCity->baseCell;
        const int d = Routines::findAffinDistance(capital->coordAffinX, capital->coordAffinY, cl->coordAffinX,
                                                  cl->coordAffinY);
        if (best == nullptr || d < bestDist) {
            best = p;
            bestDist = d;
        }
    }
    return best;
}
