#include "GameInvariants.h"
#include "MyPool.h"
#include "ProjectsWorld.h"
#include "ingame/core/GameHexMap.h"
#include "ingame/core/GeneratedHexMap.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using C = Rux3Consts;

// The lookups go through an index of the projects; a long seeded game starts, ends, repeats and
// purges projects of every kind, and the lookups must keep giving what a walk over the list gives.
TEST(ProjectLookups, AgreeWithAWalkOverTheListThroughALongGame) {
    platform::Random::seed(99);
    GeneratedHexMap gen(0, 0);
    gen.setMapSides(40, 40);
    MyPool pool;
    auto model = std::make_unique<GameHexMap>(&gen);
    bool seated = false;
    for (int attempt = 0; attempt < 5 && !seated; ++attempt) {
        gen.setSeedForTests(4321 + attempt);
        gen.regenerateMap(C::GENPARAM_LANDMASS_MANYCONTINENTS, 0.5);
        seated = model->initGame(10);
    }
    ASSERT_TRUE(seated);
    for (int move = 1; move <= 400; ++move) {
        model->makeAMove();
        // Around the purges of every tenth move and in between.
        if (move % 10 == 0 || move % 10 == 1 || move % 10 == 5) {
            ASSERT_EQ(invariants::ofTheProjectLookups(*model), "") << "after move " << move;
        }
    }
    EXPECT_GT(model->countries.size(), 11u);  // colonies and new countries were indexed too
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
    EXPECT_EQ(w.model->getProjectOfProperties(a, nullptr, C::PROJ_EXPLORATION), expl);
    EXPECT_EQ(w.model->getProjectOfProperties(b, nullptr, C::PROJ_EXPLORATION), nullptr);
    EXPECT_EQ(w.model->getProjectOfProperties(nullptr, pb, C::PROJ_BUILDING, w.cell(7, 6)), bld);
    EXPECT_EQ(w.model->getProjectOfProperties(nullptr, pa, C::PROJ_BUILDING), nullptr);
    EXPECT_EQ(w.model->getProjectOfProperties(nullptr, pb, C::PROJ_BUILDING, w.cell(7, 5)), nullptr);

    // The cell's land plan is void once the cell changes hands, found through the cell's list.
    w.model->attachCell2Province(w.cell(7, 6), pa);
    EXPECT_FALSE(bld->isActive);
    EXPECT_EQ(w.model->getProjectOfProperties(nullptr, pb, C::PROJ_BUILDING), nullptr);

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

    // An ended project is found no more, before and after the purge; the others still are.
    w.model->fixProjectCompletion(expl, false, true);
    EXPECT_EQ(w.model->getProjectOfProperties(a, nullptr, C::PROJ_EXPLORATION), nullptr);
    const std::size_t before = w.model->projects.size();
    for (int k = 0; k < 10; ++k) w.model->makeAMove();
    EXPECT_LT(w.model->projects.size(), before);  // the purge ran
    EXPECT_EQ(w.model->getProjectOfProperties(a, nullptr, C::PROJ_EXPLORATION), nullptr);
    EXPECT_EQ(w.model->getProjectOfProperties(b, nullptr, C::PROJ_EXPLORATION), added);
    EXPECT_EQ(invariants::ofTheProjectLookups(*w.model), "");

    // A list changed behind the index's back is indexed again before the next lookup.
    auto behind = std::make_unique<Project>();
    behind->completionActionId = C::PROJ_EXPLORATION;
    behind->countryOwner = a;
    behind->isCountryLevel = true;
    w.model->projects.push_back(std::move(behind));
    EXPECT_EQ(w.model->getProjectOfProperties(a, nullptr, C::PROJ_EXPLORATION),
              w.model->projects.back().get());
    w.model->clearProjects();
    EXPECT_EQ(w.model->getProjectOfProperties(b, nullptr, C::PROJ_EXPLORATION), nullptr);
    EXPECT_EQ(invariants::ofTheProjectLookups(*w.model), "");
}

}  // namespace
