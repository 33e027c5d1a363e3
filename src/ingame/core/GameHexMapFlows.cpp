/*
 * Spreads each country's military control over the edges between cells and gives each contested
 * cell to the country with the most left. A move, run by testFlowsModel, resets the edge modes,
 * applies the war orders, raises control in and around cities, computes all flows, transfers them
 * and then settles the owners. These steps share flowCache: cell arrays are indexed by linearArId,
 * and edge f has slot 2f for cell0 to cell1 and 2f + 1 for the way back. Several methods also mark
 * cells in tmpVal, which must be -1 before they start and is put back to -1 at their end.
 */
#include "ConstLibrary.h"
#include "Numbers.h"
#include "Routines.h"
#include "ingame/CellBuilding.h"
#include "ingame/Controller.h"
#include "ingame/InterfaceReceiver.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/MapViewReceiver.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

// The war-only mode: military control is raised in the cities, flows along the cell edges and
// decides who owns each cell.

namespace {

// 1 where a country other than the owner holds control on the cell.
char holdsForeignControl(const GameHexMap::MilControlRows::Row& row, int ownerId) {
    // With ownerId -1, for a cell without an owner, any nonzero entry counts as foreign.
    for (const auto& e : row.entries()) {
        if (e.value != 0 && static_cast<int>(e.country) != ownerId) return 1;
    }
    return 0;
}

using C = Rux3Consts;

// Land that control can flow into and provinces can take: fresh lakes stay out.
bool isUsableLand(const GameHexCell* cl) {
    // The cell must not be null here; one without a landscape is simply not usable.
    return cl->hexLandScape != nullptr && cl->hexLandScape->isLand &&
           cl->hexLandScape->rux3LandType != C::LAND_FRESHLAKE;
}

int distance(const GameHexCell* a, const GameHexCell* b) {
    return Routines::findAffinDistance(a->coordAffinX, a->coordAffinY, b->coordAffinX, b->coordAffinY);
}

// Direction of b as seen from a, on the cells' centres.
double directionFromTo(const GameHexCell* a, const GameHexCell* b) {
    return Routines::calcAngleBetweenPoints(b->coordGeomX(), b->coordGeomY(), a->coordGeomX(), a->coordGeomY());
}

// A null country matches cells without an owner.
bool belongsTo(const GameHexCell* cl, const Country* cnt) {
    return cl->getOwnerCountry() == cnt;
}

// The list must hold each cell that was marked; one left out would look visited to the next walk.
void clearMarks(const std::vector<GameHexCell*>& cells) {
    for (GameHexCell* c : cells) c->tmpVal = -1;
}

}  // namespace

// Spreads the provinces over unclaimed usable land until none can be reached. A free cell joins
// the province of the neighbour that reaches it first, so growth goes in even rings from the
// starting borders.
void GameHexMap::growCountriesCompletely() {
    std::vector<GameHexCell*> queue;
    for (const auto& cnt : countries) {
        for (const Province* prov : cnt->provsList) {
            for (GameHexCell* cl : prov->cellsList) {
                if (cl->ownerProv == nullptr) platform::Log::write("ALERT!!! NO OWNER " + cl->toString());
                // Marking all province cells before the walk starts keeps the growth from taking
                // cells of another country.
                cl->tmpVal = 1;
                queue.push_back(cl);
            }
        }
    }
    // Breadth first from every country at once; the queue grows while it is walked.
    for (std::size_t k = 0; k < queue.size(); ++k) {
        // The pointer is copied out, since adding to the queue below may move its storage.
        GameHexCell* q = queue[k];
        if (q->ownerProv == nullptr) continue;
        for (GameHexCell* nb : q->neighBours) {
            if (nb->tmpVal != -1 || !isUsableLand(nb)) continue;
            // Attached before it is queued, because on its own turn the cell passes on its
            // ownerProv.
            attachCell2Province(nb, q->ownerProv);
            nb->tmpVal = 1;
            queue.push_back(nb);
        }
    }
    clearMarks(queue);
}

// Runs one move of the war-only mode. The order matters: orders need the reset modes, outflows
// need the modes and the raised garrisons, and owners are settled after all transfers are done.
void GameHexMap::testFlowsModel() {
    beginFlowStep(true);
    resetFlowsWithAveraging();
    for (std::size_t k = 0; k < countries.size(); ++k) applyOrdersOfCountry(countries[k].get());
    // Orders change the modes on the edge objects, while registerOutflows reads the copies in the
    // cache. Copying the noted edges is enough, as the others kept their reset mode; an edge noted
    // twice is just copied twice.
    for (int f : flowCache.touched) {
        const InterCellsFlow* e = interFlows[static_cast<std::size_t>(f)].get();
        flowCache.mode[2 * static_cast<std::size_t>(f)] = static_cast<signed char>(e->flowMode01);
        flowCache.mode[2 * static_cast<std::size_t>(f) + 1] = static_cast<signed char>(e->flowMode10);
    }
    raiseGarrisons();
    registerOutflows();
    transferFlows();
    std::vector<int> shades;
    std::vector<GameHexCell*> changed;
    settleOwnership(shades, changed);
    // Names the one turn in which these copies may be reused: a step run in turn 7 stores 8, so a
    // step in any other turn rebuilds them.
    flowCache.validAtTurn = currentTurn + 1;
    flowCache.validForCountries = countries.size();
    redrawChangedCells(changed);
    showMilitaryShades(shades);
    // Planning comes after the settlement, so that it works from the new borders.
    for (std::size_t k = 0; k < countries.size(); ++k) countries[k]->controller.planNextWar();
    if (auto* view = MapViewReceiver::map) view->updateWarLayer();
}

