/*
 * Turns rule codes and text ids into the words a player reads, and holds the screen scale and the
 * game language. A name lookup finds its code in a small table and passes the key there through
 * GetTranslation, which picks the form for gameLanguageId out of langPairs; phrases by id come
 * straight from allPhrases. The numeric rule lookups go through valueOf and do not depend on the
 * language. Texts are returned as copies made for the language of the moment, so after a switch
 * they have to be fetched again, which changeLang brings about by walking the registered fields.
 */
#include "ConstLibrary.h"

#include "LangField.h"
#include "Numbers.h"
#include "TextCase.h"
#include "ingame/Rux3Consts.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>

using R = Rux3Consts;

// The position is the language id, so "en" must stay at LANG_EN and "ru" at LANG_RU. The length is
// also the limit that setupLang and changeLang check: with two entries, changeLang(2) does
// nothing, even though some rows of allPhrases have a third column.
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
    // Built on the first lookup and not at program start, so langPairs is complete by then. Entry
    // i is the lower-case form of langPairs[i]; GetTranslation relies on this to step from a match
    // here to its partner there.
    static const std::vector<std::string> lower = [] {
        std::vector<std::string> v;
        v.reserve(ConstLibrary::langPairs.size());
        for (const auto& s : ConstLibrary::langPairs) v.push_back(textcase::toLower(s));
        return v;
    }();
    return lower;
}

}  // namespace

// Keeps the stage height fixed at H0 and lets the width follow the shape of the screen. A 2000 x
// 1000 screen gives ratio 0.5 and a stage of 1200 x 600; a 1600 x 1200 one gives 0.75 and 800 x
// 600.
void ConstLibrary::setupScales(int fullScreenW, int fullScreenH, int stageW, int stageH, bool webVersion) {
    const int w = webVersion ? stageW : fullScreenW;
    const int h = webVersion ? stageH : fullScreenH;
    // A zero or negative size would divide by zero below.
    if (w <= 0 || h <= 0) return;
    screenW = w;
    screenH = h;
    // Height over width, the inverse of the usual aspect ratio. The cast keeps the fraction: in
    // whole numbers, 1000 / 2000 would be 0 and the width below would divide by it.
    ratio = static_cast<double>(screenH) / screenW;
    gameHeight = H0;
    gameWidth = numbers::truncToInt(gameHeight / ratio);
}

// Picks the starting language only: no field is redrawn and nothing is handed to langIdStore,
// unlike in changeLang.
void ConstLibrary::setupLang(int md, const std::string& deviceLang) {
    std::string code;
    if (md == -1) {
        // Only the first two letters count, so "ru-RU" becomes "ru". The comparison below is
        // case-sensitive, and an empty device code simply stays empty.
        code = deviceLang.substr(0, 2);
    } else if (md >= 0 && md < static_cast<int>(gameLangsList.size())) {
        code = gameLangsList[static_cast<std::size_t>(md)];
    }
    // Whatever is not in the list ends as English: a device set to "fr", or a stored id out of
    // range such as 7, which leaves code empty.
    const auto it = std::find(gameLangsList.begin(), gameLangsList.end(), code);
    gameLanguageId = it == gameLangsList.end() ? LANG_EN : static_cast<int>(it - gameLangsList.begin());
}

// The new id is set before the walk because the fields look up their texts while they redraw.
// Choosing the language already in use still redraws and stores it.
void ConstLibrary::changeLang(int lid) {
    if (lid < 0 || lid >= static_cast<int>(gameLangsList.size())) return;
    gameLanguageId = lid;
    // By index, reading the size afresh: a field may be built or destroyed while redrawing.
    ++fieldWalkDepth;
    // A field registered during the walk lands at the end of the list and is reached too.
    // Iterators would not survive that, since push_back may move the storage.
    for (std::size_t i = 0; i < textFields.size(); ++i) {
        if (textFields[i] != nullptr) textFields[i]->updateLang();
    }
    // The depth is a count and not a flag because updateLang could itself lead to another
    // changeLang. The inner walk must leave the null slots alone; only the outermost one removes
    // them, when no index into the list is in use any more.
    if (--fieldWalkDepth == 0) std::erase(textFields, nullptr);
    if (langIdStore) langIdStore(lid);
}

// An unknown id yields a visible marker instead of an error. A row too short for the language
// falls back to its first column, the English one: with language id 1, TID_SHOP still gives
// "SHOP", while TID_TURN gives "Ход". Each row therefore needs at least one column.
std::string ConstLibrary::getTextOfId(int id) {
    if (id < 0 || id >= static_cast<int>(allPhrases.size())) return "!!!NO TEXT!!!";
    const auto& row = allPhrases[static_cast<std::size_t>(id)];
    if (gameLanguageId >= 0 && gameLanguageId < static_cast<int>(row.size())) {
        return row[static_cast<std::size_t>(gameLanguageId)];
    }
    return row[0];
}

