#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

// At most N values kept inside the owner, in the order added: a cell's neighbours and edges, read
// by every search and made by the tens of thousands with a new grid, without a heap block apiece.
template <class T, std::size_t N>
class InlineList {
public:
    using value_type = T;
    using size_type = std::size_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    static constexpr std::size_t capacity() { return N; }
    void clear() { count = 0; }
    void push_back(const T& v) {
        if (count == N) throw std::length_error("InlineList is full");
        items[count++] = v;
    }

    T& operator[](std::size_t k) { return items[k]; }
    const T& operator[](std::size_t k) const { return items[k]; }
    T* data() { return items.data(); }
    const T* data() const { return items.data(); }
    T* begin() { return items.data(); }
    T* end() { return items.data() + count; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }

    friend bool operator==(const InlineList& a, const InlineList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<T, N> items{};
    std::uint32_t count = 0;
};
