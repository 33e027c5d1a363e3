#include "ConstLibrary.h"

#include "LangField.h"
#include "Numbers.h"
#include "TextCase.h"
#include "ingame/Rux3Consts.h"

#include <algorithm>
#include <cstddef>

using R = Rux3Consts;

const std::vector<std::string> ConstLibrary::gameLangsList = {"en", "ru"};

// clang-format off
const std::vector<std::vector<std::string>> ConstLibrary::allPhrases = {
    {"MOBILE RUX PRE-ALPHA", "СТРАТЕГИЯ ЗОРВЫ"},
    {"SETTINGS", "НАСТРОЙКИ", "НАЛАШТУВАННЯ", "AJUSTES", "IMPOSTAZIONI", "EINSTELLUNGEN", "PARAMÈTRES"},
    {"INFO", "ОБ ИГРЕ", "ПРО ГРУ", "INFO", "INFO", "INFO", "INFO"},
    {"SHOP"},
    {"GAMOVER"},
    {"PAUSE"},
    {"by Velmorand", "от Velmorand", "від Velmorand", "por Velmorand", "da Velmorand", "von Velmorand",
     "par Velmorand"},
    {"Best"},
    {"Turn", "Ход"},
    {"MAP SETTINGS", "НАСТРОЙКИ КАРТЫ"},
    {"Water %, land type, enemies, map size", "% Воды, тип земли, враги, размер карты"},
    {"Exit", "Выход в меню"},
    {"Resume", "Продолжить"},
    {"Manual", "Справка"},
    {"Classic development", "Классическое развитие"},
    {"Only war (experiment)", "Только война (эксперимент)"},
};