// Translates in either direction, ignoring case, and only on a match of the whole text. With
// Russian on, "food" is found at an odd index and gives the entry before it, "еда"; with English
// on, "еда" gives "food". The result has the spelling of the table, not that of the argument:
// "War" in Russian gives "война", from the project pair that comes first.
std::string ConstLibrary::GetTranslation(const std::string& string) {
    const std::string key = textcase::toLower(string);
    const auto& lower = lowerPairs();
    for (std::size_t i = 0; i < lower.size(); ++i) {
        if (lower[i] != key) continue;
        const bool russianText = i % 2 == 0;
        // The partner at i + 1 exists only because langPairs has an even number of entries. One
        // missing comma between two texts would join them and shift each later pair.
        if (russianText && gameLanguageId == LANG_EN) return langPairs[i + 1];
        if (!russianText && gameLanguageId == LANG_RU) return langPairs[i - 1];
        // Reached when the text is already in the game language, or when that language is neither
        // English nor Russian. The argument then comes back with its own capitals, and later pairs
        // are not tried.
        return string;
    }
    return string;
}

// A field is listed once however often it registers, so a switch redraws it once. The list holds
// plain pointers and owns nothing: a field has to unregister before it dies, or the next switch
// would call into freed memory.
void ConstLibrary::registerTextField(LangField* field) {
    if (field == nullptr) return;
    if (std::find(textFields.begin(), textFields.end(), field) != textFields.end()) return;
    textFields.push_back(field);
}

// Unknown fields are ignored, so calling this twice does no harm. Erasing during a walk would move
// the next field into the slot just visited, and that field would miss its redraw.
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

// Gives the live list, not a copy: registering or unregistering a field can invalidate iterators
// into it.
const std::vector<LangField*>& ConstLibrary::allTextFields() {
    return textFields;
}

