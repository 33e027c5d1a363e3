#include "../ModelWorld.h"
#include "GameHexMapFlowsPeer.h"
#include "GameInvariants.h"
#include "MyPool.h"
#include "ingame/CellBuilding.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using C = Rux3Consts;

struct ModeFlag {
    explicit ModeFlag(bool experimental) {
        GameHexMap::experimentalModeSource = [experimental] { return experimental; };
    }
    ~ModeFlag() { GameHexMap::experimentalModeSource = nullptr; }
};

// A generated world with the player and `rivals` countries seated as a session seats them.
struct Session {
    MyPool pool;
    GeneratedHexMap gen{0, 0};
    std::unique_ptr<GameHexMap> model;

    Session(int side, int rivals, std::int32_t seed) {
        platform::Random::seed(static_cast<std::uint64_t>(seed));
        gen.setMapSides(side, side);
        model = std::make_unique<GameHexMap>(&gen);
        for (int attempt = 0; attempt < 5; ++attempt) {
            gen.setSeedForTests(seed + attempt);
            gen.regenerateMap(C::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
            if (model->initGame(rivals)) return;
        }
    }
};

const Country* ownerOf(const GameHexCell* c) {
    return c->getOwnerCountry();
}

// The player's war: mark a neighbour as the target and keep drawing arrows into foreign land.
struct ScriptedPlayer {
    GameHexMap& m;

