#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

// A named key-value store on disk for what outlives a run. Changes stay in memory until flush(), which
// writes a temporary file, syncs it and renames it over the old one, so a crash mid-write leaves the
// previous file whole. A missing, truncated or malformed file opens as an empty store.
class LocalStore {
public:
    using Value = nlohmann::json;

    // The store `name` in `folder` (the app's pref path); the name becomes one file of that folder.
    // With no folder the store is kept in memory only and every flush fails.
    LocalStore(std::string folder, const std::string& name);

    bool has(const std::string& key) const;
    // A null value when the key is missing.
    const Value& get(const std::string& key) const;
    void set(const std::string& key, Value value);
    void remove(const std::string& key);
    // False when the file could not be written; the values stay in memory for the next flush.
    bool flush();

    const std::string& path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
    Value data_ = Value::object();
};

}  // namespace platform
