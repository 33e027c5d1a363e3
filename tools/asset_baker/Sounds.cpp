/*
 * Turns a JSON recipe into one WAV file per entry: each entry is checked, synthesised as doubles,
 * scaled to its peak and written as 16-bit samples. A bad entry stops the run with error set,
 * while files already written for earlier entries stay on disk.
 */
#include "Sounds.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace baker {

namespace {

// Lowest byte first whatever the host's byte order: 44100 (0xAC44) in 4 bytes goes out as 44 AC 00
// 00.
void le(std::ofstream& o, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) o.put(static_cast<char>((v >> (8 * i)) & 255));
}

bool writeWav(const std::string& path, const std::vector<int16_t>& s) {
    std::ofstream o(path, std::ios::binary);
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    o.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte chunk header: 44 header bytes - 8 = 36, plus the
    // samples.
    le(o, 36 + dataBytes, 4);
    o.write("WAVEfmt ", 8);
    le(o, 16, 4);
    le(o, 1, 2);          // PCM
    le(o, 1, 2);          // mono
    le(o, 44100, 4);      // rate
    le(o, 44100 * 2, 4);  // bytes a second
    le(o, 2, 2);
    le(o, 16, 2);
    o.write("data", 4);
    le(o, dataBytes, 4);
    for (int16_t v : s) le(o, static_cast<uint16_t>(v), 2);
    return static_cast<bool>(o);
}

}  // namespace

bool bakeSounds(const std::string& recipeFile, const std::string& outDir, std::string& error) {
    std::ifstream in(recipeFile);
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions off, bad text gives a discarded value; an unreadable file ends up here too,
    // as empty text.
    const auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.contains("sounds")) {
        error = "malformed sound recipe " + recipeFile;
        return false;
    }
    const double rate = 44100;
    for (const auto& s : j["sounds"]) {
        const std::string name = s.value("name", "");
        const double ms = s.value("ms", 40.0);
        const double freq = s.value("freq", 1000.0);
        const double bend = s.value("bend", 1.0);    // frequency at the end over the start
        const double decay = s.value("decay", 8.0);  // ms to fall to 1/e
        const double noise = s.value("noise", 0.2);  // share of the first 3 ms that is noise
        const double peak = s.value("peak", 0.5);
        if (name.empty() || ms <= 0 || ms >= 80 || peak <= 0 || peak > 0.9) {
            error = recipeFile + ": a sound needs a name, 0 < ms < 80 and 0 < peak <= 0.9";
            return false;
        }
        const int n = static_cast<int>(ms * rate / 1000);
        std::vector<double> wave(n);
        // Reseeded for each sound, so its noise doesn't depend on the entries before it.
        uint32_t seed = 12345;
        double phase = 0, maxAbs = 0;
        for (int i = 0; i < n; ++i) {
            const double t = i / rate * 1000;  // ms
            const double f = freq * std::pow(bend, t / ms);
            // Phase is summed step by step because the frequency moves: 1000 Hz with bend 0.5 is
            // at about 707 Hz halfway.
            phase += 2 * M_PI * f / rate;
            seed = seed * 1664525u + 1013904223u;
            const double white = (seed >> 8) / double(1 << 24) * 2 - 1;
            const double attack = std::min(1.0, t / 0.6);  // no step at the start
            // Fades the last 4 ms towards zero, so the sound doesn't end on a step.
            const double release = std::min(1.0, (ms - t) / 4.0);
            const double env = attack * release * std::exp(-t / decay);
            const double click = t < 3 ? noise * white * (1 - t / 3) : 0;
            wave[i] = env * ((1 - noise) * std::sin(phase) + click);
            maxAbs = std::max(maxAbs, std::fabs(wave[i]));
        }
        std::vector<int16_t> pcm(n);
        // Dividing by maxAbs makes the loudest sample exactly peak: 0.5 gives about 16384, and the
        // 0.9 limit keeps within int16_t.
        for (int i = 0; i < n; ++i)
            pcm[i] = static_cast<int16_t>(std::lround(wave[i] / maxAbs * peak * 32767));
        if (!writeWav((std::filesystem::path(outDir) / (name + ".wav")).string(), pcm)) {
            error = "cannot write " + name + ".wav";
            return false;
        }
    }
    return true;
}

}  // namespace baker
