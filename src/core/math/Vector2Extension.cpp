/*
 * Computes with 2D vectors and keeps no state between calls. ShortestTurn is the step shared by
 * Slerp and LerpAngle: it picks the short way round, and both add a clamped share of that turn to
 * their starting angle. The side, triangle and segment tests work on signed 2D cross products.
 */
#include "core/math/Vector2Extension.h"

#include "platform/math/Mathf.h"

#include <cmath>

namespace Zelk::Extensions {

using Platform::Mathf;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// b - a wrapped into (-pi, pi].
float ShortestTurn(float a, float b) {
    // From 3 to -3 the difference of -6 repeats to about 0.28, a small turn forward. From 0 to -1
    // it repeats to about 5.28, which is above pi, so the next line brings it back to -1.
    float d = Mathf::Repeat(b - a, Mathf::TwoPi);
    if (d > Mathf::Pi) d -= Mathf::TwoPi;
    return d;
}

} // namespace

Vector3 Vector2Extension::Projection(const Vector2& v) { return {v.x, 0.0f, v.y}; }

float Vector2Extension::Distance(const Vector2& from, const Vector2& to) { return (to - from).Magnitude(); }

float Vector2Extension::DistanceSqr(const Vector2& from, const Vector2& to) { return (to - from).SqrMagnitude(); }

Vector2 Vector2Extension::Lerp(const Vector2& a, const Vector2& b, float amount) {
    return a + (b - a) * Mathf::Clamp01(amount);
}

float Vector2Extension::AngleDegrees(const Vector2& a) { return std::atan2(a.y, a.x) * Mathf::Rad2Deg; }

// The sign runs opposite to AngleDegrees: for a = (0, 1) and b = (0, 0) the result is negative.
float Vector2Extension::Angle(const Vector2& a, const Vector2& b) {
    const Vector2 d = a - b;
    const float angle = Vector2::Angle(d, Vector2::Right());
    return d.y > 0.0f ? -angle : angle;
}

Vector2 Vector2Extension::Slerp(const Vector2& from, const Vector2& to, float t) {
    const float amount = Mathf::Clamp01(t);
    const float start = std::atan2(from.y, from.x);
    // Halfway from (1, 0) to (0, 3) this gives 45 degrees and a length of 2. A zero vector counts
    // as pointing along x, since atan2(0, 0) is 0.
    const float angle = start + amount * ShortestTurn(start, std::atan2(to.y, to.x));
    const float fromLength = from.Magnitude();
    const float length = fromLength + (to.Magnitude() - fromLength) * amount;
    return {length * std::cos(angle), length * std::sin(angle)};
}

// The result is not wrapped: from 3 to -3 with t = 1 it is about 3.28, which is -3 plus a full
// turn.
float Vector2Extension::LerpAngle(float a, float b, float t) { return a + Mathf::Clamp01(t) * ShortestTurn(a, b); }

void Vector2Extension::Reflect(Vector2& v, const Vector2& normal) { v = v - 2.0f * Vector2::Dot(v, normal) * normal; }

float Vector2Extension::Random(const Vector2& range, Platform::IRandom& random) {
    return random.Range(range.x, range.y);
}

int Vector2Extension::SideOfLine(const Vector2& a, const Vector2& b, const Vector2& c) {
    const float s = (a.y - b.y) * (c.x - a.x) + (b.x - a.x) * (c.y - a.y);
    return s >= 0.0f ? 1 : -1;
}

bool Vector2Extension::PointInTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& p) {
    const float doubleArea = b.x * c.y + a.x * (b.y - c.y) + a.y * (c.x - b.x) - b.y * c.x;
    // A triangle without area contains nothing; dividing by it would only yield infinities.
    if (doubleArea == 0.0f) return false;
    // s and t are the weights of b and c. Dividing by the signed area cancels the winding, so both
    // orders of corners pass the same tests.
    const float s = (a.y * c.x - a.x * c.y + (c.y - a.y) * p.x + (a.x - c.x) * p.y) / doubleArea;
    if (!(s >= 0.0f)) return false;
    const float t = (a.x * b.y - a.y * b.x + (a.y - b.y) * p.x + (b.x - a.x) * p.y) / doubleArea;
    return t >= 0.0f && s + t <= 1.0f;
}

bool Vector2Extension::LineSegmentsIntersect(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    const float den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
    if (Mathf::Approximately(den, 0.0f)) return false;
    // p is zero when a lies on the line through c and d, q when c lies on the line through a and
    // b.
    const float p = (a.y - c.y) * (d.x - c.x) - (a.x - c.x) * (d.y - c.y);
    if (Mathf::Approximately(p, 0.0f)) return false;
    const float q = (a.y - c.y) * (b.x - a.x) - (a.x - c.x) * (b.y - a.y);
    if (Mathf::Approximately(q, 0.0f)) return false;
    const float r = p / den;
    const float s = q / den;
    return r > 0.0f && r < 1.0f && s > 0.0f && s < 1.0f;
}

} // namespace Zelk::Extensions
