#pragma once

#include "platform/sdl/AssetManager.h"
#include "platform/sdl/Texture.h"

#include <array>
#include <string>
#include <vector>

// The asset registry: the asset manager that loads the "data" folder, and the textures and frame
// lists every widget reads. Static only; the lookups stay empty until setVariables() runs.
class Assets {
public:
    using Texture = platform::Texture;
    using FrameList = std::vector<const Texture*>;

    Assets() = delete;

    // The application's asset manager; null until init().
    static inline platform::AssetManager* manager = nullptr;

    static constexpr int FID_BIG = 0;
    static constexpr int FID_SMALL = 1;
    // Font names by font id; only [FID_SMALL][0] is read (the history graph).
    static const std::array<std::array<std::string, 2>, 2> fontsSelection;

    static inline const Texture* TEX_BGD = nullptr;
    static inline const Texture* TEX_EXPLPLANK = nullptr;
    static inline const Texture* TEX_CITYPLANKLEFT = nullptr;
    static inline const Texture* TEX_CITYPLANKMID = nullptr;
    static inline const Texture* TEX_CITYPLANKRIGHT = nullptr;
    static inline FrameList TXS_CELLHIGHLIGHT;
    static inline const Texture* TEX_ARROW = nullptr;
    static inline const Texture* TEX_ARROWBODY = nullptr;
    static inline const Texture* TEX_ARROWHEAD = nullptr;
    static inline const Texture* TEX_ARROWZERO = nullptr;
    static inline FrameList TXS_BICONS;
    static inline FrameList TXS_RING;
    static inline FrameList TXS_FINGERTRACK;
    static inline FrameList TXS_GRAPHLINES;
    static inline FrameList TXS_GRAPHPOINTS;
    static inline FrameList TXS_HEXES;
    static inline FrameList TXS_OVERLAYS;
    static inline FrameList TXS_BORDERS;
    static inline FrameList TXS_MAPOBJECTS;
    static inline FrameList TXS_MAPFRAME;
    static inline FrameList TXS_PROJICONS;
    static inline FrameList TXS_RUXBUTTONS;
    static inline FrameList TXS_INTERFACEBUTTONS;
    static inline FrameList TXS_GAUGE;
    static inline FrameList TXS_HISTIMGS;
    static inline FrameList TXS_MAINCAP;
    static inline const Texture* TEX_BGD_START = nullptr;
    static inline const Texture* TEX_TABHIGHLIGHT = nullptr;
    static inline FrameList TXS_TABSBTNS;
    static inline FrameList TXS_ARMY;
    static inline FrameList TXS_ARMYICONS;
    static inline FrameList TXS_ARMYCIRCLE;
    static inline FrameList TXS_ARMYFLAG;
    static inline const Texture* TEX_GAMESPEEDCOUNTER_BASE = nullptr;
    static inline const Texture* TEX_GAMESPEEDCOUNTER_COVER = nullptr;
    static inline FrameList TXS_GAMESPEEDCOUNTER_SUN;
    static inline const Texture* TEX_GAMESPEEDCOUNTER_SELECTOR = nullptr;
    static inline FrameList TXS_GAMESPEEDCOUNTER_PLAYSMB;
    static inline FrameList TXS_MYFONT;
    static inline const Texture* TEX_TILEMARK = nullptr;
    static inline FrameList TXS_PAPER_SHORE;

    // Starts loading `folder` (the "data" folder next to the executable by default) into the
    // application's manager; `progress` gets the loaded share and goes on with start-up at 1, and
    // `failure` gets the message of a missing or broken folder.
    static void init(platform::AssetManager& assetManager, platform::AssetManager::Progress progress,
                     platform::AssetManager::Failure failure = {},
                     const std::string& folder = platform::AssetManager::defaultFolder());
    // Fills every lookup from the loaded folder, once loading is complete.
    static void setVariables();
};
