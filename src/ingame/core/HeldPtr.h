#pragma once

#include <cstddef>

// A cell or an edge of the grid: the model holds them in blocks made one per resize, and the grid
// and edge lists point into those blocks. It reads like the owning pointer each entry once was, and
// owns nothing.
template <class T>
class HeldPtr {
public:
    HeldPtr() = default;
    explicit HeldPtr(T* p) : p(p) {}
    T* get() const { return p; }
    T* operator->() const { return p; }
    T& operator*() const { return *p; }
    explicit operator bool() const { return p != nullptr; }
    bool operator==(std::nullptr_t) const { return p == nullptr; }
    bool operator==(const HeldPtr&) const = default;

private:
    T* p = nullptr;
};
