/*
 * Checks the rules that a generated map record applies to itself and its neighbours: reset, the
 * coast ring, inner water, the ridge measure and the river link. Most tests use a Star, a centre
 * record whose neighbour list holds six others in a fixed order. That order carries meaning, as
 * the entry half a list further on counts as the opposite side.
 */
#include "ingame/GeneratedCellProperties.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// A centre record with six neighbours of the given heights (land above 0).
struct Star {
    // The centre holds raw pointers into the array beside it, so a Star has to stay where it was
    // built: a copy would still point at the first one's neighbours.
    GeneratedCellProperties centre;
    std::array<GeneratedCellProperties, 6> around;

    Star(double h, std::array<double, 6> hs) {
        centre.heightValRelative = h;
        // A height of exactly 0 counts as not land, here and for the neighbours.
        centre.isLand = h > 0;
        for (int k = 0; k < 6; ++k) {
            around[k].heightValRelative = hs[k];
            around[k].isLand = hs[k] > 0;
            centre.neighBours.push_back(&around[k]);
        }
    }
};

// Fields are first given values unlike their reset ones, so that a field the reset forgets shows
// up.
TEST(GeneratedCellProperties, ResetKeepsPositionHeightAndNames) {
    GeneratedCellProperties c;
    GeneratedCellProperties other;
    c.coordX = 4;
    c.coordY = 9;
    c.latitude = 12.5;
    c.neighBours.push_back(&other);
    c.heightValRelative = 77;
    c.mountName = "Arra";
    c.riverName = "Belo";
    c.rux3LandType = 5;
    c.rux3OverlayFlags = 6;
    c.isLand = c.isSea = c.isCoastLine = c.isRiver = true;
    c.riverFlowNeighbourId = 3;
    c.riverNumInFlow = 8;
    c.riverSourceNeighbourIds = {1, 2};
    // Remembers the array's address, to prove later that the reset empties the vector without
    // giving up its storage.
    const int* storage = c.riverSourceNeighbourIds.data();
    c.tempValue = 5;
    c.ringId = 2;
    c.tectonicPlateId = 7;
    c.isInnerWater = c.isFreshLake = c.isRiverStart = c.isPossibleGeoCenter = true;
    c.landMassId = 3;
    c.totHeightOverNeighbours = 9;
    c.landTempAdjusted = c.landHumidityAdjusted = 0.5;
    c.isMountain = c.isHill = true;
    c.reset();
    EXPECT_EQ(c.coordX, 4);
    EXPECT_EQ(c.coordY, 9);
    EXPECT_EQ(c.latitude, 12.5);
    EXPECT_EQ(c.neighBours.size(), 1u);
    EXPECT_EQ(c.heightValRelative, 77);
    EXPECT_EQ(c.mountName, "Arra");
    EXPECT_EQ(c.riverName, "Belo");
    EXPECT_EQ(c.rux3LandType, 0);
    EXPECT_EQ(c.rux3OverlayFlags, 0);
    EXPECT_FALSE(c.isLand || c.isSea || c.isCoastLine || c.isRiver);
    EXPECT_EQ(c.riverFlowNeighbourId, -1);
    EXPECT_EQ(c.riverNumInFlow, 0);
    EXPECT_TRUE(c.riverSourceNeighbourIds.empty());
    // Emptied in place: the view may hold on to the array.
    EXPECT_EQ(c.riverSourceNeighbourIds.data(), storage);
    // A reset record differs here from a fresh one, which starts at 0.
    EXPECT_EQ(c.tempValue, -1);
    EXPECT_EQ(c.ringId, -1);
    EXPECT_EQ(c.tectonicPlateId, 0);
    EXPECT_FALSE(c.isInnerWater || c.isFreshLake || c.isRiverStart || c.isPossibleGeoCenter);
    EXPECT_EQ(c.landMassId, -1);
    EXPECT_EQ(c.totHeightOverNeighbours, 0);
    EXPECT_EQ(c.landTempAdjusted, 0);
    EXPECT_EQ(c.landHumidityAdjusted, 0);
    EXPECT_FALSE(c.isMountain || c.isHill);
}

TEST(GeneratedCellProperties, FreshRecordHasInitialValues) {
    const GeneratedCellProperties c;
    EXPECT_TRUE(c.neighBours.empty());
    EXPECT_EQ(c.tempValue, 0);
    EXPECT_EQ(c.ringId, -1);
    EXPECT_EQ(c.riverFlowNeighbourId, -1);
    EXPECT_EQ(c.landMassId, -1);
}

// One neighbour of the other kind is enough to put a cell on ring 0, from the land side as from
// the sea side.
TEST(GeneratedCellProperties, CoastRingOnlyAcrossLandAndSea) {
    Star landBySea(10, {-5, 20, 20, 20, 20, 20});
    landBySea.centre.checkRingId(0);
    EXPECT_EQ(landBySea.centre.ringId, 0);
    Star seaByLand(-10, {-5, -5, 3, -5, -5, -5});
    seaByLand.centre.checkRingId(0);
    EXPECT_EQ(seaByLand.centre.ringId, 0);
    Star inland(10, {20, 20, 20, 20, 20, 20});
    inland.centre.checkRingId(0);
    EXPECT_EQ(inland.centre.ringId, -1);
    // Only the coast pass (0) acts, and only on a cell without a ring.
    landBySea.centre.ringId = -1;
    landBySea.centre.checkRingId(1);
    EXPECT_EQ(landBySea.centre.ringId, -1);
    landBySea.centre.ringId = 4;
    landBySea.centre.checkRingId(0);
    EXPECT_EQ(landBySea.centre.ringId, 4);
}

