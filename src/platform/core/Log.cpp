/*
 * Hands each diagnostic line to the installed sink, or to stderr when none is set; the
 * function-local static makes the sink on first use.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

Log::Sink& sink() {
    static Log::Sink instance;
    return instance;
}

}  // namespace

void Log::write(std::string_view line) {
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void Log::setSink(Sink newSink) { sink() = std::move(newSink); }

}  // namespace platform
