/*
 * Lays a scaled fill over a full-width base made from the same art.
 */
#include "gui/ProgressGauge.h"

#include "AssetsSelector.h"

#include <cmath>

namespace {

// Only the vertical pivot is set, so scaling the fill keeps its left edge in place.
void leftMiddle(platform::MovieClip& clip) {
    clip.setCurrentFrame(1);
    if (const platform::Texture* t = clip.texture()) clip.setPivotY(t->height / 2.0);
}

}  // namespace

ProgressGauge::ProgressGauge()
    : base(&AssetsSelector::AssetsClass::TXS_GAUGE), fill(&AssetsSelector::AssetsClass::TXS_GAUGE) {
    leftMiddle(base);
    leftMiddle(fill);
    base.setColor(0x0000FF);
    fill.setAlpha(0.9);
    addChild(&base);
    addChild(&fill);
}

void ProgressGauge::showValues(double invested, double total) {
    // 30 of 40 gives 0.75, 50 of 40 is held at 1, and 5 of 0 gives an empty fill.
    const double ratio = invested / total;
    // A division by zero or by nothing must not stretch or mirror the fill.
    fill.setScaleX(std::isfinite(ratio) && ratio > 0 ? (ratio < 1 ? ratio : 1) : 0);
}

double ProgressGauge::gaugeWidth() const {
    const platform::Texture* t = base.texture();
    return t != nullptr ? t->width : 0;
}
