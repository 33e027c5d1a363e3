#pragma once

#include "platform/core/Event.h"

#include <string>

// The game's own event: a type and two ints ("MoveMade", "interfaceClick", "buildingUpgrade").
class ResultEvent : public platform::Event {
public:
    explicit ResultEvent(std::string type, int val1 = 0, int val2 = 0, bool bubbles = false)
        : platform::Event(std::move(type), bubbles), value1(val1), value2(val2) {}

    int value1;
    int value2;
};