TEST(GeneratedCellProperties, BasinNeedsEveryNeighbourHigherOrABasin) {
    Star pit(5, {6, 7, 8, 9, 10, 11});
    pit.centre.checkIfInnerWater();
    EXPECT_TRUE(pit.centre.isInnerWater);

    // An equal height is not higher, so the neighbour at 5 stops the basin. Once that neighbour is
    // itself inner water its height no longer matters, so a basin can spread over level ground,
    // and the result depends on which cells were checked before.
    Star level(5, {5, 7, 8, 9, 10, 11});
    level.centre.checkIfInnerWater();
    EXPECT_FALSE(level.centre.isInnerWater);
    level.around[0].isInnerWater = true;
    level.centre.checkIfInnerWater();
    EXPECT_TRUE(level.centre.isInnerWater);

    Star coast(5, {-1, 7, 8, 9, 10, 11});
    coast.centre.checkIfInnerWater();
    EXPECT_FALSE(coast.centre.isInnerWater);

    // Higher neighbours do not make a basin of a sea cell.
    Star sea(-5, {6, 7, 8, 9, 10, 11});
    sea.centre.checkIfInnerWater();
    EXPECT_FALSE(sea.centre.isInnerWater);
}

// The measure is the square of the summed drops, with a drop counted twice when the opposite
// neighbour is lower too. In the last row 0/3 drop by 2 and 4, 1/4 by 3 and 5, and 2 alone by 1:
// 12 + 16 + 1 = 29, squared 841. Higher or equal neighbours add nothing.
TEST(GeneratedCellProperties, RidgeMeasure) {
    struct Case {
        double h;
        std::array<double, 6> around;
        double expected;
    };
    const Case cases[] = {
        // Sea at 0 counts the whole height, land at 3 the drop; opposite drops double.
        {10, {-3, 12, 12, 4, 12, 12}, 32 * 32},
        {10, {-3, 12, 12, 12, 12, 12}, 10 * 10},
        {10, {12, 12, 12, 12, 12, 12}, 0},
        {10, {10, 10, 10, 10, 10, 10}, 0},
        // Two ridges: 0/3 and 1/4 both drop, 2/5 only on one side.
        {10, {8, 7, 9, 6, 5, 12}, (4 + 6 + 1 + 8 + 10) * (4 + 6 + 1 + 8 + 10)},
    };
    for (const Case& c : cases) {
        Star s(c.h, c.around);
        s.centre.calcTotalHeightsOverNeighbours();
        EXPECT_EQ(s.centre.totHeightOverNeighbours, c.expected);
    }
}

// The drops are 6, 0, 3 and 1. Positions 0 and 2 are both lower and count double, 12 + 6; position
// 3 faces a higher cell and counts 1. The sum 19 is squared to 361.
TEST(GeneratedCellProperties, RidgeMeasureOnAFourNeighbourRow) {
    // In a four-entry list positions 0 and 2, 1 and 3 are opposite.
    GeneratedCellProperties c;
    std::array<GeneratedCellProperties, 4> n;
    c.heightValRelative = 10;
    c.isLand = true;
    const double hs[4] = {4, 12, 7, 9};
    for (int k = 0; k < 4; ++k) {
        n[k].heightValRelative = hs[k];
        n[k].isLand = true;
        c.neighBours.push_back(&n[k]);
    }
    c.calcTotalHeightsOverNeighbours();
    EXPECT_EQ(c.totHeightOverNeighbours, (12 + 6 + 1) * (12 + 6 + 1));
}

TEST(GeneratedCellProperties, RiverLinkByListPosition) {
    Star s(10, {1, 2, 3, 4, 5, 6});
    s.around[2].riverSourceNeighbourIds = {0};
    s.centre.defineRivefFlowNeighbourId(&s.around[2]);
    EXPECT_EQ(s.centre.riverFlowNeighbourId, 2);
    // The neighbour records the centre's place as seen from its own side, half a turn on: (2 + 3)
    // % 6 = 5, added behind the source it already had. The neighbours' own lists are empty here,
    // so the place has to come from arithmetic, not a search.
    EXPECT_EQ(s.around[2].riverSourceNeighbourIds, (std::vector<int>{0, 5}));
    s.centre.defineRivefFlowNeighbourId(&s.around[4]);
    EXPECT_EQ(s.centre.riverFlowNeighbourId, 4);
    // The same half turn wraps round: (4 + 3) % 6 = 1.
    EXPECT_EQ(s.around[4].riverSourceNeighbourIds, (std::vector<int>{1}));
    GeneratedCellProperties stranger;
    // A record that is not in the neighbour list changes neither side, and the earlier link stays.
    s.centre.defineRivefFlowNeighbourId(&stranger);
    EXPECT_EQ(s.centre.riverFlowNeighbourId, 4);
    EXPECT_TRUE(stranger.riverSourceNeighbourIds.empty());
}

}  // namespace
