#pragma once

#include "gui/FilteredMark.h"
#include "gui/FingerTrack.h"
#include "gui/HiglightMark.h"
#include "gui/MapArrow.h"
#include "gui/MovingText.h"
#include "gui/RingParticle.h"
#include "ingame/BorderPiece.h"
#include "ingame/CellLandOverlay.h"
#include "ingame/CellVisuals.h"
#include "ingame/MapBuildingClip.h"
#include "ingame/ShoreDoodle.h"
#include "ingame/TileMark.h"
#include "ingame/VisualArmy.h"
#include "ingame/VisualProject.h"

#include <memory>
#include <vector>

// The object pool's lists of map pieces, one per kind, each in the order its items were made. A list
// only grows: no item is destroyed before the pool.
struct MapPieceLists {
    std::vector<std::unique_ptr<TileMark>> tileMarks;
    std::vector<std::unique_ptr<MapArrow>> mArrows;
    std::vector<std::unique_ptr<HiglightMark>> hMarks;
    std::vector<std::unique_ptr<FilteredMark>> fMarks;
    std::vector<std::unique_ptr<VisualArmy>> visArms;
    std::vector<std::unique_ptr<VisualProject>> visProjs;
    std::vector<std::unique_ptr<MapBuildingClip>> bldgs;
    std::vector<std::unique_ptr<CellLandOverlay>> overs;
    std::vector<std::unique_ptr<ShoreDoodle>> shores;
    std::vector<std::unique_ptr<BorderPiece>> borders;
    std::vector<std::unique_ptr<CellVisuals>> visuals;
    std::vector<std::unique_ptr<MovingText>> texts;
    std::vector<std::unique_ptr<RingParticle>> rings;
    std::vector<std::unique_ptr<FingerTrack>> tracks;
};
