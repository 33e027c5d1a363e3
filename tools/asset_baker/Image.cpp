/*
 * Turns SVG text into straight RGBA pixels and gives the baker its pixel tools: copying images
 * into larger ones, spreading colour under transparent pixels, and moving PNGs to and from disk or
 * memory. Rendering goes through a premultiplied cairo surface whose pixels are then unpacked into
 * an Image. The functions share no state and work on the images they are handed. Image rows are
 * tightly packed, w * 4 bytes apart, and the PNG calls rely on that.
 */
#include "Image.h"

#include <cairo.h>
#include <librsvg/rsvg.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace baker {

// The same err serves both librsvg calls. GLib wants it null on entry, so a parse failure has to
// return before the second call.
bool renderSvg(const std::string& svg, int w, int h, Image& out, std::string& error) {
    GError* err = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
    if (!handle) {
        error = err ? err->message : "cannot parse SVG";
        if (err) g_error_free(err);
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
    if (!ok) {
        error = err ? err->message : "cannot render SVG";
        if (err) g_error_free(err);
    }
    cairo_destroy(cr);
    // Pending drawing must reach the surface's memory before the pixels are read directly.
    cairo_surface_flush(surface);
    out = Image(w, h);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        // Rows are stepped by cairo's stride, which may be wider than w * 4. A pixel is one
        // native-endian 32-bit word with alpha in the top byte, so shifts on the word work on
        // either byte order.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint8_t* o = out.at(x, y);
            // The new Image is already zeroed, so a transparent pixel can be left alone; this also
            // keeps the divisions below from dividing by zero.
            if (a == 0) continue;
            // Cairo stores premultiplied colour; undo it, rounding to nearest.
            o[0] = static_cast<uint8_t>(std::min<uint32_t>(255, (((p >> 16) & 255) * 255 + a / 2) / a));
            // For example, a stored 100 under alpha 200 becomes (100 * 255 + 100) / 200 = 128.
            o[1] = static_cast<uint8_t>(std::min<uint32_t>(255, (((p >> 8) & 255) * 255 + a / 2) / a));
            o[2] = static_cast<uint8_t>(std::min<uint32_t>(255, ((p & 255) * 255 + a / 2) / a));
            o[3] = static_cast<uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return ok;
}

// Overwrites all four bytes without blending, so a transparent source pixel erases what dst held
// there.
void blit(const Image& src, Image& dst, int x, int y) {
    for (int sy = 0; sy < src.h; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.h) continue;
        for (int sx = 0; sx < src.w; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.w) continue;
            std::memcpy(dst.at(dx, dy), src.at(sx, sy), 4);
        }
    }
}

// (x, y) is where the source's own corner lands; the border starts pad pixels further up and left.
// src must be at least 1 x 1, because the clamps need a valid range.
void blitExtruded(const Image& src, Image& dst, int x, int y, int pad) {
    for (int sy = -pad; sy < src.h + pad; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dst.h) continue;
        // With a source 10 high and pad 2, sy runs from -2 to 11; -2 reads row 0 and 11 reads row
        // 9.
        const int cy = std::clamp(sy, 0, src.h - 1);
        for (int sx = -pad; sx < src.w + pad; ++sx) {
            const int dx = x + sx;
            if (dx < 0 || dx >= dst.w) continue;
            const int cx = std::clamp(sx, 0, src.w - 1);
            std::memcpy(dst.at(dx, dy), src.at(cx, cy), 4);
        }
    }
}

// Each pass grows the coloured area by one pixel in all eight directions, so passes is the reach
// in pixels.
void bleedColour(Image& img, int passes) {
    std::vector<uint8_t> filled(static_cast<size_t>(img.w) * img.h);
    for (int i = 0; i < img.w * img.h; ++i) filled[i] = img.px[i * 4 + 3] > 0;
    for (int pass = 0; pass < passes; ++pass) {
        // Reads come from the state before the pass and writes go to next and img, so a pixel
        // filled in this pass cannot feed its neighbour until the following one.
        std::vector<uint8_t> next = filled;
        Image copy = img;
        for (int y = 0; y < img.h; ++y) {
            for (int x = 0; x < img.w; ++x) {
                if (filled[y * img.w + x]) continue;
                int r = 0, g = 0, b = 0, n = 0;
                for (int oy = -1; oy <= 1; ++oy) {
                    for (int ox = -1; ox <= 1; ++ox) {
                        const int nx = x + ox, ny = y + oy;
                        if (nx < 0 || ny < 0 || nx >= img.w || ny >= img.h) continue;
                        if (!filled[ny * img.w + nx]) continue;
                        const uint8_t* p = copy.at(nx, ny);
                        r += p[0], g += p[1], b += p[2], ++n;
                    }
                }
                // Nothing coloured touches this pixel yet; a later pass may reach it.
                if (n == 0) continue;
                uint8_t* o = img.at(x, y);
                o[0] = static_cast<uint8_t>(r / n), o[1] = static_cast<uint8_t>(g / n),
                o[2] = static_cast<uint8_t>(b / n), o[3] = 0;
                next[y * img.w + x] = 1;
            }
        }
        filled.swap(next);
    }
}

// Callback for the PNG writer, which may hand over the file in several pieces; ctx is the vector
// that collects them in order.
static void appendBytes(void* ctx, void* data, int size) {
    auto* v = static_cast<std::vector<uint8_t>*>(ctx);
    const auto* p = static_cast<const uint8_t*>(data);
    v->insert(v->end(), p, p + size);
}

std::vector<uint8_t> encodePng(const Image& img) {
    std::vector<uint8_t> bytes;
    stbi_write_png_to_func(appendBytes, &bytes, img.w, img.h, 4, img.px.data(), img.w * 4);
    return bytes;
}

bool writePng(const Image& img, const std::string& path) {
    return stbi_write_png(path.c_str(), img.w, img.h, 4, img.px.data(), img.w * 4) != 0;
}

bool readPng(const std::string& path, Image& out) {
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels makes stb expand grey or RGB files to RGBA, so the copy below can take
    // px.size() bytes; n only receives the file's own channel count.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) return false;
    out = Image(w, h);
    std::memcpy(out.px.data(), data, out.px.size());
    stbi_image_free(data);
    return true;
}

}  // namespace baker
