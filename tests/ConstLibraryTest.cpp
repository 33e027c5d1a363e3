/*
 * Checks the static language, screen scale and name lookup functions of ConstLibrary, mostly with
 * tables of inputs and expected results. The library keeps its language, sizes, field registry and
 * save hook in static members, so a test sets the language, makes its calls and reads the statics
 * or the returned text. The language tests go from picking the start language, through phrases by
 * id and translation of free text, to a switch that redraws the registered fields. The later ones
 * walk the code tables: names, labour costs, and the path from planning action to sub-kind to mark
 * frame.
 */
#include "ConstLibrary.h"

#include "LangField.h"
#include "ingame/Rux3Consts.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Restores the static state every test may touch.
class ConstLibraryTest : public ::testing::Test {
protected:
    // The statics outlive a test object, so a Russian or 1280x800 run would otherwise leak into
    // the next test. langIdStore has to go as well, since one test installs a lambda that refers
    // to its own local vector. The field registry is not reset here: a field takes itself out when
    // it is destroyed. The ratio is height over width, 600 / 800 = 0.75.
    void TearDown() override {
        ConstLibrary::gameLanguageId = ConstLibrary::LANG_EN;
        ConstLibrary::langIdStore = nullptr;
        ConstLibrary::screenW = 800;
        ConstLibrary::screenH = 600;
        ConstLibrary::ratio = 0.75;
        ConstLibrary::gameWidth = 800;
        ConstLibrary::gameHeight = 600;
    }

    // Leaves the language set, so a later call in the same test runs in the last one passed unless
    // it assigns its own.
    static std::string inLang(int lang, const std::string& s) {
        ConstLibrary::gameLanguageId = lang;
        return ConstLibrary::GetTranslation(s);
    }
};

constexpr int EN = ConstLibrary::LANG_EN;
constexpr int RU = ConstLibrary::LANG_RU;

// One matching byte is enough, because Russian captions also hold digits, signs and blanks, as in
// "труд:200". An empty text gives false.
bool hasCyrillic(const std::string& s) {
    // Cyrillic letters of the basic block start with the bytes 0xD0 or 0xD1.
    for (unsigned char c : s)
        if (c == 0xD0 || c == 0xD1) return true;
    return false;
}

// An empty text counts as ASCII, so a caller that needs a real name must also check that it is not
// empty.
bool isAscii(const std::string& s) {
    // Read as unsigned char: where plain char is signed, a byte such as 0xD0 would be negative and
    // slip under 0x80.
    for (unsigned char c : s)
        if (c >= 0x80) return false;
    return true;
}

// A field that notes the language it was asked to redraw in; it leaves the registry when destroyed.
struct RecordingField : LangField {
    // Registers in the body, after the members are set, so a redraw finds a complete field. The
    // log is borrowed and has to outlive the field.
    explicit RecordingField(std::vector<std::string>* log, std::string name)
        : log(log), name(std::move(name)) {
        ConstLibrary::registerTextField(this);
    }
    // Leaves the registry while name and log still exist, so no later switch can call a destroyed
    // field.
    ~RecordingField() override { ConstLibrary::unregisterTextField(this); }
    void updateLang() override {
        // The id is read at the moment of the redraw, so an entry "a:1" proves that the language
        // had already changed when the field was called.
        log->push_back(name + ":" + std::to_string(ConstLibrary::gameLanguageId));
        // Runs after the entry is written, so the log has this redraw whatever the callback
        // destroys or builds. An empty function is skipped, as calling one throws.
        if (onUpdate) onUpdate();
    }
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> onUpdate;
};

// The game height stays 600 and the width is 600 * w / h with the fraction cut off: 1920x1080
// gives 1066.67, so 1066, and 2532x1170 gives 1298.46, so 1298. The 300x200 stage matches none of
// the screens, so it would show if it were used while the last argument is false.
TEST_F(ConstLibraryTest, ScalesKeepTheHeightAndWidenWithTheScreen) {
    const struct {
        int w, h, gameWidth;
    } cases[] = {
        {800, 600, 800},    {1024, 768, 800},   {2048, 1536, 800},  {1280, 800, 960},
        {1920, 1080, 1066}, {2400, 1080, 1333}, {2532, 1170, 1298},
    };
    for (const auto& c : cases) {
        ConstLibrary::setupScales(c.w, c.h, 300, 200, false);
        EXPECT_EQ(ConstLibrary::screenW, c.w);
        EXPECT_EQ(ConstLibrary::screenH, c.h);
        // The cast avoids an integer division, which would give 0 for these wide screens.
        EXPECT_DOUBLE_EQ(ConstLibrary::ratio, static_cast<double>(c.h) / c.w);
        EXPECT_EQ(ConstLibrary::gameHeight, 600);
        EXPECT_EQ(ConstLibrary::gameWidth, c.gameWidth) << c.w << "x" << c.h;
    }
}

