#pragma once

#include "platform/sdl/MovieClip.h"

// A paper-edge triangle along a shore side. Pooled; a free piece hides in place.
class ShoreDoodle : public platform::MovieClip {
public:
    ShoreDoodle();

    void setProperties(int fr, int ax, int ay, double rot);
    void back2Pool();

    bool isInPool = true;
};