// The first match wins, so the order matters: the resource "разведка" comes before the tab
// "Разведка", and the project "война" before the tab "Война".
const std::vector<std::string> ConstLibrary::langPairs = {
    // Land buildings.
    "обелиск", "obelisk",
    "поле", "field",
    "шахта", "mine",
    "рыбацкая деревня", "fishing village",
    "лагерь охотников", "hunters camp",
    "крепость", "fortress",
    // Resources.
    "еда", "food",
    "богатство", "wealth",
    "труд", "labor",
    "наука", "science",
    "дипло", "diplo",
    "лидерство", "leadership",
    "разведка", "sentry",
    "свобода", "freedom",
    "власть", "power",
    "миграция", "migration",
    "войско", "Mil power",
    // Landmass layouts.
    "Пангея", "Pangaea",
    "Старый и новый свет", "Old and new world",
    "Континенты", "Continents",
    "архипелаги", "archipelagos",
    // Project kinds.
    "рост города", "city growth",
    "исследование", "research",
    "расширение территории", "territory expansion",
    "война", "war",
    "исследование территории", "exploration",
    "пропаганда", "propaganda",
    "революция", "revolution",
    "основание колонии", "colony foundation",
    "дипл. влияние", "diplo influence",
    "запас ресурса", "resource stock",
    "конвертация труда в ", "labor conversion into ",
    // City buildings and their effects.
    "Капитолий", "capitol",
    "РАТУША", "CITYHALL",
    "зернохранилище", "GRANARY",
    "ХРАМ", "TEMPLE",
    "казарма", "barracks",
    "жильё", "HOUSING",
    "колониальная администрация", "COLONY_ADMIN",
    "кузница", "FORGE",
    "академия дипломатов", "DIPLOACADEMY",
    "школа скаутов", "SCOUTSCHOOL",
    "+10% к Еде", "+10% to Food",
    "+1 к Влиянию", "+1 to Soft power",
    "+2 к Власти, +10% к Войскам", "+2 to Rule, +10% to Mil Power",
    "+2 жилых места", "+2 living space",
    "+10% к Труду", "+10% to Labor",
    "+10% к Влиянию", "+10% to Soft Power",
    "+10% к Разведке", "+10% to Sentry",
    // Planning tabs and actions.
    "Разведка", "Scout",
    "Строительство", "Build",
    "Война", "War",
    "Влияние", "Soft power",
    "Расширение", "Expand",
    "Наука (пока частично реализована только морская ветка)",
    "Science (partially implemented only the sea branch)",
    "Планировать разведку", "Plan Scout",
    "Отменить разведку", "Cancel Scout",
    "Планировать расширение", "Plan Expansion",
    "Отменить план расширения", "Cancel Expansion",
    "Планировать войну (рисовать стрелки)", "Plan War (swipe)",
    "Отмена плана стройки", "Cancel building",
    "Рыбаки (+1 к еде). труд:", "Fishermen (+1 food) labor:",
    "Поля (+1 к еде). труд:", "Field (+1 food) labor:",
    "Охотники (+1 к еде, +1 к разведке). труд:", "Hunter (+1 food, +1 sentry) labor:",
    "Обелиск (+1 к власти). труд:", "Obelisk (+1 rule) labor:",
    "Шахтёры (+1 к труду). труд:", "Mine (+1 labor) labor:",
    "Основать колонию", "Found colony",
    "Удалить стрелку", "Clear war arrows",
    "Влияние: присоединить страну как провинцию", "Influence: join your country as a province",
    "Влияние: подстрекать к восстанию во вражеских землях", "Influence: inspire revolution in enemy land",
    "Влияние: сделать независимую страну своей колонией",
    "Influence: make an independent country your colony",
    "Влияние: поддерживать текущее положение вещей",
    "Influence: keep the current happy with the current state",
    "Отмена влияния", "Clear influence",
    "Увеличить армию", "Increase army",
    "Уменьшить армию", "Decrease army",
    "Крепость (+1 к войска) труд:", "Castle (+1 mil) labor:",
    // Ideas.
    "СТАБИЛЬНОСТЬ", "STABLE",
    "ОБЪЯВИТЬ НЕЗАВИСИМОСТЬ", "DECLARE INDEPENDENCE",
    "ПРИСОЕДИНИТЬСЯ К СТРАНЕ", "JOIN COUNTRY COMPLETELY",
    "СТАТЬ КОЛОНИЕЙ", "BECOME COLONY",
    "ВЫЙТИ ИЗ ВЛИЯНИЯ", "STOP BEING COLONY",
    // Status line, city panel and message tab.
    "Влияние: ", "Influence: ",
    "Идеи:", "Ideas:",
    "нас:", "pop:",
    ":дом", ":cap",
    "Мы потеряли ", "We lost ",
    "Мы захватили ", "We captured ",
    "Страна ", "Country ",
    " перестала быть колонией!", "Is no more a colony!",
    "Появилась независимая страна: ", "New independent player: ",
    " стала колонией страны ", " became a colony of ",
    " вошла в состав страны ", " was annexed by ",
    "Вас захватили путём дипломатического влияния. В следующей версии вы сможете остаться в игре как "
    "лидер восстания. А пока - можете просто понаблюдать",
    "you were captured using diplomacy. In the future versions you'll be able to stay in the game as a "
    "rebellion leader. And for now you can spectate",
    "Вас захватили! В следующей версии вы сможете остаться в игре как лидер восстания. А пока - можете "
    "просто понаблюдать",
    "You were captured! In the future versions you'll be able to stay in the game as a rebellion leader. "
    "And for now you can spectate",
    // Map settings and the help of the war-only mode.
    "Вода: ", "Water: ",
    "Враги: ", "Enemies: ",
    "Размер: ", "Size: ",
    "1.Нажмите и держите для подготовки атаки\n2. Протяните стрелку для указания направления\n3. "
    "Отпустите для атаки",
    "1.Touch and Hold to prepare an attack.\n2. Drag the attack arrow to set the direction.\n3.Release "
    "the finger",
};
// clang-format on

namespace {

// The pair texts in lower case, made once.
const std::vector<std::string>& lowerPairs() {
    static const std::vector<std::string> lower = [] {
        std::vector<std::string> v;
        v.reserve(ConstLibrary::langPairs.size());
        for (const auto& s : ConstLibrary::langPairs) v.push_back(textcase::toLower(s));
        return v;
    }();
    return lower;
}

}  // namespace

void ConstLibrary::setupScales(int fullScreenW, int fullScreenH, int stageW, int stageH, bool webVersion) {
    const int w = webVersion ? stageW : fullScreenW;
    const int h = webVersion ? stageH : fullScreenH;
    // A zero or negative size would divide by zero below.
    if (w <= 0 || h <= 0) return;
    screenW = w;
    screenH = h;
    ratio = static_cast<double>(screenH) / screenW;
    gameHeight = H0;
    gameWidth = numbers::truncToInt(gameHeight / ratio);
}

