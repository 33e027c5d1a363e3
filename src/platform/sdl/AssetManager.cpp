/*
 * Loading runs as a list of steps that starts with the index alone; reading the index appends one
 * step per page, font and sound found. A timer runs one step per tick, or loadNow() runs them in a
 * loop, and both go through step(), which counts the finished ones and reports the share. Pages
 * must follow the index, because the frame rectangles it records become textures only once their
 * page's size is known. A failing step ends in fail(), which drops what was loaded so far before
 * it tells the caller. A progress or failure callback may begin another load, so the shared step
 * list and counters can change under a running step.
 */
#include "platform/sdl/AssetManager.h"

#include "platform/core/Log.h"
#include "platform/sdl/System.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace platform {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// An empty file counts as read and gives an empty string; the PNG and JSON checks of the callers
// then refuse it.
bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return static_cast<bool>(in) || in.eof();
}

// A whole number in int range, for fields of untrusted files.
bool intField(const json& object, const char* key, int& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return false;
    const auto v = it->get<std::int64_t>();
    // The range is checked before narrowing, so 3000000000 is refused instead of wrapping to a
    // negative int. On failure `out` keeps its old value.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

// File names inside the folder only: no separators, no parent steps.
bool plainFileName(const std::string& name) {
    // An empty name is refused as well, since joined to the folder it would name the folder
    // itself.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != "..";
}

// Comparing with width - w instead of adding x + w keeps a huge x from overflowing int. On a page
// 256 wide a frame of width 64 may start at 192 but not at 193. Empty rectangles are refused.
bool inside(int x, int y, int w, int h, int width, int height) {
    return x >= 0 && y >= 0 && w > 0 && h > 0 && x <= width - w && y <= height - h;
}

// The baker makes no image larger than this; a header that claims more is forged or broken.
constexpr std::uint32_t kMaxImageSide = 2048;

// Decodes a PNG page after checking its header, so a forged size is refused before any pixel
// memory is allocated. Only PNG is accepted: the baker writes nothing else. Null with `error` set.
SDL_Surface* decodePng(const fs::path& path, std::string& error) {
    std::string bytes;
    if (!readFile(path, bytes)) {
        error = "cannot be read";
        return nullptr;
    }
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Plain char may be signed, which would make 0x89 negative and break both the signature
    // comparison and the shifts below.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    // The size test has to come first: compare() throws when its start lies past the end, and the
    // width and height are read from bytes 16 to 23.
    bool png = bytes.size() >= 24 && bytes.compare(12, 4, "IHDR") == 0;
    for (std::size_t i = 0; png && i < 8; ++i) png = byte(i) == kSignature[i];
    if (!png) {
        error = "not a PNG image";
        return nullptr;
    }
    // PNG stores numbers with the high byte first: 00 00 04 00 reads as 4 * 256 = 1024 on any
    // machine.
    const auto be32 = [&](std::size_t i) {
        return (std::uint32_t{byte(i)} << 24) | (std::uint32_t{byte(i + 1)} << 16) |
               (std::uint32_t{byte(i + 2)} << 8) | std::uint32_t{byte(i + 3)};
    };
    const std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide) {
        error = std::to_string(w) + " x " + std::to_string(h) + " pixels, larger than the largest page (" +
                std::to_string(kMaxImageSide) + " x " + std::to_string(kMaxImageSide) + ")";
        return nullptr;
    }
    // The stream reads straight from `bytes` without copying, so the string must outlive the
    // decoding.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = rw != nullptr ? IMG_LoadPNG_RW(rw) : nullptr;
    // IMG_LoadPNG_RW leaves the stream open, so it is closed here whether or not decoding worked.
    // The surface belongs to the caller.
    if (rw != nullptr) SDL_RWclose(rw);
    if (surface == nullptr) error = IMG_GetError();
    return surface;
}

// A missing folder gives an empty list, not an error, which makes the fonts and sounds folders
// optional. The extension must match in case too.
std::vector<std::string> filesWithExtension(const fs::path& dir, const std::string& ext) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return names;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ext)
            names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting gives the same step order on every system.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

