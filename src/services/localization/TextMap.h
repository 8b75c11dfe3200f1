#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Zelk::Localization {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// A map from text found by a view, so a lookup builds no string.
template <typename TValue>
using TextMap = std::unordered_map<std::string, TValue, TextHash, std::equal_to<>>;

} // namespace Zelk::Localization