void ConstLibrary::setupLang(int md, const std::string& deviceLang) {
    std::string code;
    if (md == -1) {
        code = deviceLang.substr(0, 2);
    } else if (md >= 0 && md < static_cast<int>(gameLangsList.size())) {
        code = gameLangsList[static_cast<std::size_t>(md)];
    }
    const auto it = std::find(gameLangsList.begin(), gameLangsList.end(), code);
    gameLanguageId = it == gameLangsList.end() ? LANG_EN : static_cast<int>(it - gameLangsList.begin());
}

void ConstLibrary::changeLang(int lid) {
    if (lid < 0 || lid >= static_cast<int>(gameLangsList.size())) return;
    gameLanguageId = lid;
    // By index, reading the size afresh: a field may be built or destroyed while redrawing.
    ++fieldWalkDepth;
    for (std::size_t i = 0; i < textFields.size(); ++i) {
        if (textFields[i] != nullptr) textFields[i]->updateLang();
    }
    if (--fieldWalkDepth == 0) std::erase(textFields, nullptr);
    if (langIdStore) langIdStore(lid);
}

std::string ConstLibrary::getTextOfId(int id) {
    if (id < 0 || id >= static_cast<int>(allPhrases.size())) return "!!!NO TEXT!!!";
    const auto& row = allPhrases[static_cast<std::size_t>(id)];
    if (gameLanguageId >= 0 && gameLanguageId < static_cast<int>(row.size())) {
        return row[static_cast<std::size_t>(gameLanguageId)];
    }
    return row[0];
}

std::string ConstLibrary::GetTranslation(const std::string& string) {
    const std::string key = textcase::toLower(string);
    const auto& lower = lowerPairs();
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (lower[i] != key) continue;
        const bool russianText = i % 2 == 0;
        if (russianText && gameLanguageId == LANG_EN) return langPairs[i + 1];
        if (!russianText && gameLanguageId == LANG_RU) return langPairs[i - 1];
        return string;
    }
    return string;
}

void ConstLibrary::registerTextField(LangField* field) {
    if (field == nullptr) return;
    if (std::find(textFields.begin(), textFields.end(), field) != textFields.end()) return;
    textFields.push_back(field);
}

void ConstLibrary::unregisterTextField(LangField* field) {
    if (field == nullptr) return;
    const auto it = std::find(textFields.begin(), textFields.end(), field);
    if (it == textFields.end()) return;
    // During a language switch the slot is only cleared, so the walk keeps its place.
    if (fieldWalkDepth > 0) {
        *it = nullptr;
    } else {
        textFields.erase(it);
    }
}

const std::vector<LangField*>& ConstLibrary::allTextFields() {
    return textFields;
}

std::string ConstLibrary::getBuildingName(int bldType) {
    switch (bldType) {
        case R::BLDG_OBELISK:
            return GetTranslation("обелиск");
        case R::BLDG_FIELD:
            return GetTranslation("поле");
        case R::BLDG_MINE:
            return GetTranslation("шахта");
        case R::BLDG_FISHERMEN:
            return GetTranslation("рыбацкая деревня");
        case R::BLDG_HUNTER:
            return GetTranslation("лагерь охотников");
        case R::BLDG_CASTLE:
            return GetTranslation("крепость");
        default:
            return "";
    }
}

std::string ConstLibrary::getResourceName(int rid) {
    switch (rid) {
        case R::PARAM_FOOD:
            return GetTranslation("еда");
        case R::PARAM_WEALTH:
            return GetTranslation("wealth");
        case R::PARAM_LABOR:
            return GetTranslation("труд");
        case R::PARAM_SCIENCE:
            return GetTranslation("science");
        case R::PARAM_SOFTPOWER:
            return GetTranslation("дипло");
        case R::PARAM_LEADERSHIP:
            return GetTranslation("leadership");
        case R::PARAM_SENTRY:
            return GetTranslation("разведка");
        case R::PARAM_FREEDOM:
            return GetTranslation("freedom");
        case R::PARAM_RULE:
            return GetTranslation("власть");
        case R::PARAM_OVERPOP:
            return GetTranslation("миграция");
        case R::PARAM_MILPOWER:
            return GetTranslation("войско");
        default:
            return "";
    }
}