// Prepares the cache at one of three costs. If the last step's copies may be trusted, nothing is
// rebuilt; on the same grid the per-cell copies are read again; on another grid the neighbour and
// edge tables are built as well. Pass false when owners or control may have changed outside the
// flow step.
void GameHexMap::beginFlowStep(bool trustCopies) {
    MilitaryFlowCache& fc = flowCache;
    const std::size_t n = linearCells.size();
    const InterCellsFlow* first = interFlows.empty() ? nullptr : interFlows[0].get();
    // The grid is recognised by its counts of cells and edges and by the address of its first
    // edge.
    const bool sameGrid = fc.cellCount == n && fc.edgeCount == interFlows.size() && fc.firstEdge == first;
    fc.onlyTouchedNeedReset =
        trustCopies && sameGrid && fc.validAtTurn == currentTurn && fc.validForCountries == countries.size();
    if (fc.onlyTouchedNeedReset) return;
    if (!sameGrid) {
        fc.cellCount = n;
        fc.edgeCount = interFlows.size();
        fc.firstEdge = first;
        // Six slots per cell: cell 3 uses slots 18 to 23. Neighbours fill them from the front, so
        // the first -1 ends the cell's list.
        fc.neighbour.assign(n * 6, -1);
        fc.edgeDir.assign(n * 6, -1);
        fc.edgeCell0.resize(interFlows.size());
        fc.edgeCell1.resize(interFlows.size());
        for (std::size_t f = 0; f < interFlows.size(); ++f) {
            fc.edgeCell0[f] = interFlows[f]->cell0->linearArId;
            fc.edgeCell1[f] = interFlows[f]->cell1->linearArId;
        }
        std::vector<int> indexOfEdge;
        for (std::size_t i = 0; i < n; ++i) {
            const GameHexCell* cl = linearCells[i];
            const std::size_t m = std::min<std::size_t>(cl->neighBours.size(), 6);
            for (std::size_t k = 0; k < m; ++k) fc.neighbour[i * 6 + k] = cl->neighBours[k]->linearArId;
        }
        // Each edge is listed by both its cells: find it from its first cell's side.
        for (std::size_t f = 0; f < interFlows.size(); ++f) {
            const InterCellsFlow* e = interFlows[f].get();
            // Gives each cell the slot for flow leaving it: edge 5 is 10 seen from its cell0 and
            // 11 from its cell1. Position k in flows must mean the same neighbour as position k in
            // neighBours.
            for (const GameHexCell* side : {e->cell0, e->cell1}) {
                const auto i = static_cast<std::size_t>(side->linearArId);
                for (std::size_t k = 0; k < side->flows.size() && k < 6; ++k) {
                    if (side->flows[k] == e)
                        fc.edgeDir[i * 6 + k] = static_cast<int>(2 * f + (side == e->cell1 ? 1 : 0));
                }
            }
        }
        // Modes and amounts start as blocked and zero. Later steps write just the slots they use
        // and rely on the rest being so.
        fc.mode.assign(2 * interFlows.size(), static_cast<signed char>(InterCellsFlow::FLOW_BLOCK));
        fc.amount.assign(2 * interFlows.size(), 0.0);
    }
    fc.usable.resize(n);
    fc.owner.resize(n);
    fc.prov.resize(n);
    fc.ownControl.resize(n);
    // The marks are zeroed here, while the other arrays are merely resized, as the loop below
    // fills each of their entries.
    fc.mark.assign(n, 0);
    fc.foreign.resize(n);
    fc.cities.clear();
    for (std::size_t i = 0; i < n; ++i) {
        const GameHexCell* cl = linearCells[i];
        const Country* owner = cl->getOwnerCountry();
        const auto& row = cellsMilControlByCountries[i];
        // An owner whose id has no place in the row is treated like no owner, so the id can be
        // used as an index wherever it is not negative.
        const int id =
            owner != nullptr && owner->arId >= 0 && static_cast<std::size_t>(owner->arId) < row.size()
                ? owner->arId
                : -1;
        fc.usable[i] = isUsableLand(cl) ? 1 : 0;
        fc.owner[i] = id;
        fc.prov[i] = cl->ownerProv;
        // The owner's control is worked on in this flat copy. During the step it runs ahead of the
        // row, which gets it back in settleOwnership or storeOwnControl.
        fc.ownControl[i] = id >= 0 ? row[static_cast<std::size_t>(id)] : 0;
        if (cl->building != nullptr && cl->building->isCity) fc.cities.push_back(static_cast<int>(i));
        fc.foreign[i] = holdsForeignControl(row, id);
    }
    // Stays invalid until testFlowsModel completes its step, so copies left half changed are not
    // trusted later.
    fc.validAtTurn = -1;
    fc.garrisonedValid = false;
}