TEST_F(ConstLibraryTest, WebBuildScalesToItsStageAndBadSizesChangeNothing) {
    // With the last argument true the stage size replaces the screen size: 600 * 1000 / 600 =
    // 1000, where 1920x1080 would have given 1066.
    ConstLibrary::setupScales(1920, 1080, 1000, 600, true);
    EXPECT_EQ(ConstLibrary::screenW, 1000);
    EXPECT_EQ(ConstLibrary::gameWidth, 1000);

    // A stage of zero size does no harm while the flag is false. This sets the known state,
    // 1280x800 and 960, that the three bad calls below must leave untouched.
    ConstLibrary::setupScales(1280, 800, 0, 0, false);
    ASSERT_EQ(ConstLibrary::gameWidth, 960);
    ConstLibrary::setupScales(0, 800, 100, 100, false);
    ConstLibrary::setupScales(1280, -1, 100, 100, false);
    // The screen size is valid here and the stage width is not, so the size that counts for the
    // chosen mode is the one that must be checked.
    ConstLibrary::setupScales(1920, 1080, 0, 600, true);
    EXPECT_EQ(ConstLibrary::screenW, 1280);
    EXPECT_EQ(ConstLibrary::screenH, 800);
    EXPECT_EQ(ConstLibrary::gameWidth, 960);
}

// A saved 0 or 1 wins over the device, so 1 with "de_DE" is Russian. With -1 the device decides:
// "ru" and "ru_RU" give Russian, while "de_DE", the empty text and the too short "r" give English.
// Other saved ids, 5 and -2, give English even on a "ru" device.
TEST_F(ConstLibraryTest, StartLanguageFromTheSaveOrTheDevice) {
    const struct {
        int saved;
        const char* device;
        int lang;
    } cases[] = {
        {1, "de_DE", RU}, {-1, "de_DE", EN}, {-1, "ru_RU", RU}, {-1, "ru", RU}, {0, "ru", EN},
        {5, "ru", EN},    {-2, "ru", EN},    {-1, "", EN},      {-1, "r", EN},
    };
    for (const auto& c : cases) {
        // Starts from the opposite language, 1 - 0 = 1 or 1 - 1 = 0, so a call that changes
        // nothing cannot pass.
        ConstLibrary::gameLanguageId = 1 - c.lang;
        ConstLibrary::setupLang(c.saved, c.device);
        EXPECT_EQ(ConstLibrary::gameLanguageId, c.lang) << c.saved << " " << c.device;
    }
}

// An id has three outcomes: the text in the current language, the English text if the row has none
// in that language, and a marker text if the id has no row. Ids -1 and 16 take the last path, so a
// phrase added under id 16 would need this test changed.
TEST_F(ConstLibraryTest, PhraseOfIdFallsBackToEnglish) {
    ConstLibrary::gameLanguageId = RU;
    EXPECT_EQ(ConstLibrary::getTextOfId(ConstLibrary::TID_SHOP), "SHOP");
    EXPECT_EQ(ConstLibrary::getTextOfId(ConstLibrary::TID_CLASSIC), "Классическое развитие");
    EXPECT_EQ(ConstLibrary::getTextOfId(16), "!!!NO TEXT!!!");
    EXPECT_EQ(ConstLibrary::getTextOfId(-1), "!!!NO TEXT!!!");
    ConstLibrary::gameLanguageId = EN;
    EXPECT_EQ(ConstLibrary::getTextOfId(ConstLibrary::TID_EXPERIMENT), "Only war (experiment)");
    // A language whose column only some rows have.
    ConstLibrary::gameLanguageId = ConstLibrary::LANG_DE;
    EXPECT_EQ(ConstLibrary::getTextOfId(ConstLibrary::TID_SETTINGS), "EINSTELLUNGEN");
    EXPECT_EQ(ConstLibrary::getTextOfId(ConstLibrary::TID_TURN), "Turn");
}

