#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A named key-value store on disk for what outlives a run. Changes stay in memory until flush(), which
// writes a temporary file, syncs it and renames it over the old one, so a crash mid-write leaves the
// previous file whole. A missing, truncated, malformed or oversized file opens as an empty store; a
// damaged one is renamed aside by the first flush instead of being overwritten.
class LocalStore {
public:
    using Value = nlohmann::json;

    // A file larger than this is not read: no save of this game grows so big unless it is damaged.
    static constexpr std::size_t maxFileBytes = 4u << 20;

    // The moments of a flush, for the test seam below.
    enum class FlushStep { TempMade, HalfWritten, BeforeSync, BeforeRename, AfterRename };
    using FlushHook = std::function<void(FlushStep)>;

    // The store `name` in `folder` (the app's pref path); the name becomes one file of that folder.
    // With no folder the store is kept in memory only and every flush fails.
    LocalStore(std::string folder, const std::string& name);

    // The stored object that `bytes` hold; none when they are damaged or too many.
    static std::optional<Value> parse(std::string_view bytes);

    bool has(const std::string& key) const;
    // A null value when the key is missing.
    const Value& get(const std::string& key) const;
    void set(const std::string& key, Value value);
    void remove(const std::string& key);
    // False when the file could not be written; the values stay in memory for the next flush.
    bool flush();

    const std::string& path() const { return path_; }
    // True from opening a damaged file until the flush that set it aside.
    bool damaged() const { return damaged_; }

    // Test seam: called at every step of every flush; an empty hook removes it.
    static void setFlushHook(FlushHook hook);

private:
    bool setDamagedFileAside();

    std::string folder_;
    std::string path_;
    Value data_ = Value::object();
    bool damaged_ = false;
};

}  // namespace platform
