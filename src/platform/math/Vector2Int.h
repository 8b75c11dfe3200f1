#pragma once

#include <cstdint>

namespace Platform {

// A 2D engine vector of whole numbers: sizes and cells.
struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(std::int32_t xValue, std::int32_t yValue) : x(xValue), y(yValue) {}

    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

} // namespace Platform
