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

// The war-only mode: military control is raised in the cities, flows along the cell edges and
// decides who owns each cell.

namespace {

using C = Rux3Consts;

// Land that control can flow into and provinces can take: fresh lakes stay out.
bool isUsableLand(const GameHexCell* cl) {
    return cl->hexLandScape != nullptr && cl->hexLandScape->isLand && cl->hexLandScape->rux3LandType != C::LAND_FRESHLAKE;
}

int distance(const GameHexCell* a, const GameHexCell* b) {
    return Routines::findAffinDistance(a->coordAffinX, a->coordAffinY, b->coordAffinX, b->coordAffinY);
}

// Direction of b as seen from a, on the cells' centres.
double directionFromTo(const GameHexCell* a, const GameHexCell* b) {
    return Routines::calcAngleBetweenPoints(b->coordGeomX, b->coordGeomY, a->coordGeomX, a->coordGeomY);
}

bool belongsTo(const GameHexCell* cl, const Country* cnt) {
    return cl->getOwnerCountry() == cnt;
}

void clearMarks(const std::vector<GameHexCell*>& cells) {
    for (GameHexCell* c : cells) c->tmpVal = -1;
}

}  // namespace

void GameHexMap::growCountriesCompletely() {
    std::vector<GameHexCell*> queue;
    for (const auto& cnt : countries) {
        for (const Province* prov : cnt->provsList) {
            for (GameHexCell* cl : prov->cellsList) {
                if (cl->ownerProv == nullptr) platform::Log::write("ALERT!!! NO OWNER " + cl->toString());
                cl->tmpVal = 1;
                queue.push_back(cl);
            }
        }
    }
    // Breadth first from every country at once; the queue grows while it is walked.
    for (std::size_t k = 0; k < queue.size(); ++k) {
        GameHexCell* q = queue[k];
        if (q->ownerProv == nullptr) continue;
        for (GameHexCell* nb : q->neighBours) {
            if (nb->tmpVal != -1 || !isUsableLand(nb)) continue;
            attachCell2Province(nb, q->ownerProv);
            nb->tmpVal = 1;
            queue.push_back(nb);
        }
    }
    clearMarks(queue);
}

void GameHexMap::testFlowsModel() {
    for (auto& f : interFlows) f->reset();
    for (std::size_t k = 0; k < countries.size(); ++k) applyMilitaryActionOfCountry(countries[k].get());
    raiseGarrisons();
    registerOutflows();
    transferFlows();
    std::vector<int> shades;
    std::vector<GameHexCell*> changed;
    settleOwnership(shades, changed);
    redrawChangedCells(changed);
    showMilitaryShades(shades);
    for (std::size_t k = 0; k < countries.size(); ++k) countries[k]->controller.planNextWar();
    if (auto* view = MapViewReceiver::map) view->updateWarLayer();
}

