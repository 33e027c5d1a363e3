/*
 * Checks that each texture variable of the registry is filled from the atlas name meant for it.
 * One table drives everything: atlasFor gives each of its names a separate place in a generated
 * atlas, and the test walks the table again in the same order, comparing pointers and places.
 * Because no two frames share a place, a variable filled from a wrong name is noticed. The
 * variables are global, so the test needs them empty at the start and empties them at the end.
 */
#include "Assets.h"
#include "AssetsSelector.h"

#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/SoftwareCanvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using A = AssetsSelector::AssetsClass;

// Exactly one of the two pointers is set. They point at the registry's variables rather than hold
// their values, so a table built before loading still sees what setVariables puts there.
struct Lookup {
    const char* name;
    const platform::Texture* const* texture;  // for single textures
    const Assets::FrameList* list;            // for frame lists
};

// Every lookup with the name it must answer, in the registry's order.
const std::vector<Lookup>& lookups() {
    // A single texture is listed under its full frame name, a list under the prefix that its
    // four-digit frame numbers follow. The order is free, but atlasFor and the test both count
    // places by it.
    static const std::vector<Lookup> table = {
        {"Bgd4atl0000", &A::TEX_BGD, nullptr},
        {"ProjExplanation4atl0000", &A::TEX_EXPLPLANK, nullptr},
        {"CityPlankLeft4atl0000", &A::TEX_CITYPLANKLEFT, nullptr},
        {"CityPlankMiddle4atl0000", &A::TEX_CITYPLANKMID, nullptr},
        {"CityPlankRight4atl0000", &A::TEX_CITYPLANKRIGHT, nullptr},
        {"CellHighlight4atl", nullptr, &A::TXS_CELLHIGHLIGHT},
        {"Arrow4atl0000", &A::TEX_ARROW, nullptr},
        {"ArrowBody4atl0000", &A::TEX_ARROWBODY, nullptr},
        {"ArrowPoint4atl0000", &A::TEX_ARROWHEAD, nullptr},
        {"ZeroArrow4atl0000", &A::TEX_ARROWZERO, nullptr},
        {"ButtonsIcons4atl", nullptr, &A::TXS_BICONS},
        {"RingEffect4atl", nullptr, &A::TXS_RING},
        {"FingetTrack4atl", nullptr, &A::TXS_FINGERTRACK},
        {"GraphLine4atl", nullptr, &A::TXS_GRAPHLINES},
        {"GraphNode4atl", nullptr, &A::TXS_GRAPHPOINTS},
        {"HexTiles4atl", nullptr, &A::TXS_HEXES},
        {"HexOverlay4atl", nullptr, &A::TXS_OVERLAYS},
        {"CountryBorders4atl", nullptr, &A::TXS_BORDERS},
        {"MapOverlays4atl", nullptr, &A::TXS_MAPOBJECTS},
        {"MapFrame4atl", nullptr, &A::TXS_MAPFRAME},
        {"PojectSymbols4atl", nullptr, &A::TXS_PROJICONS},
        {"RuxButtons4atl", nullptr, &A::TXS_RUXBUTTONS},
        {"InterfaceButtons4atl", nullptr, &A::TXS_INTERFACEBUTTONS},
        {"Gauge4atl", nullptr, &A::TXS_GAUGE},
        {"BGDPics4newatl", nullptr, &A::TXS_HISTIMGS},
        {"GameCaption4atl", nullptr, &A::TXS_MAINCAP},
        {"myruxen1", &A::TEX_BGD_START, nullptr},
        {"BtnHighlightSymbol4atl0000", &A::TEX_TABHIGHLIGHT, nullptr},
        {"InterfaceTabs4atl", nullptr, &A::TXS_TABSBTNS},
        {"Army4atl", nullptr, &A::TXS_ARMY},
        {"ArmyIcons4atl", nullptr, &A::TXS_ARMYICONS},
        {"ArmyRing4atl", nullptr, &A::TXS_ARMYCIRCLE},
        {"ArmyFlag4atl", nullptr, &A::TXS_ARMYFLAG},
        {"GameSpeedButtonBase4atl0000", &A::TEX_GAMESPEEDCOUNTER_BASE, nullptr},
        {"GameSpeedCover4atl0000", &A::TEX_GAMESPEEDCOUNTER_COVER, nullptr},
        {"Sun4atl", nullptr, &A::TXS_GAMESPEEDCOUNTER_SUN},
        {"GameSpeedSelector4atl0000", &A::TEX_GAMESPEEDCOUNTER_SELECTOR, nullptr},
        {"PlayStartSmb4atl", nullptr, &A::TXS_GAMESPEEDCOUNTER_PLAYSMB},
        {"Font4atl", nullptr, &A::TXS_MYFONT},
        {"TilesOwnerMarks4atl0000", &A::TEX_TILEMARK, nullptr},
        {"CellTriangles4atl", nullptr, &A::TXS_PAPER_SHORE},
    };
    return table;
}

