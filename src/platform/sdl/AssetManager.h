#pragma once

#include "platform/core/Timer.h"
#include "platform/sdl/BitmapFont.h"
#include "platform/sdl/Texture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct SDL_Renderer;

namespace platform {

// Loads a baked asset folder (atlas pages with their index, bitmap fonts, sounds) one piece per main
// loop iteration, reporting the loaded share from 0 to 1 with exactly one final 1. A missing or
// broken folder ends loading with an error message (also logged) instead of a 1.
// Textures, fonts and sounds live as long as the manager; destroy it before the SDL renderer.
class AssetManager {
public:
    using Progress = std::function<void(double ratio)>;
    using Failure = std::function<void(const std::string& message)>;

    explicit AssetManager(SDL_Renderer* renderer);
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;
    ~AssetManager();

    // "data" next to the executable.
    static std::string defaultFolder();

    // Starts loading on the timer ticks of the main loop; a load under way is dropped.
    void load(const std::string& folder, Progress progress, Failure failure = {});
    // Loads everything before returning; true on success.
    bool loadNow(const std::string& folder, Progress progress = {}, Failure failure = {});
    bool isLoading() const { return loading_; }
    // The message of the failure that ended the last load, "" otherwise.
    const std::string& error() const { return error_; }

    // Null when the folder has no texture of that name.
    const Texture* getTexture(const std::string& name) const;
    // Every texture whose name begins with the prefix, in name order.
    std::vector<const Texture*> getTextures(const std::string& prefix) const;
    const BitmapFont* getFont(const std::string& name) const;
    bool hasSound(const std::string& name) const;
    // Plays a sound by name (the file name without ".wav"); false when it is unknown or cannot play.
    bool playSound(const std::string& name) const;

private:
    struct Step {
        enum Kind { Index, Page, Font, Sound } kind;
        std::string file;
        int page = 0;
    };
    struct FrameRecord {
        int page;
        int x, y, w, h;
    };

    void begin(const std::string& folder, Progress progress, Failure failure);
    // Runs the next step; false when loading has ended.
    bool step();
    bool runStep(const Step& s);
    bool loadIndex();
    bool loadPage(const Step& s);
    bool loadFont(const Step& s);
    bool loadSound(const Step& s);
    bool fail(const std::string& message);
    void clear();

    SDL_Renderer* renderer_;
    Timer stepper_;
    std::string folder_;
    Progress progress_;
    Failure failure_;
    bool loading_ = false;
    unsigned loadCount_ = 0;  // loads begun, so a stepper tick can tell its load from a newer one
    std::string error_;
    std::vector<Step> steps_;
    std::size_t done_ = 0;

    std::vector<std::string> pageFiles_;
    std::map<std::string, FrameRecord> frameRecords_;
    std::vector<std::unique_ptr<TexturePage>> pages_;
    std::map<std::string, Texture> textures_;
    std::map<std::string, std::unique_ptr<BitmapFont>> fonts_;
    std::map<std::string, Mix_Chunk*> sounds_;
};

}  // namespace platform
