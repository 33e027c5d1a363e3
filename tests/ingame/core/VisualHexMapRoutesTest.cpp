#include "MapTouchFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace touchfixture;

class VisualHexMapRoutesTest : public MapTouchFixture {
protected:
    VisualHexMapRoutesTest() { begin(); }
};

TEST_F(VisualHexMapRoutesTest, Placeholder) {
    EXPECT_EQ(player, world.model->countries[0].get());
}

}  // namespace
