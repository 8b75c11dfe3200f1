#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <span>

namespace Zelk::Extensions {

// Where a segment meets a sphere. Both points are given even when one lies outside the segment.
struct LineSphereHit {
    bool hit = false;
    Platform::Vector3 first;
    Platform::Vector3 second;
};

struct RotatedPosition {
    Platform::Vector3 position;
    Platform::Quaternion rotation;
};

// 3D vector helpers: ground projection, distances, interpolation, angles and intersections.
class Vector3Extension final {
public:
    Vector3Extension() = delete;

    // Where pooled interface items wait while they are not shown.
    static constexpr Platform::Vector3 PointBehindScreen{-5000.0f, -5000.0f, 0.0f};

    // A point offset metres beyond destination, seen from from.
    static Platform::Vector3 GetPositionWithOffset(const Platform::Vector3& from, const Platform::Vector3& destination,
                                                   float offset);

    static float Distance(const Platform::Vector3& from, const Platform::Vector3& to);
    static float SqrDistance(const Platform::Vector3& from, const Platform::Vector3& to);
    static float SqrDistance(const Platform::Vector2& from, const Platform::Vector2& to);

    static Platform::Vector3 Lerp(const Platform::Vector3& a, const Platform::Vector3& b, float amount);
    // Turns a's direction into b's along the shorter arc while the length goes linearly.
    static Platform::Vector3 Slerp(const Platform::Vector3& a, const Platform::Vector3& b, float amount);

    // (v.x, v.z): the ground position as a 2D point.
    static Platform::Vector2 Projection(const Platform::Vector3& v);
    static Platform::Vector3 Ground(const Platform::Vector3& v);
    static Platform::Vector3 WithYZero(const Platform::Vector3& v);

    static float Angle(const Platform::Vector3& a, const Platform::Vector3& b);
    // Negative when b lies clockwise of a, seen from above.
    static float SignedAngle(const Platform::Vector3& a, const Platform::Vector3& b);

    static bool LineLineIntersection(const Platform::Vector3& a1, const Platform::Vector3& a2,
                                     const Platform::Vector3& b1, const Platform::Vector3& b2,
                                     Platform::Vector3& intersection);
    // Segments given by start point and vector; intersection is zero when they do not cross.
    static bool LineLineSegmentIntersection(const Platform::Vector3& linePoint1, const Platform::Vector3& lineVec1,
                                            const Platform::Vector3& linePoint2, const Platform::Vector3& lineVec2,
                                            Platform::Vector3& intersection);
    static LineSphereHit LineSphereIntersection(const Platform::Vector3& start, const Platform::Vector3& end,
                                                const Platform::Vector3& center, float radius);

    // On the ground plane.
    static bool IsClockwise(const Platform::Vector3& a, const Platform::Vector3& b, const Platform::Vector3& c);
    // Ahead of a towards b and no farther from a than b; the point need not lie on the line.
    static bool IsBetween(const Platform::Vector3& point, const Platform::Vector3& a, const Platform::Vector3& b);

    // The first of the nearest elements; zero for an empty list.
    static Platform::Vector3 FindNearest(std::span<const Platform::Vector3> list, const Platform::Vector3& target);

    static RotatedPosition RotateAround(const Platform::Vector3& position, const Platform::Vector3& center,
                                        const Platform::Vector3& axis, float angle);

    static Platform::Vector3 DirectionTo(const Platform::Vector3& source, const Platform::Vector3& destination);
    static bool AreInRadius(const Platform::Vector3& targetPosition, const Platform::Vector3& currentPosition,
                            float radius = 2.5f);
};

} // namespace Zelk::Extensions