void GameHexMap::applyMilitaryActionOfCountry(Country* cnt) {
    if (cnt == nullptr) return;
    for (const Province* prov : cnt->provsList) {
        for (const GameHexCell* cl : prov->cellsList) {
            for (InterCellsFlow* f : cl->flows) f->try2SetUpAveraging();
        }
    }

    // Rings around the target land: own cells up to three steps away push toward it.
    std::vector<GameHexCell*> queue;
    for (const CellPlan& plan : cnt->controller.warOrders.conqueringZone.cells) {
        GameHexCell* cl = plan.cell;
        if (cl == nullptr || belongsTo(cl, cnt) || cl->tmpVal != -1) continue;
        cl->tmpVal = 1;
        queue.push_back(cl);
    }
    for (std::size_t k = 0; k < queue.size(); ++k) {
        GameHexCell* q = queue[k];
        const double ring = q->tmpVal;
        for (std::size_t i = 0; i < q->neighBours.size(); ++i) {
            GameHexCell* n = q->neighBours[i];
            InterCellsFlow* f = q->flows[i];
            if (!belongsTo(n, cnt)) continue;
            if (n->tmpVal == -1) {
                if (ring < 4) {
                    n->tmpVal = ring + 1;
                    f->setMovingFlowFromCell(n, cnt);
                    queue.push_back(n);
                }
            } else if (n->tmpVal == ring - 1) {
                f->setMovingFlowFromCell(q, cnt);
            } else if (n->tmpVal == ring) {
                f->setAveragingFlowFromCell(q, cnt);
            } else if (n->tmpVal == ring + 1) {
                f->setMovingFlowFromCell(n, cnt);
            }
        }
    }
    clearMarks(queue);

    // The first registered arrow acts last and wins.
    auto& arrows = cnt->controller.warOrders.arrows;
    for (std::size_t k = arrows.size(); k-- > 0;) {
        createdFlowBetweenPoints(cnt, arrows[k].startCell, arrows[k].endCell);
        arrows[k].expirationPercent -= arrows[k].expirationStep;
        if (arrows[k].expirationPercent <= 0) arrows.erase(arrows.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

bool GameHexMap::createdFlowBetweenPoints(Country* cnt, GameHexCell* cl0, GameHexCell* cl1) {
    if (cnt == nullptr || cl0 == nullptr || cl1 == nullptr) return true;
    for (GameHexCell* nb : cl0->neighBours) createFlowFrom2CellsInCountry(cnt->arId, nb, cl1);
    return true;
}

int GameHexMap::neighbourPosOfDirection(const GameHexCell* cl, int dir) const {
    if (dir < 0 || dir > 5) return -1;
    const auto& offsets = neighCoords[static_cast<std::size_t>(cl->coordY % 2)];
    int pos = 0;
    for (int d = 0; d <= dir; ++d) {
        const int row = cl->coordY + offsets[static_cast<std::size_t>(d)].y;
        const bool present = row >= 0 && row < dim_j;
        if (d == dir) return present ? pos : -1;
        if (present) ++pos;
    }
    return -1;
}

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
                if (nb->tmpVal == 1 || distance(cl0, nb) != t) continue;
                nb->tmpVal = 1;
                candidates.push_back(nb);
                marked.push_back(nb);
            }
        }
        if (candidates.empty()) break;
        const int best = findCellIdWithMinAngDiffComparing2Dir(cl0, candidates, phi);
        const double phiBest = directionFromTo(cl0, candidates[static_cast<std::size_t>(best)]);
        std::erase_if(candidates, [&](const GameHexCell* c) {
            return Routines::angleAbs(directionFromTo(cl0, c) - phiBest) > 0.001;
        });
        for (const GameHexCell* p : front) {
            for (const GameHexCell* c : candidates) {
                const int i = p->getNeighbourIdOfCell(c);
                if (i < 0) continue;
                p->flows[static_cast<std::size_t>(i)]->setMovingFlowFromCell(p, cnt);
                // The three directions that turn back, by direction number: on the first and last
                // rows a list position is not a direction.
                const int dir = directionOfNeighbourPos(p, i);
                for (int back = 2; back <= 4; ++back) {
                    const int pos = neighbourPosOfDirection(p, (dir + back) % 6);
                    if (pos >= 0) p->flows[static_cast<std::size_t>(pos)]->closeMovingFlowFromCell(p, cnt);
                }
            }
        }
        front.swap(candidates);
    }
    clearMarks(marked);
}

