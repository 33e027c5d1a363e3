#pragma once

#include "platform/sdl/Geometry.h"
#include "platform/sdl/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

class DisplayObject;
class Stage;

// Walks the display tree once per frame, drops quads that lie off the target and sends runs of quads
// from one texture page as a single geometry call.
class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int quads = 0;
        int culled = 0;
    };

    explicit Renderer(SDL_Renderer* sdl);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return sdl_; }

    // Clears the current target and draws the stage stretched from its logical size over it.
    // Starts a new count of the frame's statistics.
    void renderStage(const Stage& stage);
    // Draws a subtree into the current target; `m` maps its local coordinates to the target's pixels.
    void draw(const DisplayObject& object, const Matrix& m, double alpha, int targetWidth, int targetHeight);

    // One textured quad: `local` in the coordinates that `m` maps, the whole texture stretched over it.
    void addQuad(const Texture& texture, const Matrix& m, const Rect& local, std::uint32_t color,
                 double alpha);
    // Sends the pending quads.
    void flush();

    const Stats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }
    // Off: frames are walked and batched and counted as usual, but nothing reaches SDL, so the cost of
    // the walk can be measured apart from the rasterisation.
    void setSubmit(bool on) { submit_ = on; }
    bool submits() const { return submit_; }

private:
    SDL_Renderer* sdl_;
    const TexturePage* page_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    double cullWidth_ = 0;
    double cullHeight_ = 0;
    Stats stats_;
    bool submit_ = true;
};

}  // namespace platform
