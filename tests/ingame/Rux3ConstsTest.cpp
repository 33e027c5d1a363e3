/*
 * Pins the frame lookups and code values of Rux3Consts to literal numbers, so renumbering a
 * constant or changing a fallback fails here.
 */
#include "ingame/Rux3Consts.h"

#include <gtest/gtest.h>

namespace {

TEST(Rux3Consts, ProjectMarkerFrames) {
    struct Case {
        int kind, sub, frame;
    };
    // Two different misses are covered: an unmapped kind such as 2 or 99 yields 29, while kind 13
    // with an unmatched sub such as 2 yields -1.
    const Case cases[] = {
        {1, -1, 23},  {3, -1, 13}, {5, -1, 12},  {8, 2, 14},  {9, -1, 16},  {10, 3, 15},
        {11, -1, 20}, {13, 4, 25}, {13, 6, 27},  {13, 8, 26}, {13, 2, -1},  {13, -1, -1},
        {2, -1, 29},  {4, 0, 29},  {6, 2, 29},   {7, -1, 29}, {12, -1, 29}, {14, 0, 29},
        {15, -1, 29}, {0, -1, 29}, {-1, -1, 29}, {99, 4, 29},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rux3Consts::convertProjectCode2Frame(c.kind, c.sub), c.frame)
            << "kind " << c.kind << " sub " << c.sub;
    }
    // Leaving out sub must give the same result as passing -1 in the table above.
    EXPECT_EQ(Rux3Consts::convertProjectCode2Frame(13), -1);
    EXPECT_EQ(Rux3Consts::convertProjectCode2Frame(1), 23);
}

TEST(Rux3Consts, LandBuildingFrames) {
    const int frames[] = {8, 6, 9, 5, 7, 11};
    for (int b = 0; b < 6; ++b) EXPECT_EQ(Rux3Consts::convertBuildingCode2Frame(b), frames[b]) << b;
    // Codes just outside 0..5 on either side fall back to 1, a frame no valid building uses.
    EXPECT_EQ(Rux3Consts::convertBuildingCode2Frame(-1), 1);
    EXPECT_EQ(Rux3Consts::convertBuildingCode2Frame(6), 1);
}

TEST(Rux3Consts, CodesThatOtherTablesDependOn) {
    // Overlay bits and resource slots index fixed-size tables elsewhere.
    EXPECT_EQ(Rux3Consts::OVERLAY_MARSH + 1, Rux3Consts::CONST_NUM_OVERLAYS);
    // Ties the last code to the count: with zero-based codes, the highest index is count - 1.
    EXPECT_EQ(Rux3Consts::PARAM_MILPOWER + 1, Rux3Consts::CONST_NUM_PARAMS);
    EXPECT_EQ(Rux3Consts::LAND_OCEAN + 1, Rux3Consts::CONST_NUM_LANDS);
    EXPECT_EQ(Rux3Consts::IDEA_EXIT_CONTROLZONE + 1, Rux3Consts::CONST_IDEAS);
    EXPECT_EQ(Rux3Consts::PROJ_ARMY, Rux3Consts::PROJ_ARMY_CHANGESIZE);
    EXPECT_EQ(Rux3Consts::PROJ_ARMY, 15);
}

}  // namespace
