#include "GameInvariants.h"
#include "MyPool.h"
#include "ProjectsWorld.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

// Reaches the projects' index: what it lists is compared with what indexing the list again gives.
struct ProjectIndexPeer {
    // "" where the index lists each project where and in the order a new indexing would; the
    // index is left as it was found, so the game goes on with it.
    static std::string differenceFromANewIndex(const GameHexMap& m) {
        const GameHexMap::ProjectIndex held = m.projectIndex;
        m.reindexProjects();
        const GameHexMap::ProjectIndex again = m.projectIndex;
        m.projectIndex = held;
        const auto same = [](const auto& a, const auto& b) {
            for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k) {
                const bool inA = k < a.size() && !a[k].empty();
                const bool inB = k < b.size() && !b[k].empty();
                if (inA != inB || (inA && a[k] != b[k])) return false;
            }
            return true;
        };
        if (!same(held.ofProvince, again.ofProvince)) return "the provinces' lists";
        if (!same(held.countryLevelOf, again.countryLevelOf)) return "the country-level lists";
        if (!same(held.ofCountry, again.ofCountry)) return "the countries' lists";
        if (!same(held.onCell, again.onCell)) return "the cells' lists";
        if (held.propaganda != again.propaganda) return "the propaganda list";
        if (held.listed != again.listed) return "where each project is listed";
        if (held.payers != again.payers) return "who pays into each project";
        if (held.indexed != again.indexed || held.last != again.last) return "the count or the last project";
        return "";
    }
    // A country's list out of the projects' order, as no indexing leaves it.
    static void reverseListOf(const GameHexMap& m, const Country* cnt) {
        auto& list = m.projectIndex.ofCountry[static_cast<std::size_t>(cnt->arId)];
        std::reverse(list.begin(), list.end());
    }
    static void purgeNow(GameHexMap& m) {
        m.currentTurn = 10;
        m.purgeEndedProjects();
    }
};

namespace {

using C = Rux3Consts;

// Ten countries seated on the first of five seeded worlds that holds them.
bool seatTenCountries(GeneratedHexMap& gen, GameHexMap& model, int firstSeed) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        gen.setSeedForTests(firstSeed + attempt);
        gen.regenerateMap(C::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
        if (model.initGame(10)) return true;
    }
    return false;
}

// The lookups and the funding go through an index of the projects; a long seeded game starts,
// ends, repeats and purges projects of every kind, and both must keep giving what a walk over the
// list gives.
TEST(ProjectLookups, AgreeWithAWalkOverTheListThroughALongGame) {
    platform::Random::seed(99);
    GeneratedHexMap gen(0, 0);
    gen.setMapSides(40, 40);
    MyPool pool;
    auto model = std::make_unique<GameHexMap>(&gen);
    ASSERT_TRUE(seatTenCountries(gen, *model, 4321));
    for (int move = 1; move <= 400; ++move) {
        model->makeAMove();
        // Around the purges of every tenth move and in between.
        if (move % 10 == 0 || move % 10 == 1 || move % 10 == 5) {
            ASSERT_EQ(invariants::ofTheProjectLookups(*model), "") << "after move " << move;
            ASSERT_EQ(invariants::ofTheFunding(*model), "") << "after move " << move;
        }
    }
    EXPECT_GT(model->countries.size(), 11u);  // colonies and new countries were indexed too
}

// The purge takes the ended projects out of the index's lists instead of indexing every project
// again: through a long seeded game the index must stay what a new indexing would make of the list.
// A small map and one past 4,096 cells, where the walks read ahead.
TEST(ProjectLookups, ThePurgeLeavesTheIndexAsANewIndexingWouldMakeIt) {
    for (const int side : {40, 70}) {
        SCOPED_TRACE(side);
        platform::Random::seed(5);
        GeneratedHexMap gen(0, 0);
        gen.setMapSides(side, side);
        MyPool pool;
        auto model = std::make_unique<GameHexMap>(&gen);
        ASSERT_TRUE(seatTenCountries(gen, *model, 777));
        std::size_t purged = 0;
        for (int move = 1; move <= 300; ++move) {
            const std::size_t before = model->projects.size();
            model->makeAMove();
            if (move % 10 != 0) continue;
            // The move's own starts are fewer than the ended ones taken out late in a game.
            if (model->projects.size() < before) ++purged;
            ASSERT_EQ(ProjectIndexPeer::differenceFromANewIndex(*model), "") << "after move " << move;
        }
        EXPECT_GT(purged, 5u);
    }
}

