/*
 * Serves two independent clocks, one for elapsed time and one for dates, each read from its
 * installed source or, without one, from the system.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <utility>

namespace platform {
namespace {

// A static inside the function is built on first use, so other files' static initialisers can call
// it.
Clock::Source& source() {
    static Clock::Source instance;
    return instance;
}

Clock::Source& wallSource() {
    static Clock::Source instance;
    return instance;
}

std::int64_t steadyMs() {
    using namespace std::chrono;
    // Set by the first call that reaches here, so that call returns about 0.
    static const steady_clock::time_point start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

}  // namespace

std::int64_t Clock::nowMs() {
    return source() ? source()() : steadyMs();
}

std::int64_t Clock::wallMs() {
    if (wallSource()) return wallSource()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::setSource(Source newSource) {
    source() = std::move(newSource);
}

void Clock::setWallSource(Source newSource) {
    wallSource() = std::move(newSource);
}

}  // namespace platform
