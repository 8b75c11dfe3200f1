#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Composition {

// A text usable as a template argument: manifest rows name their classes by text, and the
// generated installers look the classes up at compile time under that text.
template <std::size_t N>
struct FixedName {
    char value[N]{};

    constexpr FixedName(const char (&text)[N]) { std::copy_n(text, N, value); }

    constexpr std::string_view View() const { return {value, N - 1}; }
    constexpr bool Empty() const { return N <= 1; }
};

} // namespace Composition
