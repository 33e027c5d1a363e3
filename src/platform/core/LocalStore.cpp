#include "platform/core/LocalStore.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// The store's own values need two or three levels; a file nested deeper is damaged or forged, and
// writing it back would recurse that deep.
constexpr int kMaxDepth = 8;

// A store name is one or more plain segments ([A-Za-z0-9_-]) joined by '/'. Each '/' becomes a dot,
// which no segment holds, so distinct names never share a file and nothing reaches outside the
// folder: "StrategyGame/Saves" -> "StrategyGame.Saves.json". Empty when the name is refused.
std::string fileNameOf(const std::string& name) {
    std::string out;
    bool segmentStart = true;
    for (const char ch : name) {
        if (ch == '/') {
            if (segmentStart) return "";
            out += '.';
            segmentStart = true;
            continue;
        }
        const bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                           ch == '_' || ch == '-';
        if (!plain) return "";
        out += ch;
        segmentStart = false;
    }
    return segmentStart ? "" : out + ".json";
}

// Nesting of the JSON text, counted without parsing: brackets inside strings do not count.
bool nestedDeeperThan(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (inString) {
            if (ch == '\\')
                ++i;
            else if (ch == '"')
                inString = false;
        } else if (ch == '"') {
            inString = true;
        } else if (ch == '[' || ch == '{') {
            if (++depth > limit) return true;
        } else if (ch == ']' || ch == '}') {
            --depth;
        }
    }
    return false;
}

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool failed(const std::string& what, const std::string& path) {
    Log::write("Store: cannot " + what + " \"" + path + "\": " + std::strerror(errno));
    return false;
}

}  // namespace

LocalStore::LocalStore(std::string folder, const std::string& name) : folder_(std::move(folder)) {
    const std::string file = fileNameOf(name);
    if (file.empty()) {
        Log::write("Store: \"" + name + "\" is not a plain store name; nothing is kept");
        return;
    }
    // No folder (the system gave none): the store lives in memory only, never in the working folder.
    if (folder_.empty()) return;
    path_ = (std::filesystem::path(folder_) / file).string();
    std::ifstream in(path_, std::ios::binary);
    if (!in) return;  // a first run: nothing stored yet
    std::ostringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    if (nestedDeeperThan(text, kMaxDepth)) {
        Log::write("Store: \"" + path_ + "\" is nested too deeply; starting empty");
        return;
    }
    Value parsed = Value::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::write("Store: \"" + path_ + "\" is damaged; starting empty");
        return;
    }
    data_ = std::move(parsed);
}

bool LocalStore::has(const std::string& key) const {
    return data_.contains(key);
}

const LocalStore::Value& LocalStore::get(const std::string& key) const {
    static const Value missing;
    const auto it = data_.find(key);
    return it == data_.end() ? missing : *it;
}

void LocalStore::set(const std::string& key, Value value) {
    data_[key] = std::move(value);
}

void LocalStore::remove(const std::string& key) {
    data_.erase(key);
}

bool LocalStore::flush() {
    if (path_.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Broken UTF-8 in a text is replaced rather than thrown over.
    const std::string text = data_.dump(-1, ' ', false, Value::error_handler_t::replace);
    const std::string temp = path_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed("create", temp);
    const bool written = writeAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        failed("write", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        failed("replace", path_);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself must reach the disk too.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace platform
