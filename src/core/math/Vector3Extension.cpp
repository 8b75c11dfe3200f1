/*
 * Computes with 3D vectors and keeps no state between calls; y is the vertical axis, and the
 * ground helpers drop or zero it. Interpolation clamps its amount to 0..1, and Slerp falls back on
 * Lerp wherever an arc cannot be worked out from the sine. The intersection tests solve for
 * parameters along each segment, where 0 is the start and 1 the end, and then turn an accepted
 * parameter back into a point. Distance comparisons use squared lengths to avoid the square root.
 */
#include "core/math/Vector3Extension.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace Zelk::Extensions {

using Platform::Mathf;
using Platform::Quaternion;
using Platform::Vector2;
using Platform::Vector3;

// From (0, 0, 0) to (3, 0, 4) with offset 5 the result is (6, 0, 8). A negative offset gives a
// point short of the destination.
Vector3 Vector3Extension::GetPositionWithOffset(const Vector3& from, const Vector3& destination, float offset) {
    return destination + (destination - from).Normalized() * offset;
}

float Vector3Extension::Distance(const Vector3& from, const Vector3& to) { return (to - from).Magnitude(); }

float Vector3Extension::SqrDistance(const Vector3& from, const Vector3& to) { return (from - to).SqrMagnitude(); }

float Vector3Extension::SqrDistance(const Vector2& from, const Vector2& to) { return (from - to).SqrMagnitude(); }

Vector3 Vector3Extension::Lerp(const Vector3& a, const Vector3& b, float amount) {
    return a + (b - a) * Mathf::Clamp01(amount);
}

Vector3 Vector3Extension::Slerp(const Vector3& a, const Vector3& b, float amount) {
    const float t = Mathf::Clamp01(amount);
    const float lengthA = a.Magnitude();
    const float lengthB = b.Magnitude();
    const Vector3 directionA = a.Normalized();
    const Vector3 directionB = b.Normalized();
    // Without two directions there is no arc to follow.
    if (directionA == Vector3::Zero() || directionB == Vector3::Zero()) return Lerp(a, b, t);

    const float length = lengthA + (lengthB - lengthA) * t;
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos would
    // return NaN.
    const float cosine = Mathf::Clamp(Vector3::Dot(directionA, directionB), -1.0f, 1.0f);
    const float theta = std::acos(cosine);
    const float sine = std::sin(theta);
    Vector3 direction;
    if (sine < 0.0001f && cosine > 0.0f) {
        // Nearly the same direction: the arc is a straight line.
        direction = Lerp(directionA, directionB, t).Normalized();
    } else if (sine < 0.0001f) {
        // Opposite directions: every arc is as short, so turn about any axis across a.
        Vector3 axis = Vector3::Cross(directionA, Vector3::Up());
        // A vertical direction has no cross product with up, so the axis is taken from right
        // instead.
        if (axis.SqrMagnitude() < 0.000001f) axis = Vector3::Cross(directionA, Vector3::Right());
        direction = Quaternion::AngleAxis(theta * t * Mathf::Rad2Deg, axis) * directionA;
    } else {
        // Dividing by sine keeps the result at unit length: halfway through a right angle both
        // weights are about 0.707. The branches above keep a near-zero sine away from this
        // division.
        direction = directionA * (std::sin((1.0f - t) * theta) / sine) + directionB * (std::sin(t * theta) / sine);
    }
    return direction * length;
}

Vector2 Vector3Extension::Projection(const Vector3& v) { return {v.x, v.z}; }

Vector3 Vector3Extension::Ground(const Vector3& v) { return {v.x, 0.0f, v.z}; }

Vector3 Vector3Extension::WithYZero(const Vector3& v) { return Ground(v); }

float Vector3Extension::Angle(const Vector3& a, const Vector3& b) { return Vector3::Angle(a, b); }

// The size is the full 3D angle, not the one on the ground; the vertical part of the cross product
// decides only the sign. A dot product of zero leaves the angle positive.
float Vector3Extension::SignedAngle(const Vector3& a, const Vector3& b) {
    const float angle = Vector3::Angle(a, b);
    return Vector3::Dot(Vector3::Cross(a, b), Vector3::Up()) < 0.0f ? -angle : angle;
}

// The end points bound the test: a crossing beyond either pair of points is reported as false.
bool Vector3Extension::LineLineIntersection(const Vector3& a1, const Vector3& a2, const Vector3& b1, const Vector3& b2,
                                            Vector3& intersection) {
    return LineLineSegmentIntersection(a1, a2 - a1, b1, b2 - b1, intersection);
}

