#include "platform/core/LocalStore.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

namespace platform {
namespace {

LocalStore::FlushHook& flushHook() {
    static LocalStore::FlushHook hook;
    return hook;
}

void reach(LocalStore::FlushStep step) {
    if (flushHook()) flushHook()(step);
}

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
bool nestedDeeperThan(std::string_view text, int limit) {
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

bool writeAll(int fd, std::string_view text) {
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

// Another copy of the game flushing the same store holds the lock for a moment only; one that holds it
// for longer (stopped, hung) makes this flush fail rather than wait for ever.
class FlushLock {
public:
    explicit FlushLock(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
        if (fd_ < 0) return;
        for (int tries = 0; tries < 200; ++tries) {
            if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno != EWOULDBLOCK && errno != EINTR) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    FlushLock(const FlushLock&) = delete;
    FlushLock& operator=(const FlushLock&) = delete;
    ~FlushLock() {
        if (fd_ >= 0) ::close(fd_);  // closing releases the lock
    }
    bool held() const { return held_; }

private:
    int fd_;
    bool held_ = false;
};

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
    // An oversized file is known by its size, without reading it.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::optional<Value> parsed;
    if (size >= 0 && static_cast<std::uint64_t>(size) <= maxFileBytes) {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        in.read(bytes.data(), size);
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        parsed = parse(bytes);
    }
    if (!parsed) {
        damaged_ = true;
        Log::write("Store: \"" + path_ + "\" is damaged; starting empty");
        return;
    }
    data_ = std::move(*parsed);
}

std::optional<LocalStore::Value> LocalStore::parse(std::string_view bytes) {
    if (bytes.size() > maxFileBytes || nestedDeeperThan(bytes, kMaxDepth)) return std::nullopt;
    Value parsed = Value::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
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

void LocalStore::setFlushHook(FlushHook hook) {
    flushHook() = std::move(hook);
}

// What a damaged file held may still matter to someone: keep it beside the store, under a name of its
// own, rather than write over it.
bool LocalStore::setDamagedFileAside() {
    const std::string aside = path_ + ".damaged-" + std::to_string(Clock::wallMs());
    if (std::rename(path_.c_str(), aside.c_str()) != 0 && errno != ENOENT) return failed("set aside", path_);
    Log::write("Store: the damaged \"" + path_ + "\" is kept as \"" + aside + "\"");
    return true;
}

bool LocalStore::flush() {
    if (path_.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Broken UTF-8 in a text is replaced rather than thrown over.
    const std::string text = data_.dump(-1, ' ', false, Value::error_handler_t::replace);
    // A file that the next start-up would refuse to read must not replace one that it can.
    if (text.size() > maxFileBytes) {
        Log::write("Store: \"" + path_ + "\" would grow past " + std::to_string(maxFileBytes) +
                   " bytes; not written");
        return false;
    }
    const FlushLock lock(path_ + ".lock");
    if (!lock.held()) return failed("lock", path_ + ".lock");
    if (damaged_ && !setDamagedFileAside()) return false;
    damaged_ = false;
    const std::string temp = path_ + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed("create", temp);
    reach(FlushStep::TempMade);
    const std::string_view all(text);
    bool written = writeAll(fd, all.substr(0, all.size() / 2));
    reach(FlushStep::HalfWritten);
    written = written && writeAll(fd, all.substr(all.size() / 2));
    reach(FlushStep::BeforeSync);
    written = written && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        failed("write", temp);
        ::unlink(temp.c_str());
        return false;
    }
    reach(FlushStep::BeforeRename);
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        failed("replace", path_);
        ::unlink(temp.c_str());
        return false;
    }
    reach(FlushStep::AfterRename);
    // The rename itself must reach the disk too.
    const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace platform
