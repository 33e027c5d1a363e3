// libFuzzer entry: the save's round trip on the fuzzer's bytes; a broken promise aborts the run.
#include "SaveRoundTrip.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string why = fuzzing::saveRoundTrip(data, size);
    if (!why.empty()) {
        std::fprintf(stderr, "save round trip: %s\n", why.c_str());
        std::abort();
    }
    return 0;
}