std::string ConstLibrary::getCityBuildingName(int rid) {
    switch (rid) {
        case R::BUILD_CAPITOL:
            return GetTranslation("capitol");
        case R::BUILD_CITYHALL:
            return GetTranslation("CITYHALL");
        case R::BUILD_GRANARY:
            return GetTranslation("GRANARY");
        case R::BUILD_TEMPLE:
            return GetTranslation("TEMPLE");
        case R::BUILD_BARRACKS:
            return GetTranslation("barracks");
        case R::BUILD_HOUSING:
            return GetTranslation("HOUSING");
        case R::BUILD_COLONY_ADMIN:
            return GetTranslation("COLONY_ADMIN");
        case R::BUILD_FORGE:
            return GetTranslation("FORGE");
        case R::BUILD_DIPLOACADEMY:
            return GetTranslation("DIPLOACADEMY");
        case R::BUILD_SCOUTSCHOOL:
            return GetTranslation("SCOUTSCHOOL");
        default:
            return "";
    }
}

std::string ConstLibrary::getGenLandMassName(int landMassTypeId) {
    switch (landMassTypeId) {
        case R::GENPARAM_LANDMASS_PANGAEA:
            return GetTranslation("Пангея");
        case R::GENPARAM_LANDMASS_OLDANDNEWWORLD:
            return GetTranslation("Старый и новый свет");
        case R::GENPARAM_LANDMASS_MANYCONTINENTS:
            return GetTranslation("Континенты");
        case R::GENPARAM_LANDMASS_ARCHIPELAGOES:
            return GetTranslation("архипелаги");
        default:
            return "";
    }
}

std::string ConstLibrary::getProjectExplanation(int projTypeId, int projectModCode) {
    switch (projTypeId) {
        case R::PROJ_GROWTH:
            return GetTranslation("рост города");
        case R::PROJ_RESEARCH:
            return GetTranslation("исследование");
        case R::PROJ_EXPANSION:
            return GetTranslation("расширение территории");
        case R::PROJ_WAR:
            return GetTranslation("война");
        case R::PROJ_EXPLORATION:
            return GetTranslation("исследование территории");
        case R::PROJ_PROPAGANDA:
            return GetTranslation("пропаганда");
        case R::PROJ_REVOLUTION:
            return GetTranslation("революция");
        case R::PROJ_BUILDING:
            return getBuildingName(projectModCode);
        case R::PROJ_CITYBUILD:
            return GetTranslation("основание колонии");
        case R::PROJ_BUILDING_IN_CITY:
            return getCityBuildingName(projectModCode);
        case R::PROJ_EXPLOITATION:
            return GetTranslation("дипл. влияние");
        case R::PROJ_RESSTORAGE:
            return GetTranslation("запас ресурса");
        case R::PROJ_LABORCONVERT:
            return GetTranslation("конвертация труда в ") + getResourceName(projectModCode);
        default:
            return "";
    }
}

std::string ConstLibrary::getCityBuildingEffect(int val) {
    switch (val) {
        case R::BUILD_GRANARY:
            return GetTranslation("+10% to Food");
        case R::BUILD_TEMPLE:
            return GetTranslation("+1 to Soft power");
        case R::BUILD_BARRACKS:
            return GetTranslation("+2 to Rule, +10% to Mil Power");
        case R::BUILD_HOUSING:
            return GetTranslation("+2 living space");
        case R::BUILD_FORGE:
            return GetTranslation("+10% to Labor");
        case R::BUILD_DIPLOACADEMY:
            return GetTranslation("+10% to Soft Power");
        case R::BUILD_SCOUTSCHOOL:
            return GetTranslation("+10% to Sentry");
        default:
            return "";
    }
}

namespace {

// English caption keys by planning action id (the interface's TAB_ codes); 19 and 21 are no actions.
const char* const kTabKeys[] = {
    "Scout",
    "Build",
    "War",
    "Soft power",
    "Expand",
    "Science (partially implemented only the sea branch)",
    "Plan Scout",
    "Cancel Scout",
    "Plan Expansion",
    "Cancel Expansion",
    "Plan War (swipe)",
    "Cancel building",
    "Fishermen (+1 food) labor:",
    "Field (+1 food) labor:",
    "Hunter (+1 food, +1 sentry) labor:",
    "Obelisk (+1 rule) labor:",
    "Mine (+1 labor) labor:",
    "Found colony",
    "Clear war arrows",
    "",
    "Influence: join your country as a province",
    "",
    "Influence: inspire revolution in enemy land",
    "Influence: make an independent country your colony",
    "Influence: keep the current happy with the current state",
    "Clear influence",
    "Increase army",
    "Decrease army",
    "Castle (+1 mil) labor:",
};

}  // namespace

