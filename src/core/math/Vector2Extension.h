#pragma once

#include "platform/core/Random.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Zelk::Extensions {

// 2D vector helpers: ground projection, distances, interpolation, angles and plane tests.
class Vector2Extension final {
public:
    Vector2Extension() = delete;

    // (v.x, 0, v.y): a 2D point onto the ground plane.
    static Platform::Vector3 Projection(const Platform::Vector2& v);

    static float Distance(const Platform::Vector2& from, const Platform::Vector2& to);
    static float DistanceSqr(const Platform::Vector2& from, const Platform::Vector2& to);
    static Platform::Vector2 Lerp(const Platform::Vector2& a, const Platform::Vector2& b, float amount);

    // Direction of a in degrees, counter-clockwise from the x axis.
    static float AngleDegrees(const Platform::Vector2& a);
    // Angle between a - b and the x axis, negative when a - b points up.
    static float Angle(const Platform::Vector2& a, const Platform::Vector2& b);

    // Turns along the shorter arc while the length goes linearly.
    static Platform::Vector2 Slerp(const Platform::Vector2& from, const Platform::Vector2& to, float t);
    // Angles in radians, the short way round.
    static float LerpAngle(float a, float b, float t);

    // Mirrors v in place about a unit normal.
    static void Reflect(Platform::Vector2& v, const Platform::Vector2& normal);

    // A uniformly random number between range.x and range.y, both included.
    static float Random(const Platform::Vector2& range, Platform::IRandom& random);

    // 1 when c is on the line ab or to its left, -1 otherwise.
    static int SideOfLine(const Platform::Vector2& a, const Platform::Vector2& b, const Platform::Vector2& c);
    // Inside or on the edges, either winding.
    static bool PointInTriangle(const Platform::Vector2& a, const Platform::Vector2& b, const Platform::Vector2& c,
                                const Platform::Vector2& p);
    // Crossing strictly inside both segments; touching at an end does not count.
    static bool LineSegmentsIntersect(const Platform::Vector2& a, const Platform::Vector2& b,
                                      const Platform::Vector2& c, const Platform::Vector2& d);
};

} // namespace Zelk::Extensions
