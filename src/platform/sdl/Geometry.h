#pragma once

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // The transform that applies `inner` first, then this one.
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // False when the transform squashes everything onto a line (a zero scale).
    bool invert(Matrix& out) const;
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
};

// Where a stage of fixed logical size sits in a window of another shape: scaled alike on both axes to
// fit, centred, with bars on the two sides that are left over. A shape that differs by less than one
// stage unit (the stage's width is the window's shape rounded down) is stretched to fill instead.
struct Letterbox {
    double scaleX = 1;
    double scaleY = 1;
    double offsetX = 0;
    double offsetY = 0;

    // A stage of stageW x stageH units in an output of outW x outH (pixels or mouse units).
    static Letterbox fit(double stageW, double stageH, double outW, double outH);
    Matrix toOutput() const { return {scaleX, 0, 0, scaleY, offsetX, offsetY}; }
    Point toStage(double outX, double outY) const {
        return {(outX - offsetX) / scaleX, (outY - offsetY) / scaleY};
    }
};

// The bounding box of a rectangle after a transform.
Rect transformRect(const Matrix& m, const Rect& r);

}  // namespace platform