// The timer callback keeps `this`, which stays valid because the manager can be neither copied nor
// moved.
AssetManager::AssetManager(SDL_Renderer* renderer) : renderer_(renderer), stepper_(0) {
    stepper_.setCallback([this] {
        // A callback of the last step may have started a new load: only this load's end stops it.
        const unsigned load = loadCount_;
        if (!step() && load == loadCount_) stepper_.stop();
    });
}

// The sound chunks are bare pointers that no container frees, and the font registry would
// otherwise keep pointers to destroyed fonts.
AssetManager::~AssetManager() {
    clear();
}

// No separator is added, so basePath() has to end with one.
std::string AssetManager::defaultFolder() {
    return System::basePath() + "data";
}

// Fonts leave the registry while they still exist, then are destroyed. Textures hold bare pointers
// into the pages, so the two are emptied together. Pointers handed out earlier by getTexture() or
// getFont() are dead after this.
void AssetManager::clear() {
    for (auto& [name, font] : fonts_) BitmapFont::unregisterFont(name, font.get());
    fonts_.clear();
    for (auto& [name, chunk] : sounds_) Mix_FreeChunk(chunk);
    sounds_.clear();
    textures_.clear();
    pages_.clear();
    frameRecords_.clear();
    pageFiles_.clear();
}

// Raising loadCount_ tells a tick still on the call stack that its load has been replaced. The
// list starts with one step because the rest is unknown until the index is read.
void AssetManager::begin(const std::string& folder, Progress progress, Failure failure) {
    stepper_.stop();
    ++loadCount_;
    clear();
    folder_ = folder;
    progress_ = std::move(progress);
    failure_ = std::move(failure);
    error_.clear();
    steps_ = {{Step::Index, "atlas.json"}};
    done_ = 0;
    loading_ = true;
}

void AssetManager::load(const std::string& folder, Progress progress, Failure failure) {
    begin(folder, std::move(progress), std::move(failure));
    stepper_.reset();
    stepper_.start();
}

bool AssetManager::loadNow(const std::string& folder, Progress progress, Failure failure) {
    begin(folder, std::move(progress), std::move(failure));
    // Progress and failure callbacks run inside this loop, before loadNow() returns.
    while (step()) {
    }
    // An empty error alone does not prove success: if the final progress call starts another load,
    // error_ is empty but done_ is 0 of 1, and the result is false.
    return error_.empty() && !steps_.empty() && done_ == steps_.size();
}

bool AssetManager::step() {
    if (!loading_ || done_ >= steps_.size()) return false;
    // A copy, because loadIndex() appends to steps_ and may move its elements, and a failure
    // callback may replace the whole list while the step is in use.
    const Step current = steps_[done_];
    // On failure done_ must stay untouched, as it may already belong to a load begun by the
    // failure callback.
    if (!runStep(current)) return false;
    ++done_;
    // The size is read after the step ran, so what the index added counts. With 2 pages, 1 font
    // and 3 sounds there are 7 steps, and the index alone reports 1/7.
    const bool finished = done_ == steps_.size();
    // Cleared before the callback, so isLoading() is already false when the final 1 arrives.
    if (finished) loading_ = false;
    const double ratio = finished ? 1.0 : static_cast<double>(done_) / static_cast<double>(steps_.size());
    if (progress_) {
        // The callback may start a new load or stop this one; read nothing of this load after it.
        Progress call = progress_;
        // The copy keeps the running function alive if begin() replaces progress_ meanwhile.
        call(ratio);
    }
    // loading_ is read again because the callback may have changed it. If it began a new load
    // midway, this returns true and the same driver carries on with the new steps.
    return !finished && loading_;
}

bool AssetManager::runStep(const Step& s) {
    switch (s.kind) {
        case Step::Index:
            return loadIndex();
        case Step::Page:
            return loadPage(s);
        case Step::Font:
            return loadFont(s);
        case Step::Sound:
            return loadSound(s);
    }
    return false;
}

// Ends the load and returns false, so a step can leave with `return fail(...)`. The state is
// settled before the callback, which may therefore start another load; nothing is changed after
// it.
bool AssetManager::fail(const std::string& message) {
    error_ = "Assets: " + message;
    loading_ = false;
    clear();
    Log::write(error_);
    if (failure_) {
        Failure call = failure_;
        call(error_);
    }
    return false;
}