namespace {

// Code tables: the key that a name lookup translates, or a rule value, by rule code.
struct CodeKey {
    // Tables are searched from the front, so if a code were listed twice, the later row would have
    // no effect.
    int code;
    // Must match an entry of langPairs apart from case; a key without a pair is shown as it stands
    // in both languages.
    const char* key;
};

// The value may be a labour cost, a frame number or another rule code, depending on the table.
struct CodeValue {
    int code;
    int value;
};

// The key is translated on each call, so the same code gives a new name after a language switch.
// The table stores no finished text.
std::string nameOf(std::span<const CodeKey> table, int code) {
    for (const auto& e : table)
        if (e.code == code) return ConstLibrary::GetTranslation(e.key);
    return "";
}

// The fallback belongs to the caller, as a code without a row means different things: 1 for
// labour, -1 for no matching action, 0 for a plan mark.
int valueOf(std::span<const CodeValue> table, int code, int fallback) {
    for (const auto& e : table)
        if (e.code == code) return e.value;
    return fallback;
}

// Keys are in Russian or English as the game always had them; either works for the translation.
constexpr CodeKey kBuildingNames[] = {
    {R::BLDG_OBELISK, "обелиск"},
    {R::BLDG_FIELD, "поле"},
    {R::BLDG_MINE, "шахта"},
    {R::BLDG_FISHERMEN, "рыбацкая деревня"},
    {R::BLDG_HUNTER, "лагерь охотников"},
    {R::BLDG_CASTLE, "крепость"},
};

// The key for PARAM_SENTRY finds the resource pair and gives "sentry" in English; the tab of the
// same Russian name has to use its English key "Scout" instead.
constexpr CodeKey kResourceNames[] = {
    {R::PARAM_FOOD, "еда"},         {R::PARAM_WEALTH, "wealth"},   {R::PARAM_LABOR, "труд"},
    {R::PARAM_SCIENCE, "science"},  {R::PARAM_SOFTPOWER, "дипло"}, {R::PARAM_LEADERSHIP, "leadership"},
    {R::PARAM_SENTRY, "разведка"},  {R::PARAM_FREEDOM, "freedom"}, {R::PARAM_RULE, "власть"},
    {R::PARAM_OVERPOP, "миграция"}, {R::PARAM_MILPOWER, "войско"},
};

// In an English game these keys come back exactly as written here, capitals included; in a Russian
// one "TEMPLE" gives "ХРАМ".
constexpr CodeKey kCityBuildingNames[] = {
    {R::BUILD_CAPITOL, "capitol"},           {R::BUILD_CITYHALL, "CITYHALL"},
    {R::BUILD_GRANARY, "GRANARY"},           {R::BUILD_TEMPLE, "TEMPLE"},
    {R::BUILD_BARRACKS, "barracks"},         {R::BUILD_HOUSING, "HOUSING"},
    {R::BUILD_COLONY_ADMIN, "COLONY_ADMIN"}, {R::BUILD_FORGE, "FORGE"},
    {R::BUILD_DIPLOACADEMY, "DIPLOACADEMY"}, {R::BUILD_SCOUTSCHOOL, "SCOUTSCHOOL"},
};

// Russian keys: a Russian game shows them unchanged, an English one shows the partner, such as
// "Pangaea".
constexpr CodeKey kLandMassNames[] = {
    {R::GENPARAM_LANDMASS_PANGAEA, "Пангея"},
    {R::GENPARAM_LANDMASS_OLDANDNEWWORLD, "Старый и новый свет"},
    {R::GENPARAM_LANDMASS_MANYCONTINENTS, "Континенты"},
    {R::GENPARAM_LANDMASS_ARCHIPELAGOES, "архипелаги"},
};

// Project kinds whose name does not depend on the sub-kind.
constexpr CodeKey kProjectNames[] = {
    {R::PROJ_GROWTH, "рост города"},
    {R::PROJ_RESEARCH, "исследование"},
    {R::PROJ_EXPANSION, "расширение территории"},
    {R::PROJ_WAR, "война"},
    {R::PROJ_EXPLORATION, "исследование территории"},
    {R::PROJ_PROPAGANDA, "пропаганда"},
    {R::PROJ_REVOLUTION, "революция"},
    {R::PROJ_CITYBUILD, "основание колонии"},
    {R::PROJ_EXPLOITATION, "дипл. влияние"},
    {R::PROJ_RESSTORAGE, "запас ресурса"},
};

// Captions only: the figures in them are plain text that no lookup here calculates with. The
// capitol, the city hall and the colony administration have no row, so their effect is an empty
// string.
constexpr CodeKey kCityBuildingEffects[] = {
    {R::BUILD_GRANARY, "+10% to Food"},
    {R::BUILD_TEMPLE, "+1 to Soft power"},
    {R::BUILD_BARRACKS, "+2 to Rule, +10% to Mil Power"},
    {R::BUILD_HOUSING, "+2 living space"},
    {R::BUILD_FORGE, "+10% to Labor"},
    {R::BUILD_DIPLOACADEMY, "+10% to Soft Power"},
    {R::BUILD_SCOUTSCHOOL, "+10% to Sentry"},
};

// English caption keys by planning action id (the interface's TAB_ codes); 19 and 21 are no actions.
constexpr const char* kTabKeys[] = {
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

// These costs also end up in the captions of getTabName, so a change here shows in the planning
// tabs without touching any text.
constexpr CodeValue kLandBuildingLabor[] = {
    {R::BLDG_OBELISK, 80},   {R::BLDG_FIELD, 60},  {R::BLDG_MINE, 60},
    {R::BLDG_FISHERMEN, 40}, {R::BLDG_HUNTER, 40}, {R::BLDG_CASTLE, 200},
};

// Has a row for each building in kCityBuildingNames. A new city building needs one in both tables,
// or it would cost 1 labour or have no name.
constexpr CodeValue kCityBuildingLabor[] = {
    {R::BUILD_CAPITOL, 400},      {R::BUILD_CITYHALL, 400}, {R::BUILD_GRANARY, 120},
    {R::BUILD_TEMPLE, 120},       {R::BUILD_BARRACKS, 80},  {R::BUILD_HOUSING, 120},
    {R::BUILD_COLONY_ADMIN, 400}, {R::BUILD_FORGE, 160},    {R::BUILD_DIPLOACADEMY, 200},
    {R::BUILD_SCOUTSCHOOL, 120},
};

// Planning action ids of the building tab -> land building.
constexpr CodeValue kBuildingActions[] = {
    {12, R::BLDG_FISHERMEN}, {13, R::BLDG_FIELD}, {14, R::BLDG_HUNTER},
    {15, R::BLDG_OBELISK},   {16, R::BLDG_MINE},  {28, R::BLDG_CASTLE},
};

// Planning action ids of the soft-power tab -> outer-policy sub-kind.
constexpr CodeValue kInfluenceActions[] = {
    {17, R::PROJ_OUTER_POLICY_SPEC_BUILDCITY}, {20, R::PROJ_OUTER_POLICY_SPEC_JOINCOMPLETELY},
    {22, R::PROJ_OUTER_POLICY_SPEC_REBELLION}, {23, R::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY},
    {24, R::PROJ_OUTER_POLICY_SPEC_STAYHAPPY},
};

// Plan-mark frames by sub-kind.
constexpr CodeValue kPropagandaMarks[] = {
    {R::PROJ_OUTER_POLICY_SPEC_BUILDCITY, 8},       {R::PROJ_OUTER_POLICY_SPEC_STAYHAPPY, 12},
    {R::PROJ_OUTER_POLICY_SPEC_JOINCOMPLETELY, 10}, {R::PROJ_OUTER_POLICY_SPEC_REBELLION, 11},
    {R::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY, 9},
};

// These frames do not overlap with 8 to 12 in kPropagandaMarks or with the 1 and 2 that
// getHighlightFrameFromProject returns directly, so each plan keeps a mark of its own.
constexpr CodeValue kLandBuildingMarks[] = {
    {R::BLDG_OBELISK, 6},   {R::BLDG_FIELD, 4},  {R::BLDG_MINE, 7},
    {R::BLDG_FISHERMEN, 3}, {R::BLDG_HUNTER, 5}, {R::BLDG_CASTLE, 15},
};

}  // namespace

std::string ConstLibrary::getBuildingName(int bldType) {
    return nameOf(kBuildingNames, bldType);
}

std::string ConstLibrary::getResourceName(int rid) {
    return nameOf(kResourceNames, rid);
}

std::string ConstLibrary::getCityBuildingName(int rid) {
    return nameOf(kCityBuildingNames, rid);
}

std::string ConstLibrary::getGenLandMassName(int landMassTypeId) {
    return nameOf(kLandMassNames, landMassTypeId);
}

// The meaning of projectModCode depends on the project type: a land building, a city building or a
// resource. Other types ignore it.
std::string ConstLibrary::getProjectExplanation(int projTypeId, int projectModCode) {
    switch (projTypeId) {
        case R::PROJ_BUILDING:
            return getBuildingName(projectModCode);
        case R::PROJ_BUILDING_IN_CITY:
            return getCityBuildingName(projectModCode);
        case R::PROJ_LABORCONVERT:
            // The space at the end is part of the key and of both forms in langPairs; without it
            // the pair would not be found and the two words would run together. With PARAM_FOOD,
            // an English game gives "labor conversion into food".
            return GetTranslation("конвертация труда в ") + getResourceName(projectModCode);
        default:
            return nameOf(kProjectNames, projTypeId);
    }
}

std::string ConstLibrary::getCityBuildingEffect(int val) {
    return nameOf(kCityBuildingEffects, val);
}

// The id is used directly as an index into kTabKeys, so a caption may not be inserted in the
// middle without renumbering the actions; the empty entries hold the places of 19 and 21.
std::string ConstLibrary::getTabName(int val) {
    if (val < 0 || val >= static_cast<int>(std::size(kTabKeys))) return "";
    std::string caption = GetTranslation(kTabKeys[val]);
    const int bldg = getBuildingSpecificationFromPlan(val);
    // Id 13 maps to the field, whose labour is 60, and gives "Field (+1 food) labor:60". Id 17
    // maps to -1 and gets no number. The test needs the land building codes to be zero or more.
    if (bldg >= 0) caption += std::to_string(getLandBuildingLabor(bldg));
    return caption;
}

int ConstLibrary::getLandBuildingLabor(int bldgId) {
    return valueOf(kLandBuildingLabor, bldgId, 1);
}

// A code without a row costs 1, as for land buildings, not 0.
int ConstLibrary::getBuildingInCityLabor(int bldgId) {
    return valueOf(kCityBuildingLabor, bldgId, 1);
}

// Returns -1 for an action that builds nothing on the land, and callers have to test for it before
// using the result as a building code.
int ConstLibrary::getBuildingSpecificationFromPlan(int mode) {
    return valueOf(kBuildingActions, mode, -1);
}

// No action id is in both this table and kBuildingActions, so at most one of the two lookups gives
// something other than -1. Id 25, which clears influence, gives -1 in both.
int ConstLibrary::getInfluenceSpecificationFromPlan(int mode) {
    return valueOf(kInfluenceActions, mode, -1);
}

// Only propaganda and land buildings look at projSpec: a mine gives 7, a rebellion 11. War,
// research and the other types without a case get 0, as does an unknown sub-kind.
int ConstLibrary::getHighlightFrameFromProject(int projId, int projSpec) {
    switch (projId) {
        case R::PROJ_EXPANSION:
            return 2;
        case R::PROJ_EXPLORATION:
            return 1;
        case R::PROJ_PROPAGANDA:
            return valueOf(kPropagandaMarks, projSpec, 0);
        case R::PROJ_BUILDING:
            return valueOf(kLandBuildingMarks, projSpec, 0);
        default:
            return 0;
    }
}
