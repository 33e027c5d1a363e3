#pragma once

#include "MultilangTextField.h"
#include "ingame/ResourceVector.h"
#include "platform/sdl/Sprite.h"

#include <string>

// The yield line: seven yields of the player's country, or of the province whose city panel is
// open under the city's name, centred on the informer's origin.
class CountryYeldInformer : public platform::Sprite {
public:
    // A negative width is the page width less 400.
    explicit CountryYeldInformer(int aw = -1);

    // An empty caption shows the entries alone.
    void showYelds(const ResourceVector& ar, const std::string& cap = "");
    void clearView();

    // The text of showYelds, without showing it.
    static std::string yeldText(const ResourceVector& ar, const std::string& cap = "");

    MultilangTextField tf;
};