    GameHexCell* foreignBorderCell() const {
        const Country* player = m.countries[0].get();
        for (const Province* p : player->provsList) {
            for (const GameHexCell* c : p->cellsList) {
                for (GameHexCell* nb : c->neighBours) {
                    if (ownerOf(nb) != nullptr && ownerOf(nb) != player) return nb;
                }
            }
        }
        return nullptr;
    }
    void act(int move) {
        GameHexCell* target = foreignBorderCell();
        if (target == nullptr) return;
        if (move % 100 == 1) m.setCountryFrontalAttackingRegionWithCell(0, target->coordX, target->coordY);
        if (move % 7 == 1) {
            for (GameHexCell* nb : target->neighBours) {
                if (ownerOf(nb) != m.countries[0].get()) continue;
                m.registeredPlayersAttackStrategy(0, {nb->coordX, nb->coordY},
                                                  {target->coordX * 2 - nb->coordX, target->coordY});
                break;
            }
        }
    }
};

TEST(WarOnlyGame, TwoThousandMovesOnAGeneratedWorldKeepTheirInvariants) {
    ModeFlag mode(true);
    Session s(40, 10, 2024);
    GameHexMap& m = *s.model;
    ASSERT_GE(m.countries.size(), 2u);
    ASSERT_EQ(invariants::ofTheModel(m), "");
    ScriptedPlayer player{m};
    std::vector<const Country*> owners;
    for (const GameHexCell* c : m.linearCells) owners.push_back(ownerOf(c));
    const auto owned =
        std::count_if(owners.begin(), owners.end(), [](const Country* c) { return c != nullptr; });
    int taken = 0;
    for (int move = 1; move <= 2000; ++move) {
        player.act(move);
        m.makeAMove();
        const std::string broken = invariants::ofTheModel(m);
        ASSERT_EQ(broken, "") << "after move " << move;
        for (std::size_t i = 0; i < m.linearCells.size(); ++i) {
            const Country* now = ownerOf(m.linearCells[i]);
            if (now == owners[i]) continue;
            // Only the player gives orders, so only the player takes cells.
            ASSERT_EQ(now, m.countries[0].get()) << m.linearCells[i]->toString() << " after move " << move;
            owners[i] = now;
            ++taken;
        }
        for (const WarArrowSettings& a : m.countries[0]->controller.warOrders.arrows) {
            ASSERT_GT(a.expirationPercent, 0) << "after move " << move;
        }
    }
    EXPECT_EQ(m.currentTurn, 2000);
    EXPECT_EQ(std::count_if(owners.begin(), owners.end(), [](const Country* c) { return c != nullptr; }),
              owned);
    EXPECT_GT(taken, 0);
}

// Under the sanitizers a classic move of a grown 40x40 game takes tens of milliseconds, so the
// two-thousand-move games run in the release soak benchmark; this one keeps to a minute.
TEST(ClassicGame, SevenHundredMovesKeepThePlannersInvariants) {
    ModeFlag mode(false);
    Session s(40, 10, 4711);
    GameHexMap& m = *s.model;
    ASSERT_FALSE(m.countries.empty());
    std::size_t plans = 0;
    for (int move = 1; move <= 700; ++move) {
        m.makeAMove();
        std::string broken = invariants::ofTheModel(m);
        if (broken.empty()) broken = invariants::ofThePlanners(m);
        ASSERT_EQ(broken, "") << "after move " << move;
    }
    for (const auto& c : m.countries) {
        if (c->controller.isHuman) continue;
        plans += c->controller.outerPolicyZoneOfInterest.cells.size() +
                 c->controller.buildingZoneOfInterest.cells.size();
    }
    EXPECT_EQ(m.currentTurn, 700);
    // The rivals planned for themselves.
    EXPECT_GT(plans, 0u);
}

// The war-only move's rules one by one, as plainly as they read, on the model's own records and tables.
void literalFlowMove(GameHexMap& m) {
    for (auto& f : m.interFlows) f->reset();
    for (auto& c : m.countries) GameHexMapFlowsPeer::applyOrders(m, c.get());
    const bool growing = m.currentTurn % 20 == 0;
    for (auto& cp : m.countries) {
        const auto cid = static_cast<std::size_t>(cp->arId);
        for (const Province* prov : cp->provsList) {
            std::vector<GameHexCell*> flood;
            for (GameHexCell* cl : prov->cellsList) {
                if (cl->building == nullptr || !cl->building->isCity) continue;
                if (growing) m.growCity(cl->building.get());
                m.cellsMilControlByCountries[static_cast<std::size_t>(cl->linearArId)][cid] +=
                    10.0 * cl->building->cityPopLevel;
                cl->tmpVal = 1;
                flood.push_back(cl);
            }
            for (std::size_t q = 0; q < flood.size(); ++q) {
                for (GameHexCell* nb : flood[q]->neighBours) {
                    if (nb->ownerProv != prov || nb->tmpVal != -1) continue;
                    m.cellsMilControlByCountries[static_cast<std::size_t>(nb->linearArId)][cid] += 0.5;
                    nb->tmpVal = 1;
                    flood.push_back(nb);
                }
            }
            for (GameHexCell* c : flood) c->tmpVal = -1;
        }
    }
    const auto ctl = [&](const GameHexCell* cl, const Country* cnt) -> double& {
        return m.cellsMilControlByCountries[static_cast<std::size_t>(cl->linearArId)]
                                           [static_cast<std::size_t>(cnt->arId)];
    };
    for (const GameHexCell* cl : m.linearCells) {
        const Country* x = cl->getOwnerCountry();
        if (x == nullptr) continue;
        const double c = ctl(cl, x);
        std::vector<InterCellsFlow*> eligible;
        for (InterCellsFlow* f : cl->flows) {
            const GameHexCell* n = f->getCellOtherThan(cl);
            const bool usable = n->hexLandScape != nullptr && n->hexLandScape->isLand &&
                                n->hexLandScape->rux3LandType != C::LAND_FRESHLAKE;
            if (usable && x->doesCountryPolicyAllowAttack(n->getOwnerCountry()) &&
                f->canFlow2Cell(n, ctl(n, x) < c)) {
                eligible.push_back(f);
            }
        }
        if (eligible.empty()) continue;
        const double s = 1.0 / static_cast<double>(eligible.size());
        for (InterCellsFlow* f : eligible) {
            const double xv = ctl(f->getCellOtherThan(cl), x);
            const int mode = f->getFlowModeFromCell(cl);
            f->registerFlowFromCell(cl, mode == InterCellsFlow::FLOW_STD    ? (c * s + xv) / (1 + s) - xv
                                        : mode == InterCellsFlow::FLOW_MOVE ? c * s
                                                                            : 0);
        }
    }
    for (auto& f : m.interFlows) {
        if (f->flow01 != 0 && f->cell0->getOwnerCountry() != nullptr) {
            ctl(f->cell0, f->cell0->getOwnerCountry()) -= f->flow01;
            ctl(f->cell1, f->cell0->getOwnerCountry()) += f->flow01;
        }
        f->flow01 = 0;
        if (f->flow10 != 0 && f->cell1->getOwnerCountry() != nullptr) {
            ctl(f->cell1, f->cell1->getOwnerCountry()) -= f->flow10;
            ctl(f->cell0, f->cell1->getOwnerCountry()) += f->flow10;
        }
        f->flow10 = 0;
    }
    for (GameHexCell* cl : m.linearCells) {
        auto& row = m.cellsMilControlByCountries[static_cast<std::size_t>(cl->linearArId)];
        const int top = GameHexMapFlowsPeer::reduce(row);
        if (top < 0 || !(row[static_cast<std::size_t>(top)] > 0)) continue;
        Country* winner = m.countries[static_cast<std::size_t>(top)].get();
        const Country* old = cl->getOwnerCountry();
        if (old == winner || winner->provsList.empty()) continue;
        m.attachCell2Province(cl, winner->provsList[0]);
        if (old != nullptr && cl->building != nullptr && cl->building->isCity)
            m.growCity(cl->building.get(), 1, false);
    }
    ++m.currentTurn;
}

TEST(WarOnlyGame, TheMoveGivesWhatTheStepsTakenLiterallyGive) {
    ModeFlag mode(true);
    Session fast(24, 5, 99);
    Session literal(24, 5, 99);
    ASSERT_EQ(fast.model->countries.size(), literal.model->countries.size());
    ScriptedPlayer a{*fast.model};
    ScriptedPlayer b{*literal.model};
    int changes = 0;
    for (int move = 1; move <= 300; ++move) {
        a.act(move);
        b.act(move);
        fast.model->makeAMove();
        literalFlowMove(*literal.model);
        const GameHexMap& f = *fast.model;
        const GameHexMap& l = *literal.model;
        for (std::size_t i = 0; i < f.linearCells.size(); ++i) {
            const Country* fo = ownerOf(f.linearCells[i]);
            const Country* lo = ownerOf(l.linearCells[i]);
            ASSERT_EQ(fo == nullptr ? -1 : fo->arId, lo == nullptr ? -1 : lo->arId)
                << f.linearCells[i]->toString() << " after move " << move;
            const auto& fr = f.cellsMilControlByCountries[i];
            const auto& lr = l.cellsMilControlByCountries[i];
            ASSERT_EQ(fr.size(), lr.size());
            // Bit for bit: the same operations in the same order.
            for (std::size_t k = 0; k < fr.size(); ++k) {
                const double a = fr[k];
                const double b = lr[k];
                ASSERT_EQ(std::memcmp(&a, &b, sizeof(double)), 0)
                    << f.linearCells[i]->toString() << " country " << k << " after move " << move;
            }
        }
        for (std::size_t k = 0; k < f.interFlows.size(); ++k) {
            ASSERT_EQ(f.interFlows[k]->flowMode01, l.interFlows[k]->flowMode01)
                << "edge " << k << " move " << move;
            ASSERT_EQ(f.interFlows[k]->flowMode10, l.interFlows[k]->flowMode10)
                << "edge " << k << " move " << move;
        }
        if (move > 1) {
            for (const GameHexCell* c : f.linearCells) changes += ownerOf(c) == f.countries[0].get() ? 1 : 0;
        }
    }
    EXPECT_GT(changes, 0);
}

TEST(WarOnlyGame, ThePlayerConquersANeighbourByArrowsAndATarget) {
    // Two countries on one island of 10 by 6 inside a sea.
    ModelWorld w(12, 8);
    for (int x = 0; x < 12; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (x == 0 || x == 11 || y == 0 || y == 7) w.shape(x, y, C::LAND_SEA);
        }
    }
    ModeFlag mode(true);
    w.start();
    Country* player = w.country();
    Country* rival = w.country();
    player->controller.isHuman = true;
    // The player's bigger city gives it the stronger garrison.
    w.bareProvince(player, 3, 3, {})->capitalCity->cityPopLevel = 6;
    Province* rp = w.bareProvince(rival, 8, 4, {});
    GameHexMapFlowsPeer::growCountriesCompletely(*w.model);
    ASSERT_GT(rp->cellsList.size(), 10u);
    GameHexMap& m = *w.model;
    m.setCountryFrontalAttackingRegionWithCell(0, 8, 4);
    ScriptedPlayer script{m};
    int move = 1;
    for (; move <= 400; ++move) {
        script.act(move);
        m.makeAMove();
        if (rp->cellsList.empty()) break;
    }
    EXPECT_TRUE(rp->cellsList.empty()) << rp->cellsList.size() << " cells left";
    EXPECT_EQ(w.cell(8, 4)->getOwnerCountry(), player);
    // The beaten country keeps its place and takes part with nothing to do.
    EXPECT_EQ(m.countries.size(), 2u);
    m.makeAMove();
    EXPECT_EQ(invariants::ofTheModel(m), "");
}

}  // namespace