bool AssetManager::loadIndex() {
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) return fail("asset folder \"" + folder_ + "\" not found");
    std::string text;
    if (!readFile(fs::path(folder_) / "atlas.json", text))
        return fail("atlas index \"" + folder_ + "/atlas.json\" is missing");
    // With exceptions turned off, broken text gives a discarded value to test for.
    const json index = json::parse(text, nullptr, false);
    if (index.is_discarded() || !index.is_object()) return fail("atlas index is not valid JSON");
    int version = 0;
    if (!intField(index, "version", version) || version != 1)
        return fail("atlas index has an unknown version");
    const auto pages = index.find("pages");
    const auto frames = index.find("frames");
    if (pages == index.end() || !pages->is_array() || frames == index.end() || !frames->is_object())
        return fail("atlas index lacks its pages or frames");
    for (const json& p : *pages) {
        if (!p.is_string() || !plainFileName(p.get<std::string>()))
            return fail("atlas index names a page badly");
        pageFiles_.push_back(p.get<std::string>());
    }
    for (const auto& [name, f] : frames->items()) {
        FrameRecord r{};
        if (!f.is_object() || !intField(f, "page", r.page) || !intField(f, "x", r.x) ||
            !intField(f, "y", r.y) || !intField(f, "w", r.w) || !intField(f, "h", r.h))
            return fail("frame \"" + name + "\" is malformed");
        // Needs pageFiles_ filled first: with two pages only 0 and 1 pass. The rectangle is
        // checked later, in loadPage().
        if (r.page < 0 || r.page >= static_cast<int>(pageFiles_.size()))
            return fail("frame \"" + name + "\" names a missing page");
        frameRecords_[name] = r;
    }
    // The position in pageFiles_ travels with the step, as frames refer to their page by that
    // number.
    for (std::size_t i = 0; i < pageFiles_.size(); ++i)
        steps_.push_back({Step::Page, pageFiles_[i], static_cast<int>(i)});
    for (const std::string& f : filesWithExtension(fs::path(folder_) / "fonts", ".json"))
        steps_.push_back({Step::Font, f});
    for (const std::string& f : filesWithExtension(fs::path(folder_) / "sounds", ".wav"))
        steps_.push_back({Step::Sound, f});
    return true;
}

bool AssetManager::loadPage(const Step& s) {
    std::string why;
    SDL_Surface* surface = decodePng(fs::path(folder_) / s.file, why);
    if (surface == nullptr) return fail("page \"" + s.file + "\" does not decode: " + why);
    std::unique_ptr<TexturePage> page = TexturePage::fromSurface(renderer_, surface);
    // The pixels are no longer needed once the texture is made, so they are freed before the
    // result is tested.
    SDL_FreeSurface(surface);
    if (!page) return fail("page \"" + s.file + "\" cannot become a texture: " + SDL_GetError());
    for (const auto& [name, r] : frameRecords_) {
        if (r.page != s.page) continue;
        if (!inside(r.x, r.y, r.w, r.h, page->width(), page->height()))
            return fail("frame \"" + name + "\" lies outside its page");
        // The pointer stays good when the page moves into pages_ below, since only its owner
        // changes. If a later frame fails, fail() removes these entries before the page is
        // destroyed.
        textures_[name] = {page.get(), r.x, r.y, r.w, r.h};
    }
    pages_.push_back(std::move(page));
    return true;
}

