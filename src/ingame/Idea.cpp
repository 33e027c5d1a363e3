/*
 * Keeps the list of countries backing an idea and builds its display text. The list holds plain
 * pointers compared by identity, and adding goes through the membership test, so a country appears
 * at most once however often it is added.
 */
#include "ingame/Idea.h"

#include "ConstLibrary.h"
#include "Numbers.h"
#include "ingame/Country.h"
#include "ingame/Rux3Consts.h"

#include <algorithm>

void Idea::addSupporterCountry(Country* supporterCountry) {
    if (!isSupportedByCountry(supporterCountry)) supportingCountries.push_back(supporterCountry);
}

void Idea::removeSupporterCountry(const Country* cnt) {
    // Does nothing when cnt is not in the list.
    std::erase(supportingCountries, cnt);
}

bool Idea::isSupportedByCountry(const Country* country) const {
    return std::find(supportingCountries.begin(), supportingCountries.end(), country) !=
           supportingCountries.end();
}

std::string Idea::toString() const {
    std::string name;
    switch (ideaType) {
        case Rux3Consts::IDEA_NONE:
            name = "NONE";
            break;
        case Rux3Consts::IDEA_STAYASWEARE:
            name = ConstLibrary::GetTranslation("STABLE");
            break;
        case Rux3Consts::IDEA_DECLARE_INDEPENDENCE:
            name = ConstLibrary::GetTranslation("DECLARE INDEPENDENCE");
            break;
        case Rux3Consts::IDEA_JOIN_COUNTRY_COMPLETELY:
            name = ConstLibrary::GetTranslation("JOIN COUNTRY COMPLETELY");
            break;
        case Rux3Consts::IDEA_BECOME_COLONY:
            name = ConstLibrary::GetTranslation("BECOME COLONY");
            break;
        case Rux3Consts::IDEA_EXIT_CONTROLZONE:
            name = ConstLibrary::GetTranslation("STOP BEING COLONY");
            break;
        default:
            // An unlisted code still yields readable text with its number instead of failing.
            name = "IDeac Code:" + std::to_string(ideaType);
            break;
    }
    // ideaCountry may be null, and the text then goes straight from the name to the share.
    if (ideaCountry != nullptr) name += ": " + ideaCountry->getCapitalCityName();
    // percentageSupporters is a fraction: 0.25 is shown as 25 percent.
    return name + " % = " + numbers::formatOneDecimal(percentageSupporters * 100);
}