int GameHexMap::findCellIdWithMinAngDiffComparing2Dir(const GameHexCell* cl0, const std::vector<GameHexCell*>& nbrs,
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

void GameHexMap::raiseGarrisons() {
    auto* view = MapViewReceiver::map;
    const bool growing = currentTurn % 20 == 0;
    std::vector<GameHexCell*> flooded;
    for (std::size_t k = 0; k < countries.size(); ++k) {
        const auto cid = static_cast<std::size_t>(countries[k]->arId);
        for (const Province* prov : countries[k]->provsList) {
            flooded.clear();
            for (GameHexCell* cl : prov->cellsList) {
                if (cl->building == nullptr || !cl->building->isCity) continue;
                CellBuilding* city = cl->building.get();
                if (growing) {
                    growCity(city);
                    if (view != nullptr) view->updateCityPlank(city);
                }
                cellsMilControlByCountries[static_cast<std::size_t>(cl->linearArId)][cid] += 10.0 * city->cityPopLevel;
                cl->tmpVal = 1;
                flooded.push_back(cl);
            }
            // Every cell linked to a city through the province gets its share once.
            for (std::size_t q = 0; q < flooded.size(); ++q) {
                for (GameHexCell* nb : flooded[q]->neighBours) {
                    if (nb->ownerProv != prov || nb->tmpVal != -1) continue;
                    cellsMilControlByCountries[static_cast<std::size_t>(nb->linearArId)][cid] += 0.5;
                    nb->tmpVal = 1;
                    flooded.push_back(nb);
                }
            }
            clearMarks(flooded);
        }
    }
}

void GameHexMap::registerOutflows() {
    std::array<bool, 6> eligible{};
    for (const GameHexCell* cl : linearCells) {
        const Country* owner = cl->getOwnerCountry();
        if (owner == nullptr) continue;
        const auto cid = static_cast<std::size_t>(owner->arId);
        const double c = cellsMilControlByCountries[static_cast<std::size_t>(cl->linearArId)][cid];
        const std::size_t n = std::min<std::size_t>(cl->flows.size(), eligible.size());
        int count = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const InterCellsFlow* f = cl->flows[i];
            const GameHexCell* nb = f->getCellOtherThan(cl);
            const double x = cellsMilControlByCountries[static_cast<std::size_t>(nb->linearArId)][cid];
            eligible[i] = isUsableLand(nb) && owner->doesCountryPolicyAllowAttack(nb->getOwnerCountry()) &&
                          f->canFlow2Cell(nb, x < c);
            if (eligible[i]) ++count;
        }
        if (count == 0) continue;
        const double s = 1.0 / count;
        for (std::size_t i = 0; i < n; ++i) {
            if (!eligible[i]) continue;
            InterCellsFlow* f = cl->flows[i];
            const GameHexCell* nb = f->getCellOtherThan(cl);
            const double x = cellsMilControlByCountries[static_cast<std::size_t>(nb->linearArId)][cid];
            double amount = 0;
            switch (f->getFlowModeFromCell(cl)) {
                case InterCellsFlow::FLOW_STD:
                    amount = (c * s + x) / (1 + s) - x;
                    break;
                case InterCellsFlow::FLOW_MOVE:
                    amount = c * s;
                    break;
                default:
                    break;
            }
            f->registerFlowFromCell(cl, amount);
        }
    }
}

void GameHexMap::transferFlows() {
    const auto move = [this](const GameHexCell* from, const GameHexCell* to, double& amount) {
        if (amount != 0) {
            if (const Country* owner = from->getOwnerCountry()) {
                const auto cid = static_cast<std::size_t>(owner->arId);
                cellsMilControlByCountries[static_cast<std::size_t>(from->linearArId)][cid] -= amount;
                cellsMilControlByCountries[static_cast<std::size_t>(to->linearArId)][cid] += amount;
            }
        }
        amount = 0;
    };
    for (auto& f : interFlows) {
        move(f->cell0, f->cell1, f->flow01);
        move(f->cell1, f->cell0, f->flow10);
    }
}

int GameHexMap::leaveBiggestValueDecreasedBy2ndInArray(std::vector<double>& ar) {
    int first = -1;
    int second = -1;
    for (std::size_t k = 0; k < ar.size(); ++k) {
        const double v = ar[k];
        if (!(v > 0)) continue;
        if (first < 0 || v > ar[static_cast<std::size_t>(first)]) {
            second = first;
            first = static_cast<int>(k);
        } else if (second < 0 || v >= ar[static_cast<std::size_t>(second)]) {
            second = static_cast<int>(k);
        }
    }
    if (first < 0 || second < 0) return first;
    const double rest = ar[static_cast<std::size_t>(first)] - ar[static_cast<std::size_t>(second)];
    std::fill(ar.begin(), ar.end(), 0.0);
    ar[static_cast<std::size_t>(first)] = rest;
    return first;
}

