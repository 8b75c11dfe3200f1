#pragma once

#include "platform/math/Vector3.h"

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

    // A point through the whole transform, divided by w for a projective matrix, as the engine does.
    Vector3 MultiplyPoint(const Vector3& p) const {
        const Vector3 r = MultiplyPoint3x4(p);
        const float w = (*this)(3, 0) * p.x + (*this)(3, 1) * p.y + (*this)(3, 2) * p.z + (*this)(3, 3);
        return w == 0.0f || w == 1.0f ? r : r / w;
    }

    // A point through rotation, scale and translation only: the fast form for affine transforms.
    Vector3 MultiplyPoint3x4(const Vector3& p) const {
        return {(*this)(0, 0) * p.x + (*this)(0, 1) * p.y + (*this)(0, 2) * p.z + (*this)(0, 3),
                (*this)(1, 0) * p.x + (*this)(1, 1) * p.y + (*this)(1, 2) * p.z + (*this)(1, 3),
                (*this)(2, 0) * p.x + (*this)(2, 1) * p.y + (*this)(2, 2) * p.z + (*this)(2, 3)};
    }

    // A direction: rotation and scale, no translation.
    Vector3 MultiplyVector(const Vector3& v) const {
        return {(*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z,
                (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z,
                (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z};
    }

    friend bool operator==(const Matrix4x4&, const Matrix4x4&) = default;
};

} // namespace Platform