// Writes the working copies of the owners' control back to the rows, for use when the step isn't
// closed by settleOwnership. The cache must have been filled by beginFlowStep; cells without an
// owner are left alone.
void GameHexMap::storeOwnControl() {
    const MilitaryFlowCache& fc = flowCache;
    for (std::size_t i = 0; i < fc.owner.size(); ++i) {
        if (fc.owner[i] >= 0)
            cellsMilControlByCountries[i][static_cast<std::size_t>(fc.owner[i])] = fc.ownControl[i];
    }
}

// Gives each edge its default mode in both directions: averaging between two cells of one owner,
// blocked otherwise. The mode goes to the edge object and to the cache's copy alike.
void GameHexMap::resetFlowsWithAveraging() {
    // The same as resetting every edge and then averaging every country's own pairs: one
    // country's orders never touch an edge between two cells of another.
    MilitaryFlowCache& fc = flowCache;
    const auto reset = [&](std::size_t f) {
        // The test for a valid owner comes first, so that two cells without an owner, both -1, are
        // blocked rather than averaged.
        const int o0 = fc.owner[static_cast<std::size_t>(fc.edgeCell0[f])];
        const int mode = o0 >= 0 && o0 == fc.owner[static_cast<std::size_t>(fc.edgeCell1[f])]
                             ? InterCellsFlow::FLOW_STD
                             : InterCellsFlow::FLOW_BLOCK;
        interFlows[f]->flowMode01 = mode;
        interFlows[f]->flowMode10 = mode;
        fc.mode[2 * f] = static_cast<signed char>(mode);
        fc.mode[2 * f + 1] = static_cast<signed char>(mode);
    };
    // When the copies are trusted, the edges off their default are those noted by orders or by a
    // change of owner in the last step, so resetting those is enough.
    if (fc.onlyTouchedNeedReset) {
        for (int f : fc.touched) reset(static_cast<std::size_t>(f));
    } else {
        for (std::size_t f = 0; f < interFlows.size(); ++f) reset(f);
    }
    // Cleared after the reset that reads it and before this move's orders are noted.
    fc.touched.clear();
}

// Copies both modes of every edge into the cache, where testFlowsModel copies just the noted ones;
// needed when edges were set without going through noteOrderedEdge.
void GameHexMap::copyEdgeModes() {
    MilitaryFlowCache& fc = flowCache;
    for (std::size_t f = 0; f < interFlows.size(); ++f) {
        fc.mode[2 * f] = static_cast<signed char>(interFlows[f]->flowMode01);
        fc.mode[2 * f + 1] = static_cast<signed char>(interFlows[f]->flowMode10);
    }
}

// Records the edge at position pos of the cell's neighbour list, so that its mode is copied this
// move and reset in the next.
void GameHexMap::noteOrderedEdge(const GameHexCell* cl, std::size_t pos) {
    MilitaryFlowCache& fc = flowCache;
    // Without tables for this grid the position can't be turned into an edge, and nothing is
    // noted.
    if (fc.cellCount != linearCells.size() || pos >= 6) return;
    const int dir = fc.edgeDir[static_cast<std::size_t>(cl->linearArId) * 6 + pos];
    // Halving a direction slot gives the edge: 10 and 11 both give 5.
    if (dir >= 0) fc.touched.push_back(dir / 2);
}

// Sets averaging on the edges of one country's cells and then applies its orders. testFlowsModel
// calls applyOrdersOfCountry directly, because its reset has already set averaging for all
// countries.
void GameHexMap::applyMilitaryActionOfCountry(Country* cnt) {
    if (cnt == nullptr) return;
    for (const Province* prov : cnt->provsList) {
        for (const GameHexCell* cl : prov->cellsList) {
            for (InterCellsFlow* f : cl->flows) f->try2SetUpAveraging();
        }
    }
    applyOrdersOfCountry(cnt);
}

