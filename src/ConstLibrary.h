#pragma once

#include <functional>
#include <string>
#include <vector>

class LangField;

// Screen scales, the game language, phrases, name lookups and small rule tables. Static only.
class ConstLibrary {
public:
    ConstLibrary() = delete;

    // Design size of the page layouts; H0 is also the logical stage height.
    static constexpr int W0 = 800;
    static constexpr int H0 = 600;

    static inline int screenW = 800;
    static inline int screenH = 600;
    static inline double ratio = 0.75;
    static inline int gameWidth = 800;
    static inline int gameHeight = 600;

    static inline const std::string versionNum = "0.2.8";

    static constexpr int LANG_EN = 0;
    static constexpr int LANG_RU = 1;
    static constexpr int LANG_UK = 2;
    static constexpr int LANG_ES = 3;
    static constexpr int LANG_IT = 4;
    static constexpr int LANG_DE = 5;
    static constexpr int LANG_FR = 6;

    static inline int gameLanguageId = LANG_EN;
    // The selectable languages by language id.
    static const std::vector<std::string> gameLangsList;

    // Text ids: rows of allPhrases.
    static constexpr int TID_GAMECAPTION = 0;
    static constexpr int TID_SETTINGS = 1;
    static constexpr int TID_INFO = 2;
    static constexpr int TID_SHOP = 3;
    static constexpr int TID_GAMOVER = 4;
    static constexpr int TID_PAUSE = 5;
    static constexpr int TID_VELMORAND = 6;
    static constexpr int TID_BEST = 7;
    static constexpr int TID_TURN = 8;
    static constexpr int TID_MAPSETTINGS = 9;
    static constexpr int TID_MAPSETTINGSEXPL = 10;
    static constexpr int TID_EXIT = 11;
    static constexpr int TID_RESUME = 12;
    static constexpr int TID_MANUAL = 13;
    static constexpr int TID_CLASSIC = 14;
    static constexpr int TID_EXPERIMENT = 15;

    // Row k: the phrase of text id k, one column per language; a row has 1, 2 or 7 columns.
    static const std::vector<std::vector<std::string>> allPhrases;
    // Flat pairs: 2k is the Russian form, 2k + 1 the English form of one phrase.
    static const std::vector<std::string> langPairs;

    // Screen and stage sizes in pixels. The web build sizes the game to its stage, every other
    // build to the full screen. A non-positive size leaves the scales as they were.
    static void setupScales(int fullScreenW, int fullScreenH, int stageW, int stageH, bool webVersion);

    // md: the language id stored in the save, -1 for none; deviceLang: the device's language code.
    static void setupLang(int md, const std::string& deviceLang);

    // Switches the language, redraws every registered field and hands lid to the save.
    // An id outside gameLangsList changes nothing.
    static void changeLang(int lid);

    static std::string getTextOfId(int id);
    static std::string GetTranslation(const std::string& string);

    // Registry of the fields a language switch redraws, in order of registration. A field
    // registers when built and unregisters when destroyed; while a switch runs, a field that left
    // shows as a null slot.
    static void registerTextField(LangField* field);
    static void unregisterTextField(LangField* field);
    static const std::vector<LangField*>& allTextFields();

    // Receiver of the chosen language id (the local save); none installed skips the call.
    static inline std::function<void(int)> langIdStore;

    // Name lookups: the name of a code in the game language, empty for a code without one.
    static std::string getBuildingName(int bldType);
    static std::string getResourceName(int rid);
    static std::string getCityBuildingName(int rid);
    static std::string getGenLandMassName(int landMassTypeId);
    static std::string getProjectExplanation(int projTypeId, int projectModCode);
    static std::string getCityBuildingEffect(int val);
    // Caption of a planning action id, with the labour of the land-building actions appended.
    static std::string getTabName(int val);

    // Rule tables.
    static int getLandBuildingLabor(int bldgId);
    static int getBuildingInCityLabor(int bldgId);
    static int getBuildingSpecificationFromPlan(int mode);
    static int getInfluenceSpecificationFromPlan(int mode);
    static int getHighlightFrameFromProject(int projId, int projSpec);

private:
    static inline std::vector<LangField*> textFields;
    static inline int fieldWalkDepth = 0;
};
