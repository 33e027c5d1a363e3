/*
 * Fills the TEX_ and TXS_ fields with textures looked up by name in the asset manager. Control
 * comes in two steps: init remembers the manager and starts loading the folder, and setVariables
 * fetches the textures once they are loaded. The manager is kept by address, so it must outlive
 * its use here.
 */
#include "Assets.h"

const std::array<std::array<std::string, 2>, 2> Assets::fontsSelection = {{
    {"BSLight_0", "BSLight_0"},
    {"BSLight_0", "BSLight_0"},
}};

void Assets::init(platform::AssetManager& assetManager, platform::AssetManager::Progress progress,
                  platform::AssetManager::Failure failure, const std::string& folder) {
    manager = &assetManager;
    manager->load(folder, std::move(progress), std::move(failure));
}

void Assets::setVariables() {
    // Before init there is no manager, and the fields keep the values they had.
    if (manager == nullptr) return;
    const platform::AssetManager& m = *manager;
    // Single textures are asked for by full frame name, ending in 0000 except for TEX_BGD_START,
    // while lists are asked for by the name without the number.
    TEX_BGD = m.getTexture("Bgd4atl0000");
    TEX_EXPLPLANK = m.getTexture("ProjExplanation4atl0000");
    TEX_CITYPLANKLEFT = m.getTexture("CityPlankLeft4atl0000");
    TEX_CITYPLANKMID = m.getTexture("CityPlankMiddle4atl0000");
    TEX_CITYPLANKRIGHT = m.getTexture("CityPlankRight4atl0000");
    TXS_CELLHIGHLIGHT = m.getTextures("CellHighlight4atl");
    TEX_ARROW = m.getTexture("Arrow4atl0000");
    TEX_ARROWBODY = m.getTexture("ArrowBody4atl0000");
    TEX_ARROWHEAD = m.getTexture("ArrowPoint4atl0000");
    TEX_ARROWZERO = m.getTexture("ZeroArrow4atl0000");
    TXS_BICONS = m.getTextures("ButtonsIcons4atl");
    TXS_RING = m.getTextures("RingEffect4atl");
    // The names are keys into the loaded assets, so odd spellings such as this one must stay as
    // they are unless the asset is renamed with them.
    TXS_FINGERTRACK = m.getTextures("FingetTrack4atl");
    TXS_GRAPHLINES = m.getTextures("GraphLine4atl");
    TXS_GRAPHPOINTS = m.getTextures("GraphNode4atl");
    TXS_HEXES = m.getTextures("HexTiles4atl");
    TXS_OVERLAYS = m.getTextures("HexOverlay4atl");
    TXS_BORDERS = m.getTextures("CountryBorders4atl");
    TXS_MAPOBJECTS = m.getTextures("MapOverlays4atl");
    TXS_MAPFRAME = m.getTextures("MapFrame4atl");
    TXS_PROJICONS = m.getTextures("PojectSymbols4atl");
    TXS_RUXBUTTONS = m.getTextures("RuxButtons4atl");
    TXS_INTERFACEBUTTONS = m.getTextures("InterfaceButtons4atl");
    TXS_GAUGE = m.getTextures("Gauge4atl");
    TXS_HISTIMGS = m.getTextures("BGDPics4newatl");
    TXS_MAINCAP = m.getTextures("GameCaption4atl");
    TEX_BGD_START = m.getTexture("myruxen1");
    TEX_TABHIGHLIGHT = m.getTexture("BtnHighlightSymbol4atl0000");
    TXS_TABSBTNS = m.getTextures("InterfaceTabs4atl");
    TXS_ARMY = m.getTextures("Army4atl");
    TXS_ARMYICONS = m.getTextures("ArmyIcons4atl");
    TXS_ARMYCIRCLE = m.getTextures("ArmyRing4atl");
    TXS_ARMYFLAG = m.getTextures("ArmyFlag4atl");
    TEX_GAMESPEEDCOUNTER_BASE = m.getTexture("GameSpeedButtonBase4atl0000");
    TEX_GAMESPEEDCOUNTER_COVER = m.getTexture("GameSpeedCover4atl0000");
    TXS_GAMESPEEDCOUNTER_SUN = m.getTextures("Sun4atl");
    TEX_GAMESPEEDCOUNTER_SELECTOR = m.getTexture("GameSpeedSelector4atl0000");
    TXS_GAMESPEEDCOUNTER_PLAYSMB = m.getTextures("PlayStartSmb4atl");
    TXS_MYFONT = m.getTextures("Font4atl");
    TEX_TILEMARK = m.getTexture("TilesOwnerMarks4atl0000");
    TXS_PAPER_SHORE = m.getTextures("CellTriangles4atl");
}
