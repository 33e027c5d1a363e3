#pragma once

#include <functional>
#include <string_view>

namespace platform {

// The debug log: diagnostic lines go to stderr unless a test installs its own sink.
class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    static void write(std::string_view line);
    // An empty sink restores stderr.
    static void setSink(Sink sink);
};

}  // namespace platform