// True only while each single texture is null and each list has no frames.
bool allEmpty() {
    for (const Lookup& l : lookups())
        if ((l.texture && *l.texture) || (l.list && !l.list->empty())) return false;
    return true;
}

// One 2 x 2 frame per name at its own place; a list gets frames 0001 and 0000, in that order.
std::string atlasFor(const std::vector<Lookup>& table) {
    std::string frames;
    int slot = 0;
    // Places run 32 to a row, each 2 pixels wide and high: slot 33 lands at x = 33 % 32 * 2 = 2
    // and y = 33 / 32 * 2 = 2.
    auto add = [&](const std::string& name) {
        if (!frames.empty()) frames += ",";
        frames += "\"" + name + "\":{\"page\":0,\"x\":" + std::to_string(slot % 32 * 2) +
                  ",\"y\":" + std::to_string(slot / 32 * 2) + ",\"w\":2,\"h\":2}";
        ++slot;
    };
    for (const Lookup& l : table) {
        if (l.list) {
            // Written in reverse so that a list filled in the order of the index, not of the
            // names, would fail the test.
            add(std::string(l.name) + "0001");
            add(std::string(l.name) + "0000");
        } else {
            add(l.name);
        }
    }
    return "{\"version\":1,\"pages\":[\"atlas0.png\"],\"frames\":{" + frames + "}}";
}

TEST(Assets, EveryLookupAnswersItsOwnNameAfterSetVariables) {
    // Catches a row lost from the table, which the loops below would pass over in silence.
    ASSERT_EQ(lookups().size(), 41u);
    EXPECT_EQ(A::fontsSelection[A::FID_SMALL][0], "BSLight_0");
    ASSERT_TRUE(allEmpty());  // a widget built before setVariables would find nothing
    testsupport::SoftwareCanvas canvas(4, 4);
    testsupport::AssetFolder folder("registry");
    folder.write("atlas.json", atlasFor(lookups()));
    // The 15 single textures and 26 lists of two take 15 + 52 = 67 places, so three rows of a
    // 64-pixel page hold them all.
    folder.png("atlas0.png", 64, 64, 0xFFFFFFFF);
    platform::AssetManager manager(canvas.renderer());
    bool finished = false;
    // The callback marks the end only at a progress of exactly 1.0.
    Assets::init(
        manager, [&](double r) { finished = r == 1.0; }, {}, folder.path());
    EXPECT_EQ(Assets::manager, &manager);
    // Loading moves on with the timer ticks. The limit of ten turns a load that never ends into a
    // failure that prints the manager's error, not a hang.
    for (int i = 0; i < 10 && !finished; ++i) platform::Timer::tickAll();
    ASSERT_TRUE(finished) << manager.error();
    // Only after the load has finished, since the variables are filled from the manager's
    // textures.
    Assets::setVariables();

    // Repeats the count of atlasFor: one place for a single texture, two for a list. For
    // CellHighlight4atl, after five single textures, slot is 5, so its frame 0001 is expected at x
    // = 10.
    int slot = 0;
    for (const Lookup& l : lookups()) {
        SCOPED_TRACE(l.name);
        if (l.list) {
            // Stops the test before the indexing below can run past a short list.
            ASSERT_EQ(l.list->size(), 2u);
            // Frame 0 is the name ending in 0000, listed after 0001 in the index.
            EXPECT_EQ((*l.list)[0], manager.getTexture(std::string(l.name) + "0000"));
            EXPECT_EQ((*l.list)[1], manager.getTexture(std::string(l.name) + "0001"));
            // Frame 1 is at the first of the list's two places, because atlasFor wrote 0001 first.
            EXPECT_EQ((*l.list)[1]->x, slot % 32 * 2);
            slot += 2;
        } else {
            ASSERT_NE(*l.texture, nullptr);
            EXPECT_EQ((*l.texture)->x, slot % 32 * 2);
            EXPECT_EQ((*l.texture)->y, slot / 32 * 2);
            ++slot;
        }
    }
    // The lookups point into the manager: empty them before it goes.
    Assets::manager = nullptr;
    // The variables outlive the local manager and would be left pointing at its textures. The
    // table only offers read access, so the const_cast is needed to write to them; the emptied
    // state is also what allEmpty asks for if the test runs again in this process.
    for (const Lookup& l : lookups()) {
        if (l.texture) *const_cast<const platform::Texture**>(l.texture) = nullptr;
        if (l.list) const_cast<Assets::FrameList*>(l.list)->clear();
    }
}

}  // namespace
