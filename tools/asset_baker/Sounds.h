#pragma once

#include <string>

namespace baker {

// Synthesises the three soft button clicks (16-bit mono PCM, 44100 Hz, each under 80 ms, no clipping)
// from the recipe file into outDir/button0.wav .. button2.wav.
bool bakeSounds(const std::string& recipeFile, const std::string& outDir, std::string& error);

}  // namespace baker
