/*
 * Two-component float arithmetic, with lengths and angles; the binary operators copy their left
 * operand and reuse the compound ones.
 */
#pragma once

#include "platform/math/Mathf.h"

#include <cmath>

namespace Platform {

// A 2D engine vector: x to the right, y up.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 Zero() { return {}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Needs no square root, so it is the cheaper choice for comparing lengths.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }

    // Too short a vector has no direction and normalises to zero rather than to NaN.
    Vector2 Normalized() const {
        const float length = Magnitude();
        return length > 0.00001f ? Vector2{x / length, y / length} : Zero();
    }

    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }

    // Unsigned angle in degrees, 0 to 180; 0 when either vector is zero.
    static float Angle(const Vector2& a, const Vector2& b) {
        // One root of the product stands for the two lengths multiplied: (1, 0) and (0, 2) give
        // sqrt(1 * 4) = 2, and a dot product of 0 then makes 90 degrees.
        const float denominator = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the quotient just past 1 for parallel vectors, where acos would return
        // NaN, hence the clamp.
        return std::acos(Mathf::Clamp(Dot(a, b) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    // The comma expression changes each component in turn and returns this object, which keeps the
    // function a single statement.
    constexpr Vector2& operator+=(const Vector2& other) { return x += other.x, y += other.y, *this; }
    constexpr Vector2& operator-=(const Vector2& other) { return x -= other.x, y -= other.y, *this; }
    constexpr Vector2& operator*=(float scale) { return x *= scale, y *= scale, *this; }

    // a is taken by value, so the caller's vector stays unchanged.
    friend constexpr Vector2 operator+(Vector2 a, const Vector2& b) { return a += b; }
    friend constexpr Vector2 operator-(Vector2 a, const Vector2& b) { return a -= b; }
    friend constexpr Vector2 operator*(Vector2 v, float scale) { return v *= scale; }
    friend constexpr Vector2 operator*(float scale, Vector2 v) { return v *= scale; }
    friend constexpr Vector2 operator/(const Vector2& v, float divisor) { return {v.x / divisor, v.y / divisor}; }
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

} // namespace Platform
