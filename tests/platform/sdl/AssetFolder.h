/*
 * Builds throwaway asset folders on disk for tests: text files, PNG images and WAV sounds, each at
 * a path relative to the folder. Parent directories are made on the way, and wav assembles its
 * bytes in memory and hands them to write.
 */
#pragma once

#include "platform/sdl/SoftwareCanvas.h"

#include <SDL_image.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testsupport {

// A scratch asset folder under the system's temporary directory, removed with the object.
class AssetFolder {
public:
    explicit AssetFolder(const std::string& name) {
        // The object's address in the name keeps two folders apart that are alive together under
        // one name.
        path_ = std::filesystem::temp_directory_path() /
                ("ruxassets_" + name + "_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~AssetFolder() {
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the same directory a second time, while the other object still uses it.
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    std::string path() const { return path_.string(); }

    void write(const std::string& relative, const std::string& content) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the content can be read
        // back once write returns.
        std::ofstream(file, std::ios::binary) << content;
    }
    // A PNG of the given size filled with one colour, then the rectangles given as {x, y, w, h, argb}.
    void png(const std::string& relative, int w, int h, std::uint32_t argb,
             const std::vector<std::vector<std::uint32_t>>& rects = {}) const {
        const auto file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        SDL_Surface* s = makeSurface(w, h, argb);
        // Each rectangle must hold five numbers, as they are read by index.
        for (const auto& r : rects)
            fillRect(s, static_cast<int>(r[0]), static_cast<int>(r[1]), static_cast<int>(r[2]),
                     static_cast<int>(r[3]), r[4]);
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
    }
    // 16-bit mono PCM at 44100 Hz, `samples` long.
    void wav(const std::string& relative, int samples) const {
        std::string d;
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) d += static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        auto u16 = [&](std::uint16_t v) {
            d += static_cast<char>(v & 0xFF);
            d += static_cast<char>(v >> 8);
        };
        // Two bytes a sample: 2000 samples make 4000 data bytes and a RIFF size of 4036.
        const std::uint32_t bytes = static_cast<std::uint32_t>(samples) * 2;
        d += "RIFF";
        u32(36 + bytes);
        d += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(44100);
        u32(44100 * 2);
        u16(2);
        u16(16);
        d += "data";
        u32(bytes);
        // A sawtooth from 0 to 19600 every 50 samples, within the signed 16-bit range.
        for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50) * 400));
        write(relative, d);
    }

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
