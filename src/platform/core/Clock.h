#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The millisecond clock: milliseconds since the first call, from a steady source. Tests install a
// source of their own so that timers and double taps run on a clock they control.
class Clock {
public:
    using Source = std::function<std::int64_t()>;

    static std::int64_t nowMs();
    // Milliseconds since 1970-01-01 UTC, for dates.
    static std::int64_t wallMs();
    // An empty source restores the steady clock.
    static void setSource(Source source);
    // The same for the date clock: an empty source restores the system's.
    static void setWallSource(Source source);
};

}  // namespace platform
