/*
 * Turns a display tree into batches of textured triangles. renderStage() and draw() set the
 * transform and the cull size, the objects' render() calls come back through addQuad(), and
 * flush() hands the collected vertices to SDL. A batch holds quads of one page for one target, so
 * a change of either must flush first.
 */
#include "platform/sdl/Renderer.h"

#include "platform/sdl/DisplayObject.h"
#include "platform/sdl/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {
    vertices_.reserve(std::size_t{4} * 4096);
    indices_.reserve(std::size_t{6} * 4096);
}

void Renderer::renderStage(const Stage& stage) {
    // Reset before the early returns, so a skipped frame reports zeros.
    resetStats();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    if (submit_) {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
    }
    if (stage.stageWidth() <= 0 || stage.stageHeight() <= 0) return;
    const Matrix toPixels = Matrix::scaling(static_cast<double>(w) / stage.stageWidth(),
                                            static_cast<double>(h) / stage.stageHeight());
    draw(stage, toPixels * stage.localTransform(), stage.alpha(), w, h);
}

void Renderer::draw(const DisplayObject& object, const Matrix& m, double alpha, int targetWidth,
                    int targetHeight) {
    if (!object.visible() || alpha <= 0) return;
    // Flushing before and after keeps quads of two targets out of one batch. The cull size is
    // saved so that a draw into another target can run inside this one.
    flush();
    const double savedW = cullWidth_, savedH = cullHeight_;
    cullWidth_ = targetWidth;
    cullHeight_ = targetHeight;
    object.render(*this, m, alpha);
    flush();
    cullWidth_ = savedW;
    cullHeight_ = savedH;
}

void Renderer::addQuad(const Texture& texture, const Matrix& m, const Rect& local, std::uint32_t color,
                       double alpha) {
    if (texture.page == nullptr || texture.page->width() <= 0 || texture.page->height() <= 0) return;
    // Corners run clockwise from the top left; us and vs below follow the same order.
    const double xs[4] = {local.x, local.x + local.width, local.x + local.width, local.x};
    const double ys[4] = {local.y, local.y, local.y + local.height, local.y + local.height};
    Point p[4];
    for (int i = 0; i < 4; ++i) p[i] = m.apply(xs[i], ys[i]);
    // An unturned quad goes on whole pixels: SDL's software renderer draws such a quad as a rectangle
    // and cuts its position and its size apart, which opened a pixel column between neighbouring hexes.
    if (m.b == 0 && m.c == 0) {
        // Rounding corners rather than sizes makes shared edges meet: quads from 10.4 to 20.7 and
        // from 20.7 to 31 both put the edge at 21.
        for (Point& q : p) q = {std::round(q.x), std::round(q.y)};
    }
    const double minX = std::min(std::min(p[0].x, p[1].x), std::min(p[2].x, p[3].x));
    const double maxX = std::max(std::max(p[0].x, p[1].x), std::max(p[2].x, p[3].x));
    const double minY = std::min(std::min(p[0].y, p[1].y), std::min(p[2].y, p[3].y));
    const double maxY = std::max(std::max(p[0].y, p[1].y), std::max(p[2].y, p[3].y));
    // Culling comes before the page check, so a hidden quad does not split the batch. A quad that
    // only touches the border is kept.
    if (minX > cullWidth_ || minY > cullHeight_ || maxX < 0 || maxY < 0) {
        ++stats_.culled;
        return;
    }
    if (texture.page != page_) {
        // flush() draws with page_, so it must run before page_ changes.
        flush();
        page_ = texture.page;
    }
    const float pw = static_cast<float>(texture.page->width());
    const float ph = static_cast<float>(texture.page->height());
    const float u0 = static_cast<float>(texture.x) / pw;
    const float v0 = static_cast<float>(texture.y) / ph;
    const float u1 = static_cast<float>(texture.x + texture.width) / pw;
    const float v1 = static_cast<float>(texture.y + texture.height) / ph;
    // An alpha of 0.5 gives 127.5, rounded to 128; the clamp below keeps values outside 0..1 from
    // wrapping in a byte.
    const double a = std::lround(alpha * 255.0);
    const SDL_Color c{static_cast<Uint8>((color >> 16) & 0xFF), static_cast<Uint8>((color >> 8) & 0xFF),
                      static_cast<Uint8>(color & 0xFF), static_cast<Uint8>(a < 0 ? 0 : (a > 255 ? 255 : a))};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {v0, v0, v1, v1};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({{static_cast<float>(p[i].x), static_cast<float>(p[i].y)}, c, {us[i], vs[i]}});
    // The second quad of a batch has base 4 and adds 4, 5, 6, 4, 6, 7.
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    ++stats_.quads;
}

void Renderer::flush() {
    if (!vertices_.empty() && page_ != nullptr) {
        if (submit_) {
            SDL_RenderGeometry(sdl_, page_->sdl(), vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size()));
        }
        ++stats_.drawCalls;
    }
    vertices_.clear();
    indices_.clear();
}

}  // namespace platform