std::string ConstLibrary::getTabName(int val) {
    constexpr int count = static_cast<int>(sizeof kTabKeys / sizeof kTabKeys[0]);
    if (val < 0 || val >= count) return "";
    std::string caption = GetTranslation(kTabKeys[val]);
    const int bldg = getBuildingSpecificationFromPlan(val);
    if (bldg >= 0) caption += std::to_string(getLandBuildingLabor(bldg));
    return caption;
}

int ConstLibrary::getLandBuildingLabor(int bldgId) {
    switch (bldgId) {
        case R::BLDG_OBELISK:
            return 80;
        case R::BLDG_FIELD:
            return 60;
        case R::BLDG_MINE:
            return 60;
        case R::BLDG_FISHERMEN:
            return 40;
        case R::BLDG_HUNTER:
            return 40;
        case R::BLDG_CASTLE:
            return 200;
        default:
            return 1;
    }
}

int ConstLibrary::getBuildingInCityLabor(int bldgId) {
    switch (bldgId) {
        case R::BUILD_CAPITOL:
            return 400;
        case R::BUILD_CITYHALL:
            return 400;
        case R::BUILD_GRANARY:
            return 120;
        case R::BUILD_TEMPLE:
            return 120;
        case R::BUILD_BARRACKS:
            return 80;
        case R::BUILD_HOUSING:
            return 120;
        case R::BUILD_COLONY_ADMIN:
            return 400;
        case R::BUILD_FORGE:
            return 160;
        case R::BUILD_DIPLOACADEMY:
            return 200;
        case R::BUILD_SCOUTSCHOOL:
            return 120;
        default:
            return 1;
    }
}

int ConstLibrary::getBuildingSpecificationFromPlan(int mode) {
    // Planning action ids of the building tab.
    switch (mode) {
        case 12:
            return R::BLDG_FISHERMEN;
        case 13:
            return R::BLDG_FIELD;
        case 14:
            return R::BLDG_HUNTER;
        case 15:
            return R::BLDG_OBELISK;
        case 16:
            return R::BLDG_MINE;
        case 28:
            return R::BLDG_CASTLE;
        default:
            return -1;
    }
}

int ConstLibrary::getInfluenceSpecificationFromPlan(int mode) {
    // Planning action ids of the soft-power tab.
    switch (mode) {
        case 17:
            return R::PROJ_OUTER_POLICY_SPEC_BUILDCITY;
        case 20:
            return R::PROJ_OUTER_POLICY_SPEC_JOINCOMPLETELY;
        case 22:
            return R::PROJ_OUTER_POLICY_SPEC_REBELLION;
        case 23:
            return R::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY;
        case 24:
            return R::PROJ_OUTER_POLICY_SPEC_STAYHAPPY;
        default:
            return -1;
    }
}

int ConstLibrary::getHighlightFrameFromProject(int projId, int projSpec) {
    switch (projId) {
        case R::PROJ_EXPANSION:
            return 2;
        case R::PROJ_EXPLORATION:
            return 1;
        case R::PROJ_PROPAGANDA:
            switch (projSpec) {
                case R::PROJ_OUTER_POLICY_SPEC_BUILDCITY:
                    return 8;
                case R::PROJ_OUTER_POLICY_SPEC_STAYHAPPY:
                    return 12;
                case R::PROJ_OUTER_POLICY_SPEC_JOINCOMPLETELY:
                    return 10;
                case R::PROJ_OUTER_POLICY_SPEC_REBELLION:
                    return 11;
                case R::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY:
                    return 9;
                default:
                    return 0;
            }
        case R::PROJ_BUILDING:
            switch (projSpec) {
                case R::BLDG_OBELISK:
                    return 6;
                case R::BLDG_FIELD:
                    return 4;
                case R::BLDG_MINE:
                    return 7;
                case R::BLDG_FISHERMEN:
                    return 3;
                case R::BLDG_HUNTER:
                    return 5;
                case R::BLDG_CASTLE:
                    return 15;
                default:
                    return 0;
            }
        default:
            return 0;
    }
}
