#pragma once

#include "Manifest.h"

#include <string>
#include <vector>

namespace baker {

// Every frame list of the baked folder with its frame numbers, on one PNG, for review by eye.
bool writeContactSheet(const std::string& dataDir, const std::vector<ListSpec>& lists,
                       const std::string& path, std::string& error);

// A small patch of map drawn from the baked atlas the way the map view lays it out (tiles, overlays,
// rivers, border pieces, buildings, tile marks), at scale 1 and zoomed out, to look for seams.
bool writeHexPatch(const std::string& dataDir, const std::string& path, std::string& error);

// The interface pieces put together as the widgets lay them out (move clock, planning buttons, city
// label, army and project markers, war arrow, message box, city panel row), for review by eye.
bool writeInterfacePreview(const std::string& dataDir, const std::string& path, std::string& error);

// The patch at a middle zoom with plan marks, candidates, an army route, project markers and city labels.
bool writeMapMarks(const std::string& dataDir, const std::string& path, std::string& error);

// The preloader as start-up shows it: background stretched over the screen, logo, gauge part filled.
bool writePreloaderPreview(const std::vector<Frame>& builtins, const std::string& path, std::string& error);

}  // namespace baker
