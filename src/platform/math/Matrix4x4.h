#pragma once

#include <array>
#include <cstddef>

namespace Platform {

// A 4x4 float matrix, such as a scene object's local-to-world transform. All zero by default, as
// the engine's; Identity() for the transform that changes nothing.
struct Matrix4x4 {
    // Column-major: element (row, column) is at column * 4 + row.
    std::array<float, 16> m{};

    static Matrix4x4 Identity() {
        Matrix4x4 identity;
        for (int i = 0; i < 4; ++i) identity(i, i) = 1.0f;
        return identity;
    }

    float& operator()(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    float operator()(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }

    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

} // namespace Platform
