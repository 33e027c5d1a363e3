#pragma once

#include "platform/sdl/MovieClip.h"
#include "platform/sdl/Sprite.h"

// A bar growing to the right of its origin: a blue base and over it a fill as long as the shown share.
class ProgressGauge : public platform::Sprite {
public:
    ProgressGauge();

    // The fill shows invested / total, held within empty and full; a total of 0 (or any pair without
    // a finite share) shows empty.
    void showValues(double invested, double total);
    // The full bar's length, whatever the fill shows.
    double gaugeWidth() const;

    platform::MovieClip base;
    platform::MovieClip fill;
};
