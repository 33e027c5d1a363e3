#pragma once

#include <string>
#include <vector>

class Country;

// An idea held by a share of a province's people, backed by the propaganda of some countries.
class Idea {
public:
    Idea(int idTp, Country* idCnt) : ideaType(idTp), ideaCountry(idCnt) {}

    void addSupporterCountry(Country* supporterCountry);
    void removeSupporterCountry(const Country* cnt);
    bool isSupportedByCountry(const Country* country) const;
    // The status line's text: the idea's name, the named country's capital, the share in percent.
    std::string toString() const;

    int ideaType;
    Country* ideaCountry;
    double percentageSupporters = 0;
    std::vector<Country*> supportingCountries;
};
