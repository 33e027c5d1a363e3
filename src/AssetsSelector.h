#pragma once

#include "Assets.h"

// Widgets reach their textures through AssetsClass, never by naming the registry: there is one asset
// class in this build, so the choice is made here, at compile time.
class AssetsSelector {
public:
    AssetsSelector() = delete;
    using AssetsClass = Assets;
};