// Ended projects of every kind the index lists by leave every list they were in; a list changed
// behind the index's back (same length, same last project) is indexed again instead of pruned.
TEST(ProjectLookups, ThePurgePrunesEveryListAndIndexesAListChangedBehindItsBack) {
    ProjectsWorld w(10, 8);
    Country* a = w.country();
    Country* b = w.country();
    Province* pa = w.province(a, 2, 2);
    Province* pb = w.province(b, 7, 5);
    Project* expl = w.model->startProject(4, 4, C::PROJ_EXPLORATION, -1, a->arId, -1);
    Project* bld = w.model->startProject(7, 6, C::PROJ_BUILDING, C::BLDG_FIELD, b->arId, pb->arId);
    Project* prop = w.model->startProject(7, 5, C::PROJ_PROPAGANDA, -1, a->arId, -1);
    Project* growth = w.model->startProject(2, 2, C::PROJ_GROWTH, -1, a->arId, pa->arId);
    for (const Project* pr : {expl, bld, prop, growth}) ASSERT_NE(pr, nullptr);
    EXPECT_EQ(ProjectIndexPeer::differenceFromANewIndex(*w.model), "");
    for (Project* pr : {expl, bld, prop, growth}) w.model->fixProjectCompletion(pr, false, true);
    ProjectIndexPeer::purgeNow(*w.model);
    for (const auto& p : w.model->projects) EXPECT_TRUE(p->isActive);
    EXPECT_EQ(ProjectIndexPeer::differenceFromANewIndex(*w.model), "");

    // Two projects trade places; the list keeps its length and its last project.
    ASSERT_GE(w.model->projects.size(), 3u);
    std::swap(w.model->projects[0], w.model->projects[1]);
    Project* first = w.model->projects[0].get();
    w.model->fixProjectCompletion(first, false, true);
    ProjectIndexPeer::purgeNow(*w.model);
    EXPECT_EQ(ProjectIndexPeer::differenceFromANewIndex(*w.model), "");
    EXPECT_EQ(invariants::ofTheProjectLookups(*w.model), "");

    // A list whose order is not the projects' any more: its ended projects are not met in the
    // order the pass looks for them, and the index is made again.
    Project* more = w.model->startProject(3, 2, C::PROJ_EXPLORATION, -1, a->arId, -1);
    Project* last = w.model->startProject(3, 3, C::PROJ_EXPLORATION, -1, a->arId, -1);
    ASSERT_NE(more, nullptr);
    ASSERT_NE(last, nullptr);
    ProjectIndexPeer::reverseListOf(*w.model, a);
    w.model->fixProjectCompletion(more, false, true);
    w.model->fixProjectCompletion(last, false, true);
    ProjectIndexPeer::purgeNow(*w.model);
    EXPECT_EQ(ProjectIndexPeer::differenceFromANewIndex(*w.model), "");
    EXPECT_EQ(invariants::ofTheProjectLookups(*w.model), "");
}

