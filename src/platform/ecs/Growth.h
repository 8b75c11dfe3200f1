#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Platform::Ecs {

// The framework's lists that are refilled every frame grow from a first size that most of them
// never outgrow, and double after it, so that a warm frame finds the room its peak needs.
inline constexpr std::size_t FirstListSize = 16;

// The growth itself, out of the hot paths that check for it.
template <typename T>
[[gnu::noinline, gnu::cold]] void Grow(std::vector<T>& list, std::size_t count, std::size_t firstSize) {
    list.reserve(std::max({firstSize, list.capacity() * 2, count}));
}

// Room for one more element.
template <typename T>
void ReserveOne(std::vector<T>& list, std::size_t firstSize = FirstListSize) {
    if (list.size() == list.capacity()) [[unlikely]]
        Grow(list, list.size() + 1, firstSize);
}

// Room for `count` elements in all; grows at least to double.
template <typename T>
void ReserveFor(std::vector<T>& list, std::size_t count) {
    if (count > list.capacity()) [[unlikely]]
        Grow(list, count, FirstListSize);
}

} // namespace Platform::Ecs