// A text is matched, ignoring case, against the other language, and the first hit gives its
// partner as spelt in the pairs; a miss returns the input as it came. So "FIELD" becomes "поле" in
// Russian but stays "FIELD" in English instead of turning into "field". Where a text occurs in
// several pairs, their order decides the result, so moving a pair can change a translation.
TEST_F(ConstLibraryTest, TranslationFoldsCaseAndTakesTheFirstMatch) {
    // The pairs lie flat in one list, two neighbours to a phrase, so a single missing entry would
    // shift every pair after it.
    ASSERT_EQ(ConstLibrary::langPairs.size() % 2, 0u);
    const struct {
        int lang;
        const char* in;
        const char* out;
    } cases[] = {
        {EN, "поле", "field"},
        {RU, "поле", "поле"},
        {RU, "FIELD", "поле"},
        {EN, "FIELD", "FIELD"},
        {EN, "ПОЛЕ", "field"},
        // First match: the project "война" and the resource "разведка" come before the tabs.
        {RU, "War", "война"},
        {EN, "Война", "war"},
        {EN, "Разведка", "sentry"},
        {RU, "Scout", "Разведка"},
        // Ё folds to ё, and ё is not е.
        {EN, "ЖИЛЬЁ", "HOUSING"},
        {RU, "housing", "жильё"},
        {EN, "жилье", "жилье"},
        {RU, "Labor", "труд"},
        // Blanks belong to the text.
        {RU, "Enemies: ", "Враги: "},
        {RU, "Enemies:", "Enemies:"},
        {EN, "конвертация труда в ", "labor conversion into "},
        {EN, "NONE", "NONE"},
        {RU, "NONE", "NONE"},
        {RU, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(inLang(c.lang, c.in), c.out) << c.lang << " " << c.in;

    // A long key with line breaks must match as a whole, including its blanks: the first line has
    // none after "1." and the second has one after "2.".
    const std::string helpEn =
        "1.Touch and Hold to prepare an attack.\n2. Drag the attack arrow to set the direction.\n3.Release "
        "the "
        "finger";
    const std::string helpRu = inLang(RU, helpEn);
    // Searching backwards from position 0 can match only at the start, so this is a test of the
    // prefix.
    EXPECT_EQ(helpRu.rfind("1.Нажмите и держите", 0), 0u);
    EXPECT_NE(helpRu.find("\n2. Протяните"), std::string::npos);
    // The way back must give the English text exactly, which covers the parts of the Russian one
    // that are not spelt out here.
    EXPECT_EQ(inLang(EN, helpRu), helpEn);
}

// Fields are redrawn in the order they registered, and the new id goes to langIdStore once per
// switch. The field "gone" has left the registry before the first switch, so it must not appear in
// the log.
TEST_F(ConstLibraryTest, LanguageSwitchRedrawsRegisteredFieldsAndStoresTheId) {
    std::vector<std::string> log;
    std::vector<int> stored;
    ConstLibrary::langIdStore = [&](int id) { stored.push_back(id); };
    RecordingField a(&log, "a");
    { RecordingField gone(&log, "gone"); }
    RecordingField b(&log, "b");

    ConstLibrary::changeLang(RU);
    EXPECT_EQ(ConstLibrary::gameLanguageId, RU);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1"}));
    EXPECT_EQ(stored, std::vector<int>{RU});

    // Not a selectable language: nothing changes, nothing is redrawn or stored.
    log.clear();
    ConstLibrary::changeLang(2);
    ConstLibrary::changeLang(-1);
    EXPECT_EQ(ConstLibrary::gameLanguageId, RU);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(stored, std::vector<int>{RU});

    // With no save installed the switch still happens.
    ConstLibrary::langIdStore = nullptr;
    ConstLibrary::changeLang(EN);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0", "b:0"}));
}

// The registry starts as victim, killer, first, ahead and changes while it is being walked. When
// killer, at index 1, removes victim, first moves from index 2 to 1; a walk that simply went on to
// index 2 would skip it. The pass must also leave out ahead, which dies before its turn, and reach
// born, which joins at the end.
TEST_F(ConstLibraryTest, FieldsBuiltOrDestroyedDuringASwitchAreHandled) {
    std::vector<std::string> log;
    auto victim = std::make_unique<RecordingField>(&log, "victim");
    std::unique_ptr<RecordingField> born;
    RecordingField killer(&log, "killer");
    // killer sits after victim, so it removes one that was already redrawn; first destroys one ahead.
    RecordingField first(&log, "first");
    auto ahead = std::make_unique<RecordingField>(&log, "ahead");
    // Both changes happen inside the redraw of first: one field behind it in the list goes and
    // another is appended. The guard builds born once only.
    first.onUpdate = [&] {
        ahead.reset();
        if (!born) born = std::make_unique<RecordingField>(&log, "born");
    };
    killer.onUpdate = [&] { victim.reset(); };

    ConstLibrary::changeLang(RU);
    EXPECT_EQ(log, (std::vector<std::string>{"victim:1", "killer:1", "first:1", "born:1"}));
    // The survivors keep their order and the new field stands last. The pointers are compared, so
    // a stale entry for victim or ahead would fail here.
    EXPECT_EQ(ConstLibrary::allTextFields(), (std::vector<LangField*>{&killer, &first, born.get()}));

    log.clear();
    // The second switch runs without changes to the list: first has no callback left, and killer's
    // resets a pointer that is already null.
    first.onUpdate = nullptr;
    ConstLibrary::changeLang(EN);
    EXPECT_EQ(log, (std::vector<std::string>{"killer:0", "first:0", "born:0"}));
}

using R = Rux3Consts;

// Every code with a name gives an English name in English and a Russian one in Russian, whichever
// column its key is in: a key missing from the pairs or misspelt would come back untranslated.
TEST_F(ConstLibraryTest, EveryNamedCodeHasBothLanguages) {
    // A set lists only the codes that have a name, so gaps such as 19 and 21 in the tabs are left
    // out. The project lookup gets 1 as its second argument because some kinds use it as a code of
    // their own, and 1 has a name among the buildings, the resources and the city buildings alike.
    const struct {
        const char* lookup;
        std::function<std::string(int)> name;
        std::vector<int> codes;
    } sets[] = {
        {"building", ConstLibrary::getBuildingName, {0, 1, 2, 3, 4, 5}},
        {"resource", ConstLibrary::getResourceName, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"city building", ConstLibrary::getCityBuildingName, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"landmass", ConstLibrary::getGenLandMassName, {0, 1, 2, 3}},
        {"effect", ConstLibrary::getCityBuildingEffect, {3, 4, 5, 6, 8, 9, 10}},
        {"project",
         [](int k) { return ConstLibrary::getProjectExplanation(k, 1); },
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"tab", ConstLibrary::getTabName, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 16, 17, 18, 20, 22, 23, 24, 25, 26, 27, 28}},
    };
    for (const auto& set : sets) {
        for (int code : set.codes) {
            ConstLibrary::gameLanguageId = EN;
            const std::string en = set.name(code);
            ConstLibrary::gameLanguageId = RU;
            const std::string ru = set.name(code);
            // The check for emptiness is needed beside isAscii, which accepts an empty text and so
            // would let a code without a name through.
            EXPECT_TRUE(!en.empty() && isAscii(en)) << set.lookup << " " << code << ": " << en;
            EXPECT_TRUE(hasCyrillic(ru)) << set.lookup << " " << code << ": " << ru;
        }
    }
}

// Pins the exact texts, where the sweep over all named codes checks only the script. A conversion
// joins a phrase and a resource name, "labor conversion into " and "science", so the blank at the
// end of the phrase matters. The second argument picks a land building or a city building for the
// two building kinds.
TEST_F(ConstLibraryTest, NameLookupsInBothLanguages) {
    const struct {
        std::function<std::string()> name;
        const char* en;
        const char* ru;
    } cases[] = {
        {[] { return ConstLibrary::getProjectExplanation(R::PROJ_LABORCONVERT, R::PARAM_SCIENCE); },
         "labor conversion into science", "конвертация труда в наука"},
        {[] { return ConstLibrary::getProjectExplanation(R::PROJ_BUILDING, R::BLDG_CASTLE); }, "fortress",
         "крепость"},
        {[] { return ConstLibrary::getProjectExplanation(R::PROJ_BUILDING_IN_CITY, R::BUILD_HOUSING); },
         "HOUSING", "жильё"},
        {[] { return ConstLibrary::getProjectExplanation(R::PROJ_WAR, 0); }, "war", "война"},
        {[] { return ConstLibrary::getCityBuildingName(R::BUILD_CITYHALL); }, "CITYHALL", "РАТУША"},
        {[] { return ConstLibrary::getResourceName(R::PARAM_MILPOWER); }, "Mil power", "войско"},
        {[] { return ConstLibrary::getResourceName(R::PARAM_SENTRY); }, "sentry", "разведка"},
        {[] { return ConstLibrary::getGenLandMassName(R::GENPARAM_LANDMASS_OLDANDNEWWORLD); },
         "Old and new world", "Старый и новый свет"},
        {[] { return ConstLibrary::getCityBuildingEffect(R::BUILD_BARRACKS); },
         "+2 to Rule, +10% to Mil Power", "+2 к Власти, +10% к Войскам"},
        // Captions: the tabs' first-match quirk, and the labour right after the colon.
        {[] { return ConstLibrary::getTabName(2); }, "War", "война"},
        {[] { return ConstLibrary::getTabName(0); }, "Scout", "Разведка"},
        {[] { return ConstLibrary::getTabName(28); }, "Castle (+1 mil) labor:200",
         "Крепость (+1 к войска) труд:200"},
        {[] { return ConstLibrary::getTabName(12); }, "Fishermen (+1 food) labor:40",
         "Рыбаки (+1 к еде). труд:40"},
        {[] { return ConstLibrary::getTabName(15); }, "Obelisk (+1 rule) labor:80",
         "Обелиск (+1 к власти). труд:80"},
    };
    // The lookup is called anew for each language, since the text depends on gameLanguageId at the
    // time of the call.
    for (const auto& c : cases) {
        ConstLibrary::gameLanguageId = EN;
        EXPECT_EQ(c.name(), c.en);
        ConstLibrary::gameLanguageId = RU;
        EXPECT_EQ(c.name(), c.ru);
    }
}

// Mostly probes the codes just outside each range, such as project kinds 0 and 14 around 1 to 13.
// The empty text is the answer in both languages, so callers can test for it without knowing the
// language.
TEST_F(ConstLibraryTest, CodesWithoutANameGiveTheEmptyText) {
    for (int lang : {EN, RU}) {
        ConstLibrary::gameLanguageId = lang;
        EXPECT_EQ(ConstLibrary::getProjectExplanation(0, 0), "");
        EXPECT_EQ(ConstLibrary::getProjectExplanation(14, 0), "");
        EXPECT_EQ(ConstLibrary::getProjectExplanation(R::PROJ_BUILDING, 6), "");
        EXPECT_EQ(ConstLibrary::getProjectExplanation(R::PROJ_BUILDING_IN_CITY, 0), "");
        EXPECT_EQ(ConstLibrary::getResourceName(11), "");
        EXPECT_EQ(ConstLibrary::getResourceName(-1), "");
        EXPECT_EQ(ConstLibrary::getBuildingName(-1), "");
        EXPECT_EQ(ConstLibrary::getCityBuildingName(0), "");
        EXPECT_EQ(ConstLibrary::getGenLandMassName(4), "");
        // The three named buildings are valid codes that have a name but no effect text; 0 and 11
        // are no city buildings at all.
        for (int noEffect : {R::BUILD_CAPITOL, R::BUILD_CITYHALL, R::BUILD_COLONY_ADMIN, 0, 11})
            EXPECT_EQ(ConstLibrary::getCityBuildingEffect(noEffect), "") << noEffect;
        for (int noAction : {-1, 19, 21, 29}) EXPECT_EQ(ConstLibrary::getTabName(noAction), "") << noAction;
    }
}

// A code outside the tables costs 1, not 0. The castle's 200 and the obelisk's 80 also stand as
// digits in the tab captions "labor:200" and "labor:80", so a changed cost has to be changed in
// both places.
TEST_F(ConstLibraryTest, LabourTablesDefaultToOne) {
    EXPECT_EQ(ConstLibrary::getLandBuildingLabor(R::BLDG_CASTLE), 200);
    EXPECT_EQ(ConstLibrary::getLandBuildingLabor(R::BLDG_OBELISK), 80);
    EXPECT_EQ(ConstLibrary::getBuildingInCityLabor(R::BUILD_BARRACKS), 80);
    EXPECT_EQ(ConstLibrary::getBuildingInCityLabor(R::BUILD_DIPLOACADEMY), 200);
    for (int other : {-1, 6}) EXPECT_EQ(ConstLibrary::getLandBuildingLabor(other), 1) << other;
    for (int other : {-1, 0, 11}) EXPECT_EQ(ConstLibrary::getBuildingInCityLabor(other), 1) << other;
}

// A planning action's sub-kind and the mark frame it paints must agree with the action table.
TEST_F(ConstLibraryTest, PlanningActionsMapToSubKindsAndMarks) {
    // Follows one action through both steps: 28 gives the castle as its building, and the castle
    // under PROJ_BUILDING gives frame 15. The frames run from 3 to 7 in action order, but the
    // castle's does not continue them.
    const struct {
        int action, building, mark;
    } buildings[] = {{12, R::BLDG_FISHERMEN, 3}, {13, R::BLDG_FIELD, 4}, {14, R::BLDG_HUNTER, 5},
                     {15, R::BLDG_OBELISK, 6},   {16, R::BLDG_MINE, 7},  {28, R::BLDG_CASTLE, 15}};
    for (const auto& b : buildings) {
        EXPECT_EQ(ConstLibrary::getBuildingSpecificationFromPlan(b.action), b.building) << b.action;
        // An action has a building or an influence, not both, so the other lookup must answer -1.
        // Zero could not mean "none", as it is the code of a building.
        EXPECT_EQ(ConstLibrary::getInfluenceSpecificationFromPlan(b.action), -1) << b.action;
        EXPECT_EQ(ConstLibrary::getHighlightFrameFromProject(R::PROJ_BUILDING, b.building), b.mark)
            << b.action;
    }
    // The frames do not follow the action numbers: 20 paints 10 and 22 paints 11, but 23 paints 9.
    const struct {
        int action, spec, mark;
    } influences[] = {{17, R::PROJ_OUTER_POLICY_SPEC_BUILDCITY, 8},
                      {20, R::PROJ_OUTER_POLICY_SPEC_JOINCOMPLETELY, 10},
                      {22, R::PROJ_OUTER_POLICY_SPEC_REBELLION, 11},
                      {23, R::PROJ_OUTER_POLICY_SPEC_BECOMECOLONY, 9},
                      {24, R::PROJ_OUTER_POLICY_SPEC_STAYHAPPY, 12}};
    for (const auto& i : influences) {
        EXPECT_EQ(ConstLibrary::getInfluenceSpecificationFromPlan(i.action), i.spec) << i.action;
        EXPECT_EQ(ConstLibrary::getBuildingSpecificationFromPlan(i.action), -1) << i.action;
        EXPECT_EQ(ConstLibrary::getHighlightFrameFromProject(R::PROJ_PROPAGANDA, i.spec), i.mark) << i.action;
    }
    // Some of these, such as 18 and 25, do have a tab caption; a caption alone does not give an
    // action a sub-kind.
    for (int other : {-1, 0, 6, 11, 18, 19, 21, 25, 29}) {
        EXPECT_EQ(ConstLibrary::getBuildingSpecificationFromPlan(other), -1) << other;
        EXPECT_EQ(ConstLibrary::getInfluenceSpecificationFromPlan(other), -1) << other;
    }
}

// Expansion and exploration each have one frame; expansion gives 2 for sub-kind -1 and for 7
// alike. For buildings and propaganda an unknown sub-kind gives frame 0, which is also the answer
// for kinds without a mark, such as war.
TEST_F(ConstLibraryTest, HighlightFramesOfOtherKindsAndSubKinds) {
    EXPECT_EQ(ConstLibrary::getHighlightFrameFromProject(R::PROJ_EXPANSION, -1), 2);
    EXPECT_EQ(ConstLibrary::getHighlightFrameFromProject(R::PROJ_EXPANSION, 7), 2);
    EXPECT_EQ(ConstLibrary::getHighlightFrameFromProject(R::PROJ_EXPLORATION, -1), 1);
    EXPECT_EQ(ConstLibrary::getHighlightFrameFromProject(R::PROJ_PROPAGANDA, 0), 0);
    EXPECT_EQ(ConstLibrary::getHighlightFrameFromProject(R::PROJ_BUILDING, -1), 0);
    EXPECT_EQ(ConstLibrary::getHighlightFrameFromProject(R::PROJ_BUILDING, 6), 0);
    EXPECT_EQ(ConstLibrary::getHighlightFrameFromProject(R::PROJ_WAR, 1), 0);
    EXPECT_EQ(ConstLibrary::getHighlightFrameFromProject(R::PROJ_CITYBUILD, 1), 0);
}

}  // namespace