TEST(ProjectLookups, FollowProjectsAddedEndedAndPurged) {
    ProjectsWorld w(10, 8);
    Country* a = w.country();
    Country* b = w.country();
    Province* pa = w.province(a, 2, 2);
    Province* pb = w.province(b, 7, 5);
    // A country-level project of `a` and a province one of `b`, started the game's way.
    Project* expl = w.model->startProject(4, 4, C::PROJ_EXPLORATION, -1, a->arId, -1);
    Project* bld = w.model->startProject(7, 6, C::PROJ_BUILDING, C::BLDG_FIELD, b->arId, pb->arId);
    ASSERT_NE(expl, nullptr);
    ASSERT_NE(bld, nullptr);
    // The funding is checked on pools of its own in every province, so every share shows.
    const auto fundingAgrees = [&w] {
        for (const auto& p : w.model->provinces) {
            p->resourcesDenominators4Projects.fill(0);
            for (int r = 0; r < C::CONST_NUM_PARAMS; ++r)
                p->resources2Spend2Projects[r] = 5 + r + 7 * p->arId;
        }
        return invariants::ofTheFunding(*w.model);
    };
    EXPECT_EQ(w.model->getProjectOfProperties(a, nullptr, C::PROJ_EXPLORATION), expl);
    EXPECT_EQ(w.model->getProjectOfProperties(b, nullptr, C::PROJ_EXPLORATION), nullptr);
    EXPECT_EQ(w.model->getProjectOfProperties(nullptr, pb, C::PROJ_BUILDING, w.cell(7, 6)), bld);
    EXPECT_EQ(w.model->getProjectOfProperties(nullptr, pa, C::PROJ_BUILDING), nullptr);
    EXPECT_EQ(w.model->getProjectOfProperties(nullptr, pb, C::PROJ_BUILDING, w.cell(7, 5)), nullptr);
    EXPECT_EQ(fundingAgrees(), "");

    // The cell's land plan is void once the cell changes hands, found through the cell's list.
    w.model->attachCell2Province(w.cell(7, 6), pa);
    EXPECT_FALSE(bld->isActive);
    EXPECT_EQ(w.model->getProjectOfProperties(nullptr, pb, C::PROJ_BUILDING), nullptr);
    EXPECT_EQ(fundingAgrees(), "");

    // One added as a record of its own, the way a test or a loader would; it needs more than
    // anyone gathers, and the planners stay idle, so it is still running after the purge.
    a->isActive = false;
    b->isActive = false;
    auto own = std::make_unique<Project>();
    own->completionActionId = C::PROJ_EXPLORATION;
    own->countryOwner = b;
    own->isCountryLevel = true;
    own->requiredResources[C::PARAM_SENTRY] = 1e9;
    Project* added = w.model->addProject(std::move(own));
    EXPECT_EQ(w.model->getProjectOfProperties(b, nullptr, C::PROJ_EXPLORATION), added);
    EXPECT_EQ(fundingAgrees(), "");

    // An ended project is found no more, before and after the purge; the others still are.
    w.model->fixProjectCompletion(expl, false, true);
    EXPECT_EQ(w.model->getProjectOfProperties(a, nullptr, C::PROJ_EXPLORATION), nullptr);
    const std::size_t before = w.model->projects.size();
    for (int k = 0; k < 10; ++k) w.model->makeAMove();
    EXPECT_LT(w.model->projects.size(), before);  // the purge ran
    EXPECT_EQ(w.model->getProjectOfProperties(a, nullptr, C::PROJ_EXPLORATION), nullptr);
    EXPECT_EQ(w.model->getProjectOfProperties(b, nullptr, C::PROJ_EXPLORATION), added);
    EXPECT_EQ(invariants::ofTheProjectLookups(*w.model), "");
    EXPECT_EQ(fundingAgrees(), "");

    // A list changed behind the index's back is indexed again before the next lookup.
    auto behind = std::make_unique<Project>();
    behind->completionActionId = C::PROJ_EXPLORATION;
    behind->countryOwner = a;
    behind->isCountryLevel = true;
    w.model->projects.push_back(std::move(behind));
    EXPECT_EQ(w.model->getProjectOfProperties(a, nullptr, C::PROJ_EXPLORATION),
              w.model->projects.back().get());
    EXPECT_EQ(fundingAgrees(), "");
    w.model->clearProjects();
    EXPECT_EQ(w.model->getProjectOfProperties(b, nullptr, C::PROJ_EXPLORATION), nullptr);
    EXPECT_EQ(invariants::ofTheProjectLookups(*w.model), "");
}

// Ended projects leave memory at the purge, except those an army or the map view may still read:
// the army's supply and the player's projects (the only ones the view shows).
TEST(ProjectLookups, ThePurgeFreesEndedProjectsNothingElseReads) {
    ProjectsWorld w(10, 8);
    Country* player = w.country();
    Country* rival = w.country();
    w.province(player, 2, 2);
    w.province(rival, 7, 5);
    Army* army = w.model->createNewArmy4Player(rival->arId, 7, 4);
    ASSERT_NE(army, nullptr);
    Project* supply = army->associatedProject;
    ASSERT_NE(supply, nullptr);
    Project* seen = w.model->startProject(4, 4, C::PROJ_EXPLORATION, -1, player->arId, -1);
    Project* unseen = w.model->startProject(6, 4, C::PROJ_EXPLORATION, -1, rival->arId, -1);
    ASSERT_NE(seen, nullptr);
    ASSERT_NE(unseen, nullptr);
    // The planners stay idle, so the moves end nothing else of the rival's.
    player->isActive = false;
    rival->isActive = false;
    for (Project* pr : {supply, seen, unseen}) w.model->fixProjectCompletion(pr, false, true);
    for (int k = 0; k < 10; ++k) w.model->makeAMove();

    const auto& kept = w.model->endedProjectsKept();
    auto isKept = [&](const Project* pr) {
        return std::any_of(kept.begin(), kept.end(), [pr](const auto& p) { return p.get() == pr; });
    };
    EXPECT_TRUE(isKept(supply));
    EXPECT_TRUE(isKept(seen));
    for (const auto& p : w.model->projects) EXPECT_TRUE(p->isActive);
    // Everything kept is the player's or an army's; the rival's exploration went.
    for (const auto& p : kept) {
        EXPECT_FALSE(p->isActive);
        EXPECT_TRUE(p->countryOwner == player || p.get() == supply);
    }
    // What is kept is still there to read.
    EXPECT_EQ(army->associatedProject->completionActionId, C::PROJ_ARMY_SUPPLY);
    EXPECT_EQ(seen->countryOwner, player);
    EXPECT_EQ(invariants::ofTheProjectLookups(*w.model), "");
}

}  // namespace
