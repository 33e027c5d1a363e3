#pragma once

#include "ingame/Rux3Consts.h"

#include <array>

// One amount per resource code (food, wealth, labour, ... military power).
using ResourceVector = std::array<double, Rux3Consts::CONST_NUM_PARAMS>;