void GameHexMap::settleOwnership(std::vector<int>& shades, std::vector<GameHexCell*>& changed) {
    auto* view = MapViewReceiver::map;
    auto* ui = InterfaceReceiver::ruxInterface;
    for (GameHexCell* cl : linearCells) {
        auto& row = cellsMilControlByCountries[static_cast<std::size_t>(cl->linearArId)];
        const int top = leaveBiggestValueDecreasedBy2ndInArray(row);
        if (top < 0 || !(row[static_cast<std::size_t>(top)] > 0)) continue;
        shades.push_back(numbers::truncToInt(10 * row[static_cast<std::size_t>(top)]));
        Country* winner = countries[static_cast<std::size_t>(top)].get();
        const Country* oldOwner = cl->getOwnerCountry();
        // A winner left without provinces has nowhere to put the cell.
        if (oldOwner == winner || winner->provsList.empty()) continue;
        attachCell2Province(cl, winner->provsList[0]);
        if (oldOwner != nullptr && cl->building != nullptr && cl->building->isCity) {
            CellBuilding* city = cl->building.get();
            growCity(city, 1, false);
            if (view != nullptr) view->updateCityPlank(city);
            if (ui != nullptr && oldOwner->arId == 0) {
                ui->showMessage(ConstLibrary::GetTranslation("We lost ") + city->cityName + "... :(");
            }
            if (ui != nullptr && winner->arId == 0) {
                ui->showMessage(ConstLibrary::GetTranslation("We captured ") + city->cityName + "!!! :)");
            }
        }
        changed.push_back(cl);
    }
}

void GameHexMap::redrawChangedCells(std::vector<GameHexCell*>& changed) {
    auto* view = MapViewReceiver::map;
    if (view != nullptr) view->updateColorOfCellsBuildings(changed);
    for (GameHexCell* cl : changed) cl->tmpVal = 1;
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

void GameHexMap::showMilitaryShades(std::vector<int>& shades) {
    auto* view = MapViewReceiver::map;
    if (view == nullptr) return;
    std::sort(shades.begin(), shades.end());
    // A cell's shade is its rank among this move's winning rests: 0 for the weakest, 1 from the
    // first of the strongest on, so the view's scale never mirrors the mark.
    const std::size_t strongest =
        shades.empty() ? 0 : static_cast<std::size_t>(std::lower_bound(shades.begin(), shades.end(), shades.back()) -
                                                      shades.begin());
    for (GameHexCell* cl : linearCells) {
        const Country* owner = cl->getOwnerCountry();
        if (owner == nullptr) continue;
        const int v = numbers::truncToInt(
            10 * cellsMilControlByCountries[static_cast<std::size_t>(cl->linearArId)][static_cast<std::size_t>(owner->arId)]);
        double shade = 0;
        if (!shades.empty() && v >= shades.back()) {
            shade = 1;
        } else if (strongest > 0) {
            const auto pos = static_cast<std::size_t>(std::lower_bound(shades.begin(), shades.end(), v) - shades.begin());
            shade = static_cast<double>(pos) / static_cast<double>(strongest);
        }
        view->showCellMilControl(cl, shade);
    }
}

bool GameHexMap::registeredPlayersAttackStrategy(int cid, CellPoint cellStartCoords, CellPoint cellEndCoords) {
    if (cid < 0 || cid >= static_cast<int>(countries.size())) return false;
    GameHexCell* c0 = getCellAt(cellStartCoords.x, cellStartCoords.y);
    GameHexCell* c1 = getCellAt(cellEndCoords.x, cellEndCoords.y);
    if (c0 == nullptr || c1 == nullptr) return false;
    countries[static_cast<std::size_t>(cid)]->controller.registerWarArrow(c0, c1);
    return true;
}

void GameHexMap::setCountryFrontalAttackingRegionWithCell(int cid, double cx, double cy) {
    if (cid < 0 || cid >= static_cast<int>(countries.size())) return;
    const GameHexCell* target = getCellAt(numbers::truncToInt(cx), numbers::truncToInt(cy));
    const Country* owner = target != nullptr ? target->getOwnerCountry() : nullptr;
    if (owner == nullptr) return;
    ZoneOfInterest& zone = countries[static_cast<std::size_t>(cid)]->controller.warOrders.conqueringZone;
    // One pass of marks instead of a search of the zone per cell: a whole country on a large map
    // would otherwise cost the square of its size. The result is that of adding cell by cell.
    std::vector<GameHexCell*> marked;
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
    clearMarks(marked);
}