bool Vector3Extension::LineLineSegmentIntersection(const Vector3& linePoint1, const Vector3& lineVec1,
                                                   const Vector3& linePoint2, const Vector3& lineVec2,
                                                   Vector3& intersection) {
    // Cleared first so that each failing return leaves zero. Because this happens before the
    // inputs are read, intersection must not refer to the same variable as one of them.
    intersection = Vector3::Zero();
    const Vector3 w = linePoint2 - linePoint1;
    const Vector3 c12 = Vector3::Cross(lineVec1, lineVec2);
    const Vector3 c32 = Vector3::Cross(w, lineVec2);
    const Vector3 c31 = Vector3::Cross(w, lineVec1);

    // Lines that are not in one plane never meet.
    if (!(std::fabs(Vector3::Dot(w, c12)) < 0.00001f)) return false;
    // Parallel or too short to tell; this also keeps the divisions below finite.
    const float q = c12.SqrMagnitude();
    // q grows with both lengths: two perpendicular vectors of length 0.3 give 0.0081 and are
    // rejected, while two of length 1 give 1.
    if (std::fabs(q) < 0.01f) return false;

    // At the crossing w = s * lineVec1 - u * lineVec2, so c31 = u * c12 and c32 = s * c12.
    // Projecting onto c12 yields u along the second segment and s along the first.
    const float u = Vector3::Dot(c31, c12) / q;
    if (u > 1.0f || u < 0.0f) return false;
    const float s = Vector3::Dot(c32, c12) / q;
    if (s < 0.0f || s > 1.0f) return false;

    intersection = linePoint1 + lineVec1 * s;
    return true;
}

LineSphereHit Vector3Extension::LineSphereIntersection(const Vector3& start, const Vector3& end, const Vector3& center,
                                                       float radius) {
    const Vector3 d = end - start;
    const Vector3 f = start - center;
    const float a = Vector3::Dot(d, d);
    // A segment of no length has no parameter to solve for.
    if (a == 0.0f) return {};
    const float b = 2.0f * Vector3::Dot(d, f);
    const float c = Vector3::Dot(f, f) - radius * radius;
    // Discriminant of |f + t * d| = radius squared out. For a segment from x = 0 to x = 10 and a
    // sphere of radius 2 at x = 5, a = 100, b = -100 and c = 21, so disc = 1600, t1 = 0.3 and t2 =
    // 0.7: hits at x = 3 and x = 7.
    const float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f) return {};

    const float r = std::sqrt(disc);
    const float t1 = (-b - r) / (2.0f * a);
    const float t2 = (r - b) / (2.0f * a);
    const bool firstOnSegment = t1 >= 0.0f && t1 <= 1.0f;
    const bool secondOnSegment = t2 >= 0.0f && t2 <= 1.0f;
    // A segment wholly inside the sphere also ends here, since it crosses the surface only beyond
    // its ends.
    if (!firstOnSegment && !secondOnSegment) return {};
    return {true, start + d * t1, start + d * t2};
}

// Height is ignored and three points in a line give false. With x to the right and z up, (0, 0),
// (0, 1), (1, 0) yields -1 and so true.
bool Vector3Extension::IsClockwise(const Vector3& a, const Vector3& b, const Vector3& c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x) < 0.0f;
}

// The point a itself is excluded and b included. For a at the origin and b = (10, 0, 0), the point
// (6, 0, 8) passes, being ahead of a and exactly 10 away.
bool Vector3Extension::IsBetween(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 segment = b - a;
    const Vector3 offset = point - a;
    return Vector3::Dot(offset, segment) > 0.0f && segment.SqrMagnitude() >= offset.SqrMagnitude();
}

Vector3 Vector3Extension::FindNearest(std::span<const Vector3> list, const Vector3& target) {
    if (list.empty()) return Vector3::Zero();
    const Vector3* nearest = &list.front();
    float nearestDistance = SqrDistance(*nearest, target);
    for (const Vector3& candidate : list.subspan(1)) {
        const float distance = SqrDistance(candidate, target);
        if (distance < nearestDistance) {
            nearest = &candidate;
            nearestDistance = distance;
        }
    }
    return *nearest;
}

// The angle is in degrees. The rotation is returned too, so a caller can turn the object's
// orientation along with its position.
RotatedPosition Vector3Extension::RotateAround(const Vector3& position, const Vector3& center, const Vector3& axis,
                                               float angle) {
    const Quaternion rotation = Quaternion::AngleAxis(angle, axis);
    return {center + rotation * (position - center), rotation};
}

Vector3 Vector3Extension::DirectionTo(const Vector3& source, const Vector3& destination) {
    return (destination - source).Normalized();
}

bool Vector3Extension::AreInRadius(const Vector3& targetPosition, const Vector3& currentPosition, float radius) {
    return (targetPosition - currentPosition).SqrMagnitude() <= radius * radius;
}

} // namespace Zelk::Extensions