bool AssetManager::loadFont(const Step& s) {
    const fs::path dir = fs::path(folder_) / "fonts";
    // "title.json" gives the font name "title", the key for both getFont() and the registry.
    const std::string name = fs::path(s.file).stem().string();
    std::string text;
    if (!readFile(dir / s.file, text)) return fail("font \"" + name + "\" cannot be read");
    const json desc = json::parse(text, nullptr, false);
    if (desc.is_discarded() || !desc.is_object()) return fail("font \"" + name + "\" is not valid JSON");
    int size = 0, lineHeight = 0, base = 0;
    const auto image = desc.find("image");
    const auto chars = desc.find("chars");
    if (!intField(desc, "size", size) || size <= 0 || !intField(desc, "lineHeight", lineHeight) ||
        !intField(desc, "base", base) || image == desc.end() || !image->is_string() ||
        !plainFileName(image->get<std::string>()) || chars == desc.end() || !chars->is_array())
        return fail("font \"" + name + "\" is malformed");
    std::string why;
    SDL_Surface* surface = decodePng(dir / image->get<std::string>(), why);
    if (surface == nullptr) return fail("font page of \"" + name + "\" does not decode: " + why);
    std::unique_ptr<TexturePage> page = TexturePage::fromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!page) return fail("font page of \"" + name + "\" cannot become a texture");
    // Read before the page is moved into the font, which leaves `page` null.
    const int pw = page->width(), ph = page->height();
    auto font = std::make_unique<BitmapFont>(size, lineHeight, base, std::move(page));
    for (const json& c : *chars) {
        int id = 0, x = 0, y = 0, w = 0, h = 0, xo = 0, yo = 0, adv = 0;
        if (!c.is_object() || !intField(c, "id", id) || !intField(c, "x", x) || !intField(c, "y", y) ||
            !intField(c, "w", w) || !intField(c, "h", h) || !intField(c, "xoffset", xo) ||
            !intField(c, "yoffset", yo) || !intField(c, "xadvance", adv) || id < 0 || id > 0x10FFFF)
            return fail("a glyph of font \"" + name + "\" is malformed");
        // Blank glyphs (the space) have no rectangle.
        if ((w != 0 || h != 0) && !inside(x, y, w, h, pw, ph))
            return fail("a glyph of font \"" + name + "\" lies outside its page");
        // By here both sides are zero or both are positive: a glyph of 5 by 0 was refused, as
        // inside() wants both above 0.
        font->addGlyph(static_cast<char32_t>(id), x, y, std::max(0, w), std::max(0, h), xo, yo, adv);
    }
    const auto kernings = desc.find("kernings");
    // Kerning is optional, and an entry that is not an array is passed over.
    if (kernings != desc.end() && kernings->is_array()) {
        for (const json& k : *kernings) {
            int first = 0, second = 0, amount = 0;
            if (!k.is_object() || !intField(k, "first", first) || !intField(k, "second", second) ||
                !intField(k, "amount", amount) || first < 0 || second < 0)
                return fail("a kerning of font \"" + name + "\" is malformed");
            font->addKerning(static_cast<char32_t>(first), static_cast<char32_t>(second), amount);
        }
    }
    // Registered only when complete, so a text field cannot find a half-read font. The move below
    // leaves its address unchanged.
    BitmapFont::registerFont(name, font.get());
    fonts_[name] = std::move(font);
    return true;
}

bool AssetManager::loadSound(const Step& s) {
    const std::string name = fs::path(s.file).stem().string();
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        // No audio device: the game plays on silently.
        Log::write("Assets: no audio, sound \"" + name + "\" skipped");
        // Counts as done, so progress still reaches 1; hasSound() and playSound() then answer
        // false for this name.
        return true;
    }
    const std::string path = (fs::path(folder_) / "sounds" / s.file).string();
    // Needs the open audio device, because the samples are converted to its format.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) return fail("sound \"" + name + "\" does not decode: " + Mix_GetError());
    sounds_[name] = chunk;
    return true;
}

const Texture* AssetManager::getTexture(const std::string& name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : &it->second;
}

// Names are sorted, so matches lie side by side: for "walk_" the search starts at "walk_01" and
// stops at "wall". Order is by character, so "walk_10" comes before "walk_2". An empty prefix
// gives all textures.
std::vector<const Texture*> AssetManager::getTextures(const std::string& prefix) const {
    std::vector<const Texture*> list;
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix);
         ++it)
        list.push_back(&it->second);
    return list;
}

const BitmapFont* AssetManager::getFont(const std::string& name) const {
    const auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second.get();
}

bool AssetManager::hasSound(const std::string& name) const {
    return sounds_.count(name) != 0;
}

bool AssetManager::playSound(const std::string& name) const {
    const auto it = sounds_.find(name);
    // Channel -1 takes the first free one and 0 means no repeat. When all channels are busy the
    // call gives -1 and the sound is not played.
    return it != sounds_.end() && Mix_PlayChannel(-1, it->second, 0) >= 0;
}

}  // namespace platform
