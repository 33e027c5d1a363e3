/*
 * Checks a button that holds a centred icon, an optional caption over it and a short pulse when
 * clicked. Icon and caption are measured in the button's own coordinates, so its place on the page
 * does not matter. Touches on either child are reported as touches on the button. The pulse scales
 * the icon alone and advances with tick().
 */
#include "gui/PicInterfaceButton.h"

#include "screens/PageTestKit.h"

#include <gtest/gtest.h>

namespace {

using PicButtonTest = testsupport::PageTestKit;

TEST_F(PicButtonTest, IconIsCentredOnTheButtonAndTouchesHitTheButton) {
    struct Case {
        int frame, x, y;
    };
    for (const Case c : {Case{0, 100, 200}, Case{8, 0, 0}, Case{17, 1040, 50}}) {
        SCOPED_TRACE(c.frame);
        PicInterfaceButton b(c.frame, c.x, c.y);
        EXPECT_EQ(b.icon->currentFrame(), c.frame);
        EXPECT_EQ(b.x(), c.x);
        EXPECT_EQ(b.y(), c.y);
        // Each frame has its own size, so a wrong frame shows up in the bounds too. Frame 17 is 94
        // x 67, and its top edge lies at -33.5, hence the division by 2.0.
        const int w = 60 + 2 * c.frame, h = 50 + c.frame;
        const platform::Rect r = b.icon->bounds(&b);
        EXPECT_DOUBLE_EQ(r.x, -w / 2.0);
        EXPECT_DOUBLE_EQ(r.y, -h / 2.0);
        EXPECT_DOUBLE_EQ(r.width, w);
        EXPECT_DOUBLE_EQ(r.height, h);
        // A point on the icon hits the button itself, one on the edge of the icon too, one past it nothing.
        EXPECT_EQ(b.hitTest({0, 0}), &b);
        EXPECT_EQ(b.hitTest({-w / 2.0, -h / 2.0}), &b);
        EXPECT_EQ(b.hitTest({w / 2.0 + 1, 0}), nullptr);
        EXPECT_EQ(b.tag, 0);
    }
}

TEST_F(PicButtonTest, CaptionCoversTheIconInTheCaptionFont) {
    PicInterfaceButton b(12, 300, 300);
    b.addCaption("RU");
    ASSERT_NE(b.caption, nullptr);
    EXPECT_EQ(b.caption->text(), "RU");
    EXPECT_EQ(b.caption->fontName(), "BloggerSansBold");
    EXPECT_EQ(b.caption->fontSize(), 24);
    EXPECT_EQ(b.caption->color(), 0xDDFAEFu);
    const platform::Rect icon = b.icon->bounds(&b);
    const platform::Rect cap = b.caption->bounds(&b);
    EXPECT_DOUBLE_EQ(cap.x, icon.x);
    EXPECT_DOUBLE_EQ(cap.y, icon.y);
    EXPECT_DOUBLE_EQ(cap.width, icon.width);
    EXPECT_DOUBLE_EQ(cap.height, icon.height);
    // Still one touch group: the caption above the icon does not take the touch.
    EXPECT_EQ(b.hitTest({0, 0}), &b);
}

TEST_F(PicButtonTest, PulseSwellsToATenthMoreAndComesBack) {
    PicInterfaceButton b(0, 10, 10);
    b.animateClick();
    double peak = 0;
    // Eleven ticks must cover the whole pulse, up and back, since the tween has to be finished
    // after the loop.
    for (int i = 0; i < 11; ++i) {
        tick();
        peak = std::max(peak, b.icon->scaleX());
        EXPECT_DOUBLE_EQ(b.icon->scaleX(), b.icon->scaleY());
    }
    // Checks that a tick lands on the top of the pulse, not just near it.
    EXPECT_NEAR(peak, 1.1, 1e-9);
    EXPECT_FALSE(b.pulseTween.isTweening());
    EXPECT_NEAR(b.icon->scaleX(), 1, 1e-9);
    // Only the icon pulses; the button keeps its place and size.
    EXPECT_EQ(b.scaleX(), 1);
    EXPECT_EQ(b.x(), 10);
}

TEST_F(PicButtonTest, ATapDuringAPulseStartsAgainFromTheRestingSize) {
    PicInterfaceButton b(0, 10, 10);
    b.animateClick();
    tick(3);
    // Makes sure the second click comes while the icon is clearly swollen.
    ASSERT_GT(b.icon->scaleX(), 1.05);
    b.animateClick();
    // The size drops back at once, before any tick. Growing a tenth from 1.05 instead would peak
    // at about 1.155, and repeated taps would swell the icon further.
    EXPECT_EQ(b.icon->scaleX(), 1);
    double peak = 0;
    for (int i = 0; i < 11; ++i) {
        tick();
        peak = std::max(peak, b.icon->scaleX());
    }
    EXPECT_NEAR(peak, 1.1, 1e-9);
    EXPECT_NEAR(b.icon->scaleX(), 1, 1e-9);
}

}  // namespace
