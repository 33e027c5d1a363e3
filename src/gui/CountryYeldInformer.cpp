/*
 * Formats seven entries of a resource vector as names with one-decimal values and shows them in a
 * text field. yeldText builds the string without touching the field, so the text can be had on its
 * own.
 */
#include "gui/CountryYeldInformer.h"

#include "AssetsSelector.h"
#include "ConstLibrary.h"
#include "Numbers.h"
#include "ingame/Rux3Consts.h"

#include <array>

namespace {

using R = Rux3Consts;

// Entries are printed in this order, and each value is used directly as an index into the
// ResourceVector.
constexpr std::array<int, 7> kSlots{R::PARAM_FOOD,   R::PARAM_LABOR,   R::PARAM_RULE,    R::PARAM_SOFTPOWER,
                                    R::PARAM_SENTRY, R::PARAM_OVERPOP, R::PARAM_MILPOWER};

}  // namespace

CountryYeldInformer::CountryYeldInformer(int aw)
    : tf(aw < 0 ? ConstLibrary::gameWidth - 400 : aw, 60, "", AssetsSelector::AssetsClass::FID_BIG, 24,
         0xFFFFFF) {
    addChild(&tf);
}

std::string CountryYeldInformer::yeldText(const ResourceVector& ar, const std::optional<std::string>& cap) {
    std::string s;
    if (cap) s = *cap + "\n";
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        // The separator goes only between entries, so seven entries have six bars.
        if (i > 0) s += " | ";
        s += ConstLibrary::getResourceName(kSlots[i]) + ": " + numbers::formatOneDecimal(ar[kSlots[i]]);
    }
    return s + "\n";
}

void CountryYeldInformer::showYelds(const ResourceVector& ar, const std::optional<std::string>& cap) {
    tf.showText(yeldText(ar, cap));
}

void CountryYeldInformer::clearView() {
    tf.showText(" ");
}
