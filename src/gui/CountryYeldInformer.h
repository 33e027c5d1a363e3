#pragma once

#include "MultilangTextField.h"
#include "ingame/ResourceVector.h"
#include "platform/sdl/Sprite.h"

#include <optional>
#include <string>

// The yield line: seven yields of the player's country, or of the province whose city panel is
// open under the city's name, centred on the informer's origin.
class CountryYeldInformer : public platform::Sprite {
public:
    // A negative width is the page width less 400.
    explicit CountryYeldInformer(int aw = -1);

    // Without a caption the entries stand alone; with one (even an empty one) it has a line of its own.
    void showYelds(const ResourceVector& ar, const std::optional<std::string>& cap = std::nullopt);
    void clearView();

    // The text of showYelds, without showing it.
    static std::string yeldText(const ResourceVector& ar,
                                const std::optional<std::string>& cap = std::nullopt);

    MultilangTextField tf;
};
