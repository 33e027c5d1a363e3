/*
 * Inverts affine transforms, boxes transformed rectangles and computes how a stage fits an output,
 * all as pure arithmetic without shared state.
 */
#include "platform/sdl/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool Matrix::invert(Matrix& out) const {
    const double det = a * d - b * c;
    if (!std::isfinite(det) || std::fabs(det) < 1e-12) return false;
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new offset undoes the old one after the inverse scale: scale 2 with tx 10 gives ia 0.5
    // and tx -5.
    out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    return true;
}

Rect transformRect(const Matrix& m, const Rect& r) {
    const Point p[4] = {m.apply(r.x, r.y), m.apply(r.x + r.width, r.y), m.apply(r.x, r.y + r.height),
                        m.apply(r.x + r.width, r.y + r.height)};
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Letterbox Letterbox::fit(double stageW, double stageH, double outW, double outH) {
    // The negated tests refuse NaN as well as zero and negative sizes.
    if (!(stageW > 0) || !(stageH > 0) || !(outW > 0) || !(outH > 0)) return {};
    const double scale = std::min(outW / stageW, outH / stageH);
    // Spare room is measured in stage units: 100 x 50 in 200 x 120 gives scale 2, spareX 0 and
    // spareY 10, hence bars of 10 pixels above and below.
    const double spareX = outW / scale - stageW;
    const double spareY = outH / scale - stageH;
    if (spareX < 1 && spareY < 1) return {outW / stageW, outH / stageH, 0, 0};
    return {scale, scale, (outW - stageW * scale) / 2, (outH - stageH * scale) / 2};
}

}  // namespace platform
