#include "ingame/Idea.h"

#include <algorithm>

void Idea::addSupporterCountry(Country* supporterCountry) {
    if (!isSupportedByCountry(supporterCountry)) supportingCountries.push_back(supporterCountry);
}

void Idea::removeSupporterCountry(const Country* cnt) {
    std::erase(supportingCountries, cnt);
}

bool Idea::isSupportedByCountry(const Country* country) const {
    return std::find(supportingCountries.begin(), supportingCountries.end(), country) !=
           supportingCountries.end();
}