// Turns a country's war orders into edge modes. The conquering zone is handled first and the
// arrows after it, so an arrow overrides the zone where both touch an edge.
void GameHexMap::applyOrdersOfCountry(Country* cnt) {
    if (cnt == nullptr) return;
    // Rings around the target land: own cells up to three steps away push toward it.
    std::vector<GameHexCell*> queue;
    for (const CellPlan& plan : cnt->controller.warOrders.conqueringZone.cells) {
        GameHexCell* cl = plan.cell;
        // Target cells the country already owns are passed over, and the mark keeps a cell listed
        // twice from being queued twice.
        if (cl == nullptr || belongsTo(cl, cnt) || cl->tmpVal != -1) continue;
        cl->tmpVal = 1;
        queue.push_back(cl);
    }
    for (std::size_t k = 0; k < queue.size(); ++k) {
        GameHexCell* q = queue[k];
        // Target cells are ring 1, so the country's own cells get rings 2, 3 and 4.
        const double ring = q->tmpVal;
        for (std::size_t i = 0; i < q->neighBours.size(); ++i) {
            GameHexCell* n = q->neighBours[i];
            InterCellsFlow* f = q->flows[i];
            if (!belongsTo(n, cnt)) continue;
            // A newly met cell gets the next ring and a flow toward the cell it was reached from.
            // From ring 4 on nothing new is added, which ends the walk.
            if (n->tmpVal == -1) {
                if (ring < 4) {
                    n->tmpVal = ring + 1;
                    f->setMovingFlowFromCell(n, cnt);
                    noteOrderedEdge(q, i);
                    queue.push_back(n);
                }
                continue;
            }
            // For cells already ringed the flow runs toward the lower number: a cell in ring 3
            // moves into ring 2, and two cells in the same ring average.
            if (n->tmpVal == ring - 1) {
                f->setMovingFlowFromCell(q, cnt);
            } else if (n->tmpVal == ring) {
                f->setAveragingFlowFromCell(q, cnt);
            } else if (n->tmpVal == ring + 1) {
                f->setMovingFlowFromCell(n, cnt);
            }
            noteOrderedEdge(q, i);
        }
    }
    clearMarks(queue);

    // The first registered arrow acts last and wins.
    auto& arrows = cnt->controller.warOrders.arrows;
    // Walking from the end also makes the erase below harmless to the arrows still to come.
    for (std::size_t k = arrows.size(); k-- > 0;) {
        createdFlowBetweenPoints(cnt, arrows[k].startCell, arrows[k].endCell);
        // Aged after it has acted, so an arrow at 30 with a step of 10 acts in this move and two
        // more and is erased once it reaches 0.
        arrows[k].expirationPercent -= arrows[k].expirationStep;
        if (arrows[k].expirationPercent <= 0) arrows.erase(arrows.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

// Starts a flow from each neighbour of the first cell rather than from the cell itself, which
// makes a broad front. The result is true in all cases, null arguments included, so it says
// nothing about success.
bool GameHexMap::createdFlowBetweenPoints(Country* cnt, GameHexCell* cl0, GameHexCell* cl1) {
    if (cnt == nullptr || cl0 == nullptr || cl1 == nullptr) return true;
    for (GameHexCell* nb : cl0->neighBours) createFlowFrom2CellsInCountry(cnt->arId, nb, cl1);
    return true;
}

// Turns a direction number, 0 to 5, into a position in the cell's neighbour list, or -1 when that
// neighbour is off the grid. If directions 1 and 2 fall outside, direction 4 is at position 2,
// after 0 and 3.
int GameHexMap::neighbourPosOfDirection(const GameHexCell* cl, int dir) const {
    if (dir < 0 || dir > 5) return -1;
    const auto& offsets = neighCoords[static_cast<std::size_t>(cl->coordY % 2)];
    int pos = 0;
    for (int d = 0; d <= dir; ++d) {
        const int row = cl->coordY + offsets[static_cast<std::size_t>(d)].y;
        // Just the row is tested, since columns wrap around and a neighbour can't be missing
        // sideways.
        const bool present = row >= 0 && row < dim_j;
        if (d == dir) return present ? pos : -1;
        if (present) ++pos;
    }
    return -1;
}

// The inverse of neighbourPosOfDirection: it counts present neighbours until it reaches pos. With
// directions 1 and 2 off the grid, position 2 is direction 4. A position past the end gives -1.
int GameHexMap::directionOfNeighbourPos(const GameHexCell* cl, int pos) const {
    const auto& offsets = neighCoords[static_cast<std::size_t>(cl->coordY % 2)];
    int seen = 0;
    for (int d = 0; d < 6; ++d) {
        const int row = cl->coordY + offsets[static_cast<std::size_t>(d)].y;
        if (row < 0 || row >= dim_j) continue;
        if (seen == pos) return d;
        ++seen;
    }
    return -1;
}

// Lays a line of moving flows from cl0 toward cl1, one ring of distance at a time. In each ring it
// keeps the cells that lie best in the direction of cl1 as seen from cl0, so the line stays
// straight instead of drifting. With both cells the same the distance is 0 and nothing is set.
void GameHexMap::createFlowFrom2CellsInCountry(int cid, GameHexCell* cl0, GameHexCell* cl1) {
    if (cid < 0 || cid >= static_cast<int>(countries.size()) || cl0 == nullptr || cl1 == nullptr) return;
    const Country* cnt = countries[static_cast<std::size_t>(cid)].get();
    const double phi = directionFromTo(cl0, cl1);
    const int d = distance(cl0, cl1);

    std::vector<GameHexCell*> marked{cl0};
    std::vector<GameHexCell*> front{cl0};
    std::vector<GameHexCell*> candidates;
    cl0->tmpVal = 0;
    for (int t = 1; t <= d; ++t) {
        candidates.clear();
        for (const GameHexCell* p : front) {
            for (GameHexCell* nb : p->neighBours) {
                // The mark keeps a cell reached from two front cells from being listed twice; the
                // distance test keeps the search in ring t and out of cl0, which is at 0.
                if (nb->tmpVal == 1 || distance(cl0, nb) != t) continue;
                nb->tmpVal = 1;
                candidates.push_back(nb);
                marked.push_back(nb);
            }
        }
        // An empty list would give -1 as the best index below, so the line ends here.
        if (candidates.empty()) break;
        const int best = findCellIdWithMinAngDiffComparing2Dir(cl0, candidates, phi);
        const double phiBest = directionFromTo(cl0, candidates[static_cast<std::size_t>(best)]);
        // Keeps the best cell and those in the same direction within 0.001. Comparing with the
        // best cell's own direction, not with phi, ensures that the best one stays.
        std::erase_if(candidates, [&](const GameHexCell* c) {
            return Routines::angleAbs(directionFromTo(cl0, c) - phiBest) > 0.001;
        });
        for (const GameHexCell* p : front) {
            for (const GameHexCell* c : candidates) {
                const int i = p->getNeighbourIdOfCell(c);
                // A front cell need not touch each of the kept cells.
                if (i < 0) continue;
                p->flows[static_cast<std::size_t>(i)]->setMovingFlowFromCell(p, cnt);
                noteOrderedEdge(p, static_cast<std::size_t>(i));
                // The three directions that turn back, by direction number: on the first and last
                // rows a list position is not a direction.
                const int dir = directionOfNeighbourPos(p, i);
                // Closes this cell's outflow on the opposite side, so control doesn't leak back.
                // For direction 1 these are 3, 4 and 5; for direction 4 the remainder wraps them
                // to 0, 1 and 2.
                for (int back = 2; back <= 4; ++back) {
                    const int pos = neighbourPosOfDirection(p, (dir + back) % 6);
                    if (pos < 0) continue;
                    p->flows[static_cast<std::size_t>(pos)]->closeMovingFlowFromCell(p, cnt);
                    noteOrderedEdge(p, static_cast<std::size_t>(pos));
                }
            }
        }
        // The kept cells become the front from which the next ring is searched.
        front.swap(candidates);
    }
    clearMarks(marked);
}

// Returns an index into nbrs, or -1 for an empty list; of equal differences the first wins.
int GameHexMap::findCellIdWithMinAngDiffComparing2Dir(const GameHexCell* cl0,
                                                      const std::vector<GameHexCell*>& nbrs,
                                                      double phi0) const {
    int best = -1;
    double bestDiff = 0;
    for (std::size_t k = 0; k < nbrs.size(); ++k) {
        const double diff = Routines::angleAbs(directionFromTo(cl0, nbrs[k]) - phi0);
        if (best < 0 || diff < bestDiff) {
            best = static_cast<int>(k);
            bestDiff = diff;
        }
    }
    return best;
}

// Adds this move's control: 10 per population level on a city's cell, and 0.5 on each other cell
// reached from a city inside its own province. On every twentieth turn the cities grow first, so
// the level used is the one after growth.
void GameHexMap::raiseGarrisons() {
    MilitaryFlowCache& fc = flowCache;
    if (currentTurn % 20 == 0) {
        // Growth walks the cities as the countries list them, for the view's sake.
        auto* view = MapViewReceiver::map;
        for (const Country* cnt : countriesWithLand()) {
            for (const Province* prov : cnt->provsList) {
                for (GameHexCell* cl : prov->cellsList) {
                    if (cl->building == nullptr || !cl->building->isCity) continue;
                    growCity(cl->building.get());
                    if (view != nullptr) view->updateCityPlank(cl->building.get());
                }
            }
        }
    }
    // Every entry gains once per move, so one walk from all cities at once gives what a walk
    // province by province gives: provinces do not overlap and a flood stays in its province.
    const auto add = [&](std::size_t i, double v) {
        // A cell without an owner has no entry to raise.
        const int cid = fc.owner[i];
        if (cid >= 0) fc.ownControl[i] += v;
    };
    for (int c : fc.cities) {
        const auto i = static_cast<std::size_t>(c);
        const CellBuilding* city = linearCells[i]->building.get();
        if (fc.prov[i] == nullptr || city == nullptr) continue;
        // A city of level 3 adds 30 to its cell.
        add(i, 10.0 * city->cityPopLevel);
    }
    // Which cells a city reaches changes only when a cell changes hands.
    if (fc.garrisonedValid) {
        // The list from the last flood still holds, so its cells gain the same 0.5 without a new
        // walk.
        for (int c : fc.garrisoned) add(static_cast<std::size_t>(c), 0.5);
        return;
    }
    std::vector<int>& flooded = fc.garrisoned;
    flooded.clear();
    for (int c : fc.cities) {
        const auto i = static_cast<std::size_t>(c);
        if (fc.prov[i] == nullptr || linearCells[i]->building == nullptr) continue;
        // Marking the cities as seeds keeps them from getting the 0.5 as well, and a cell reached
        // from two cities still gains once.
        fc.mark[i] = 1;
        flooded.push_back(c);
    }
    const std::size_t numCities = flooded.size();
    for (std::size_t q = 0; q < flooded.size(); ++q) {
        // Copied by value, because the push_back below may move the vector's storage.
        const auto i = static_cast<std::size_t>(flooded[q]);
        const Province* prov = fc.prov[i];
        if (prov == nullptr) continue;
        for (std::size_t d = 0; d < 6; ++d) {
            const int nb = fc.neighbour[i * 6 + d];
            if (nb < 0) break;
            const auto j = static_cast<std::size_t>(nb);
            // Cells of another province stop the flood, so a part of a province cut off from its
            // cities gains nothing.
            if (fc.prov[j] != prov || fc.mark[j] != 0) continue;
            add(j, 0.5);
            fc.mark[j] = 1;
            flooded.push_back(nb);
        }
    }
    // Must run before the erase below, while the cities are still in the list, or their marks
    // would stay set.
    for (int i : flooded) fc.mark[static_cast<std::size_t>(i)] = 0;
    // Drops the city seeds at the front: with 2 cities and 7 reached cells, the 7 remain for the
    // moves that reuse the list.
    flooded.erase(flooded.begin(), flooded.begin() + static_cast<std::ptrdiff_t>(numCities));
    fc.garrisonedValid = true;
}

// Computes what each owned cell sends to its neighbours and stores it in amount without moving
// anything. All amounts thus come from the same state, and the order of the cells has no effect.
void GameHexMap::registerOutflows() {
    MilitaryFlowCache& fc = flowCache;
    std::array<double, 6> xs{};
    std::array<int, 6> modes{};
    for (std::size_t i = 0; i < linearCells.size(); ++i) {
        const int cid = fc.owner[i];
        if (cid < 0) continue;
        const Country* owner = countries[static_cast<std::size_t>(cid)].get();
        const double c = fc.ownControl[i];
        // The first pass counts the neighbours that will receive, since each share depends on that
        // number; the second computes the amounts.
        int count = 0;
        modes.fill(InterCellsFlow::FLOW_BLOCK);
        for (std::size_t k = 0; k < 6; ++k) {
            const int nb = fc.neighbour[i * 6 + k];
            if (nb < 0) break;
            const auto j = static_cast<std::size_t>(nb);
            if (fc.usable[j] == 0) continue;
            // The mode from this cell is the one toward the neighbour; only averaging asks how
            // much of the owner's control the neighbour holds.
            const int mode = fc.mode[static_cast<std::size_t>(fc.edgeDir[i * 6 + k])];
            if (mode != InterCellsFlow::FLOW_STD && mode != InterCellsFlow::FLOW_MOVE) continue;
            // The policy is asked before control crosses into another country's or unowned land.
            const int nbOwner = fc.owner[j];
            if (nbOwner != cid &&
                !owner->doesCountryPolicyAllowAttack(
                    nbOwner >= 0 ? countries[static_cast<std::size_t>(nbOwner)].get() : nullptr)) {
                continue;
            }
            double x = 0;
            if (mode == InterCellsFlow::FLOW_STD) {
                x = nbOwner == cid
                        ? fc.ownControl[j]
                        : std::as_const(cellsMilControlByCountries)[j][static_cast<std::size_t>(cid)];
                // Averaging runs downhill: a neighbour with as much control or more gets nothing
                // and isn't counted. The negated form also refuses values that can't be compared.
                if (!(x < c)) continue;
            }
            modes[k] = mode;
            xs[k] = x;
            ++count;
        }
        // Amounts not written stay zero, as transferFlows clears each one after use.
        if (count == 0) continue;
        const double s = 1.0 / count;
        for (std::size_t k = 0; k < 6; ++k) {
            if (modes[k] == InterCellsFlow::FLOW_BLOCK) continue;
            // A moving edge takes an equal share; an averaging one takes that share evened out
            // with what the neighbour holds. With 12 on the cell and 3 receivers the share is 4; a
            // neighbour holding 4 gets (4 + 4) / (1 + 1/3) - 4 = 2. Neither exceeds the share, so
            // while no neighbour holds a negative value the cell can't send more than it has.
            fc.amount[static_cast<std::size_t>(fc.edgeDir[i * 6 + k])] =
                modes[k] == InterCellsFlow::FLOW_STD ? (c * s + xs[k]) / (1 + s) - xs[k] : c * s;
        }
    }
}

// Applies the stored amounts, both ways over each edge. Control leaves the sender's own figure and
// arrives in the same country's figure on the receiving cell.
void GameHexMap::transferFlows() {
    MilitaryFlowCache& fc = flowCache;
    const auto move = [&](int from, int to, double& amount) {
        if (amount != 0) {
            const int cid = fc.owner[static_cast<std::size_t>(from)];
            if (cid >= 0) {
                fc.ownControl[static_cast<std::size_t>(from)] -= amount;
                if (fc.owner[static_cast<std::size_t>(to)] == cid) {
                    fc.ownControl[static_cast<std::size_t>(to)] += amount;
                } else {
                    // Control that crosses a border stays in the sender's own entry.
                    cellsMilControlByCountries[static_cast<std::size_t>(to)][static_cast<std::size_t>(cid)] +=
                        amount;
                    // Tells settleOwnership that this cell is contested and must be decided.
                    fc.foreign[static_cast<std::size_t>(to)] = 1;
                }
            }
        }
        // Cleared even when nothing was moved, because registerOutflows doesn't write zeros for
        // edges without a flow.
        amount = 0;
    };
    for (std::size_t f = 0; f < interFlows.size(); ++f) {
        move(fc.edgeCell0[f], fc.edgeCell1[f], fc.amount[2 * f]);
        move(fc.edgeCell1[f], fc.edgeCell0[f], fc.amount[2 * f + 1]);
    }
}

// Decides a contested cell: the strongest country keeps its lead over the second and all others
// lose what they hold. With 9, 5 and 3 the first keeps 4. Returns the winner's country id, or -1
// when no value is positive. A single positive value leaves the row as it is.
int GameHexMap::leaveBiggestValueDecreasedBy2ndInArray(MilControlRows::Row& row) {
    // Over the held entries in country order: the countries without one hold zero, never counted.
    const auto ar = row.entries();
    // Positions among the held entries, not country ids; the id is read from the entry at the end.
    int first = -1;
    int second = -1;
    for (std::size_t k = 0; k < ar.size(); ++k) {
        const double v = ar[k].value;
        if (!(v > 0)) continue;
        // A strict comparison, so of two equal leaders the earlier country is returned.
        if (first < 0 || v > ar[static_cast<std::size_t>(first)].value) {
            second = first;
            first = static_cast<int>(k);
        } else if (second < 0 || v >= ar[static_cast<std::size_t>(second)].value) {
            second = static_cast<int>(k);
        }
    }
    if (first < 0) return -1;
    const std::size_t top = ar[static_cast<std::size_t>(first)].country;
    if (second < 0) return static_cast<int>(top);
    const double rest =
        ar[static_cast<std::size_t>(first)].value - ar[static_cast<std::size_t>(second)].value;
    // Every other country back to zero: their entries go.
    row.clear();
    // A tie such as 5 and 5 leaves the row empty; the caller sees a top country with zero control
    // and changes no owner.
    if (rest != 0) row[top] = rest;
    return static_cast<int>(top);
}

// Writes the working control back to the rows, resolves the contested cells and hands won cells to
// their new owners. Along the way it collects the shade values and the changed cells for the view,
// and keeps the cache true so that the next move can reuse it.
void GameHexMap::settleOwnership(std::vector<int>& shades, std::vector<GameHexCell*>& changed) {
    MilitaryFlowCache& fc = flowCache;
    auto* view = MapViewReceiver::map;
    auto* ui = InterfaceReceiver::ruxInterface;
    for (std::size_t i = 0; i < linearCells.size(); ++i) {
        auto& row = cellsMilControlByCountries[i];
        const int ownerId = fc.owner[i];
        // The row must hold the owner's current figure before the countries on the cell are
        // compared.
        if (ownerId >= 0) row[static_cast<std::size_t>(ownerId)] = fc.ownControl[i];
        if (fc.foreign[i] == 0) {
            // Only the owner holds control here: a lone value, left as it is.
            if (ownerId >= 0 && fc.ownControl[i] > 0)
                shades.push_back(numbers::truncToInt(10 * fc.ownControl[i]));
            continue;
        }
        GameHexCell* cl = linearCells[i];
        const int top = leaveBiggestValueDecreasedBy2ndInArray(row);
        const double topControl = top >= 0 ? std::as_const(row)[static_cast<std::size_t>(top)] : 0;
        // Zero after a tie means nobody wins: the cell keeps its owner, with no control left on
        // it.
        if (top >= 0 && topControl > 0) {
            shades.push_back(numbers::truncToInt(10 * topControl));
            Country* winner = countries[static_cast<std::size_t>(top)].get();
            const Country* oldOwner = cl->getOwnerCountry();
            // A winner left without provinces has nowhere to put the cell.
            if (oldOwner != winner && !winner->provsList.empty()) {
                attachCell2Province(cl, winner->provsList[0]);
                // The cell has changed province, so the kept list of cells reached from cities no
                // longer fits.
                fc.garrisonedValid = false;
                // An edge's default mode depends on the owners of both its cells, so the edges
                // around this one must be reset in the next move.
                for (std::size_t k = 0; k < 6; ++k) {
                    const int dir = fc.edgeDir[i * 6 + k];
                    if (dir >= 0) fc.touched.push_back(dir / 2);
                }
                // The cache follows the new owner at once; the lines at the end of the loop read
                // the control under this id.
                fc.owner[i] = top;
                fc.prov[i] = cl->ownerProv;
                if (oldOwner != nullptr && cl->building != nullptr && cl->building->isCity) {
                    CellBuilding* city = cl->building.get();
                    growCity(city, 1, false);
                    if (view != nullptr) view->updateCityPlank(city);
                    if (ui != nullptr && oldOwner->arId == 0) {
                        ui->showMessage(ConstLibrary::GetTranslation("We lost ") + city->cityName + "... :(");
                    }
                    if (ui != nullptr && winner->arId == 0) {
                        ui->showMessage(ConstLibrary::GetTranslation("We captured ") + city->cityName +
                                        "!!! :)");
                    }
                }
                changed.push_back(cl);
            }
        }
        // Read again after the decision, as the subtraction has changed the figures even where the
        // owner stayed.
        const int now = fc.owner[i];
        fc.ownControl[i] = now >= 0 ? std::as_const(row)[static_cast<std::size_t>(now)] : 0;
        fc.foreign[i] = holdsForeignControl(row, now);
    }
}

// Redraws the buildings of the changed cells, then the borders of these cells and their
// neighbours, whose edges look different too. The neighbours are added to the caller's vector.
void GameHexMap::redrawChangedCells(std::vector<GameHexCell*>& changed) {
    auto* view = MapViewReceiver::map;
    if (view != nullptr) view->updateColorOfCellsBuildings(changed);
    for (GameHexCell* cl : changed) cl->tmpVal = 1;
    // The count is fixed before the vector grows, so one ring is added and not the neighbours of
    // neighbours.
    const std::size_t n = changed.size();
    for (std::size_t k = 0; k < n; ++k) {
        for (GameHexCell* nb : changed[k]->neighBours) {
            if (nb->tmpVal != -1) continue;
            nb->tmpVal = 1;
            changed.push_back(nb);
        }
    }
    if (view != nullptr) view->updateBordersOfCells(changed);
    clearMarks(changed);
}

// Sorts the values collected by settleOwnership and gives each owned cell a shade by rank. With
// 10, 20, 20, 40 the strongest sits at position 3, so a cell at 20 gets 1/3 and one at 40 gets 1.
void GameHexMap::showMilitaryShades(std::vector<int>& shades) {
    const MilitaryFlowCache& fc = flowCache;
    auto* view = MapViewReceiver::map;
    if (view == nullptr) return;
    std::sort(shades.begin(), shades.end());
    // A cell's shade is its rank among this move's winning rests: 0 for the weakest, 1 for the
    // strongest, so the view's scale never mirrors the mark.
    const std::size_t strongest =
        shades.empty() ? 0
                       : static_cast<std::size_t>(
                             std::lower_bound(shades.begin(), shades.end(), shades.back()) - shades.begin());
    for (std::size_t i = 0; i < linearCells.size(); ++i) {
        if (fc.owner[i] < 0) continue;
        // Cut to whole tenths exactly as settleOwnership does, or the value would not meet its
        // equals in the sorted list.
        const int v = numbers::truncToInt(10 * fc.ownControl[i]);
        double shade = 0;
        // Also covers the case where all values are equal: strongest is then 0, and this branch
        // avoids a division by it.
        if (!shades.empty() && v >= shades.back()) {
            shade = 1;
        } else if (strongest > 0) {
            const auto pos =
                static_cast<std::size_t>(std::lower_bound(shades.begin(), shades.end(), v) - shades.begin());
            shade = static_cast<double>(pos) / static_cast<double>(strongest);
        }
        view->showCellMilControl(linearCells[i], shade);
    }
}

// Stores an attack arrow with the country's controller; it sets no flow itself, that happens when
// applyOrdersOfCountry next runs. False means a bad country id or a point without a cell.
bool GameHexMap::registeredPlayersAttackStrategy(int cid, CellPoint cellStartCoords,
                                                 CellPoint cellEndCoords) {
    if (cid < 0 || cid >= static_cast<int>(countries.size())) return false;
    GameHexCell* c0 = getCellAt(cellStartCoords.x, cellStartCoords.y);
    GameHexCell* c1 = getCellAt(cellEndCoords.x, cellEndCoords.y);
    if (c0 == nullptr || c1 == nullptr) return false;
    countries[static_cast<std::size_t>(cid)]->controller.registerWarArrow(c0, c1);
    return true;
}

// Adds all cells of the country that owns the given cell to the attacker's conquering zone, next
// to those already there. A point without a cell or an owner changes nothing. Cells that the
// attacker owns are not kept out here; applyOrdersOfCountry skips them.
void GameHexMap::setCountryFrontalAttackingRegionWithCell(int cid, double cx, double cy) {
    if (cid < 0 || cid >= static_cast<int>(countries.size())) return;
    const GameHexCell* target = getCellAt(numbers::truncToInt(cx), numbers::truncToInt(cy));
    const Country* owner = target != nullptr ? target->getOwnerCountry() : nullptr;
    if (owner == nullptr) return;
    ZoneOfInterest& zone = countries[static_cast<std::size_t>(cid)]->controller.warOrders.conqueringZone;
    // One pass of marks instead of a search of the zone per cell: a whole country on a large map
    // would otherwise cost the square of its size. The result is that of adding cell by cell.
    std::vector<GameHexCell*> marked;
    // Cells already in the zone are marked first, so the loop below doesn't list them a second
    // time.
    for (const CellPlan& plan : zone.cells) {
        if (plan.cell == nullptr || plan.cell->tmpVal != -1) continue;
        plan.cell->tmpVal = 1;
        marked.push_back(plan.cell);
    }
    for (const Province* prov : owner->provsList) {
        for (GameHexCell* cl : prov->cellsList) {
            if (cl->tmpVal != -1) continue;
            zone.cells.emplace_back(cl);
            cl->tmpVal = 1;
            marked.push_back(cl);
        }
    }
    // The marks must be gone before applyOrdersOfCountry runs, as it takes a marked target for one
    // already queued.
    clearMarks(marked);
}
