#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// FNV-1a over the bytes of each value; doubles hash by their bits so any last-digit drift shows.
// Shared by the tools that check a faster change still plays the same game and makes the same worlds.
struct Fnv1aHasher {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t k = 0; k < n; ++k) {
            h ^= b[k];
            h *= 1099511628211ull;
        }
    }
    void i(long long v) { bytes(&v, sizeof v); }
    void d(double v) { bytes(&v, sizeof v); }
    void s(const std::string& v) {
        i(static_cast<long long>(v.size()));
        bytes(v.data(), v.size());
    }
    template <std::size_t N>
    void arr(const std::array<double, N>& a) {
        for (double x : a) d(x);
    }
    template <std::size_t N>
    void arr(const std::array<int, N>& a) {
        for (int x : a) i(x);
    }
};
