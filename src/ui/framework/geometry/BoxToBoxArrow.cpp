/*
 * Computes a curved arrow between two boxes as a start, one control point, an end and three
 * angles. The small helpers deal with angles, value ranges and intersections; GetBoxToBoxArrow
 * combines them by casting rays from each box's centre to its padded, rounded outline and bending
 * the line between the two hits. How far the boxes overlap, and how close their direction is to an
 * axis, decide the swing of the rays and the depth of the bend. The padding, bow and stretch come
 * from one shared set of options, read on each call.
 */
#include "ui/framework/geometry/BoxToBoxArrow.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>

namespace Orvantis::Ruz {

using Platform::Rect;
using Platform::Vector2;

namespace BoxToBoxArrowMath {

constexpr float TwoPi = BoxToBoxArrow::PI * 2.0f;
// The arc limits are kept in double and compared with a float angle widened to double.
constexpr double PiD = 3.14159265358979323846;

Vector2 Midpoint(const Vector2& a, const Vector2& b) { return {(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f}; }
Vector2 Midpoint(const BoxToBoxArrow::Segment& segment) { return Midpoint(segment.first, segment.second); }

// Grows the box on all four sides: 100 by 40 at (10, 20) with a pad of 5 becomes 110 by 50 at (5,
// 15).
Rect Padded(float x, float y, float w, float h, float pad) {
    return {x - pad, y - pad, w + 2.0f * pad, h + 2.0f * pad};
}

float DistanceSquared(const Vector2& a, const Vector2& b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    return dx * dx + dy * dy;
}

// Rays start at a box's centre, so a box of positive size always has a point; a box of no size
// may not, and that is refused rather than read past the list.
Vector2 FirstPoint(const std::vector<Vector2>& points) {
    if (points.empty()) {
        throw Platform::ArgumentOutOfRangeException(
            "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    }
    return points.front();
}

// Works on the square-cornered box, unlike OutlinePoint, which follows the rounded one. Callers
// need a side to aim at, so a miss throws instead of returning nothing.
BoxToBoxArrow::Segment SideOf(const Rect& box, const Vector2& origin, const Vector2& direction) {
    auto side = BoxToBoxArrow::GetRectangleSegmentIntersectedByRay(box, origin.x, origin.y, direction.x, direction.y);
    if (!side) throw Platform::Exception("No side of the box meets the ray from its centre");
    return *side;
}

Vector2 OutlinePoint(const Rect& box, float radius, const Vector2& origin, const Vector2& direction) {
    return FirstPoint(
        BoxToBoxArrow::GetRayRoundedRectangleIntersection(origin.x, origin.y, direction.x, direction.y, box, radius));
}

} // namespace BoxToBoxArrowMath

// One object for the whole program, returned by reference: a change made through it affects every
// arrow computed afterwards.
BoxToBoxArrow::Options& BoxToBoxArrow::Settings() {
    static Options settings;
    return settings;
}

float BoxToBoxArrow::GetAngle(float ax, float ay, float bx, float by) { return std::atan2(by - ay, bx - ax); }

float BoxToBoxArrow::NormalizeAngle(float radians) {
    using BoxToBoxArrowMath::TwoPi;
    // Floor, not truncation, brings negative angles into the range from 0 up to a full turn: -90
    // degrees gives floor(-0.25) = -1, so one turn is added and the result is 270.
    return radians - std::floor(radians / TwoPi) * TwoPi;
}

float BoxToBoxArrow::GetDistance(float ax, float ay, float bx, float by) {
    const float dy = by - ay;
    const float dx = bx - ax;
    return std::sqrt(dy * dy + dx * dx);
}

Vector2 BoxToBoxArrow::GetPointBetween(float ax, float ay, float bx, float by, float d) {
    return {ax + (bx - ax) * d, ay + (by - ay) * d};
}

float BoxToBoxArrow::GetSector(float angle, float sectors) {
    // For a normalised angle and 8 sectors this gives 4 to 11, one number per 45 degrees: 0
    // degrees gives 4 and 60 gives 5. The caller uses only whether the number is odd or even,
    // which the offset of 4 does not change.
    return std::floor((std::fmod(angle / BoxToBoxArrowMath::TwoPi, sectors) + 0.5f) * sectors);
}

float BoxToBoxArrow::GetIntermediate(float angle) {
    constexpr float Quarter = PI / 4.0f;
    // Measures closeness to an axis: 1 at 0, 90, 180 or 270 degrees, 0 on a diagonal, and 0.5 at
    // 22.5 degrees.
    return std::abs(std::abs(std::fmod(angle, PI / 2.0f)) - Quarter) / Quarter;
}

bool BoxToBoxArrow::DoRectanglesCollide(float x0, float y0, float w0, float h0, float x1, float y1, float w1,
                                        float h1) {
    // Boxes that only share an edge do not collide, since equality counts as apart.
    return !(x1 >= x0 + w0 || x0 >= x1 + w1 || y0 >= y1 + h1 || y1 >= y0 + h0);
}

float BoxToBoxArrow::Modulate(float value, float a0, float a1, float b0, float b1, bool clamp) {
    // Maps a0..a1 onto b0..b1 and extrapolates outside it unless clamped. a0 and a1 must differ,
    // as their difference is the divisor.
    const float result = b0 + (value - a0) / (a1 - a0) * (b1 - b0);
    if (!clamp) return result;
    // Callers also pass falling ranges such as 1 to 0, and std::clamp needs its lower bound first.
    const float low = std::min(b0, b1);
    const float high = std::max(b0, b1);
    return std::clamp(result, low, high);
}

Vector2 BoxToBoxArrow::GetDelta(float angle) { return {std::cos(angle), std::sin(angle)}; }

Vector2 BoxToBoxArrow::RotatePoint(float x, float y, float cx, float cy, float angle) {
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    return {(x - cx) * cos - (y - cy) * sin + cx, (x - cx) * sin + (y - cy) * cos + cy};
}

std::optional<Vector2> BoxToBoxArrow::GetRaySegmentIntersection(float x, float y, float dx, float dy, float x1,
                                                                float y1, float x2, float y2) {
    const float p = (x2 - x1) * dy;
    const float q = (y2 - y1) * dx;
    // Rejects a ray parallel or nearly parallel to the segment, which also keeps the divisor below
    // away from zero. The limit applies to a cross product, so it scales with the lengths passed
    // in.
    if (std::abs(p - q) <= 0.01f || q - p == 0.0f) return std::nullopt;
    // u is the position along the segment and t the distance along the ray in units of (dx, dy). A
    // ray from (0, 0) towards (1, 0) and a segment from (5, -5) to (5, 5) give u = 0.5 and t = 5,
    // so the hit is (5, 0).
    const float u = ((y - y1) * dx - (x - x1) * dy) / (q - p);
    const float t = ((y - y1) * (x2 - x1) - (x - x1) * (y2 - y1)) / (q - p);
    if (u >= 0.0f && u <= 1.0f && t >= 0.0f) return Vector2{x + t * dx, y + t * dy};
    return std::nullopt;
}

std::vector<Vector2> BoxToBoxArrow::GetSegmentCircleIntersections(float cx, float cy, float r, float x1, float y1,
                                                                  float x2, float y2) {
    const float vx = x2 - x1;
    const float vy = y2 - y1;
    const float wx = x1 - cx;
    const float wy = y1 - cy;
    const float b = -2.0f * (vx * wx + vy * wy);
    const float c = 2.0f * (vx * vx + vy * vy);
    // The quadratic for the position along the segment, with b already negated and c holding twice
    // the leading term, so the roots are (b - root) / c and (b + root) / c.
    const float discriminant = b * b - 2.0f * c * (wx * wx + wy * wy - r * r);
    const float root = std::sqrt(discriminant);
    std::vector<Vector2> points;
    // A line that misses the circle has a negative discriminant, whose square root is NaN; a
    // segment of no length can give NaN positions, which fail the range test below.
    if (std::isnan(root)) return points;
    // The smaller root comes first, so the points are listed in order from the segment's start.
    for (const float t : {(b - root) / c, (b + root) / c}) {
        if (t >= 0.0f && t <= 1.0f) points.push_back({x1 + t * vx, y1 + t * vy});
    }
    return points;
}

std::vector<Vector2> BoxToBoxArrow::GetRayCircleIntersection(float cx, float cy, float r, float x, float y, float dx,
                                                             float dy) {
    return GetSegmentCircleIntersections(cx, cy, r, x, y, dx * 999999.0f, dy * 999999.0f);
}

std::array<BoxToBoxArrow::Segment, 4> BoxToBoxArrow::GetRectangleSegments(float x, float y, float w, float h) {
    return {{{{x, y}, {x + w, y}}, {{x + w, y}, {x + w, y + h}}, {{x + w, y + h}, {x, y + h}}, {{x, y + h}, {x, y}}}};
}

std::optional<BoxToBoxArrow::Segment> BoxToBoxArrow::GetRectangleSegmentIntersectedByRay(const Rect& box, float x,
                                                                                         float y, float dx, float dy) {
    // The first side hit in list order wins, so a ray through a shared corner gets the earlier
    // side.
    for (const Segment& side : GetRectangleSegments(box.x, box.y, box.width, box.height)) {
        if (GetRaySegmentIntersection(x, y, dx, dy, side.first.x, side.first.y, side.second.x, side.second.y)) {
            return side;
        }
    }
    return std::nullopt;
}

std::vector<Vector2> BoxToBoxArrow::GetRayRoundedRectangleIntersection(float x, float y, float dx, float dy,
                                                                       const Rect& box, float r) {
    using BoxToBoxArrowMath::PiD;
    const float bx = box.x;
    const float by = box.y;
    const float w = box.width;
    const float h = box.height;
    struct Part {
        Segment side;
        Vector2 centre;
        double from;
        double to;
    };
    // Each side reaches one unit past where its corner's arc begins, so no ray slips between them.
    const Part parts[] = {
        {{{bx, by + h - r + 1.0f}, {bx, by + r - 1.0f}}, {bx + r - 1.0f, by + r - 1.0f}, PiD, 3.0 * PiD / 2.0},
        {{{bx + r - 1.0f, by}, {bx + w - r + 1.0f, by}},
         {bx + w - r + 1.0f, by + r - 1.0f},
         3.0 * PiD / 2.0,
         2.0 * PiD},
        {{{bx + w, by + r - 1.0f}, {bx + w, by + h - r + 1.0f}},
         {bx + w - r + 1.0f, by + h - r + 1.0f},
         0.0,
         PiD / 2.0},
        {{{bx + w - r + 1.0f, by + h}, {bx + r - 1.0f, by + h}}, {bx + r - 1.0f, by + h - r + 1.0f}, PiD / 2.0, PiD},
    };
    std::vector<Vector2> points;
    for (const Part& part : parts) {
        // The circle is met all round, but only the quarter facing the box's corner belongs to the
        // outline. With y growing downwards the top-right corner covers 270 to 360 degrees; atan2
        // gives -45 there, which NormalizeAngle turns into 315 so that the test can match.
        for (const Vector2& point : GetRayCircleIntersection(part.centre.x, part.centre.y, r, x, y, dx, dy)) {
            const double angle =
                static_cast<double>(NormalizeAngle(GetAngle(part.centre.x, part.centre.y, point.x, point.y)));
            if (angle > part.from && angle < part.to) points.push_back(point);
        }
        const auto& [a, b] = part.side;
        if (auto hit = GetRaySegmentIntersection(x, y, dx, dy, a.x, a.y, b.x, b.y)) points.push_back(*hit);
    }
    // Points are grouped by part, arc before side, and are not sorted by distance. Callers that
    // take the first one rely on a ray that starts inside the box.
    return points;
}

BoxToBoxArrow::Segment BoxToBoxArrow::GetLineBetweenRoundedRectangles(const Rect& boxA, float rA, const Rect& boxB,
                                                                      float rB) {
    const Vector2 cA = boxA.Center();
    const Vector2 cB = boxB.Center();
    const auto fromA = GetRayRoundedRectangleIntersection(cA.x, cA.y, cB.x - cA.x, cB.y - cA.y, boxA, rA);
    const auto fromB = GetRayRoundedRectangleIntersection(cB.x, cB.y, cA.x - cB.x, cA.y - cB.y, boxB, rB);
    // A ray that finds no outline falls back to its box's centre, so the line has two ends in
    // every case.
    return {fromA.empty() ? cA : fromA.front(), fromB.empty() ? cB : fromB.front()};
}

std::array<float, 9> BoxToBoxArrow::GetBoxToBoxArrow(const Rect& box0, const Rect& box1) {
    return GetBoxToBoxArrow(box0.x, box0.y, box0.width, box0.height, box1.x, box1.y, box1.width, box1.height);
}

BoxToBoxArrow::Arrow BoxToBoxArrow::GetArrow(const Rect& box0, const Rect& box1) {
    const auto a = GetBoxToBoxArrow(box0, box1);
    // Index 6 is the angle at the end, stored ahead of the start angle; the start and centre
    // angles are dropped here.
    return {{a[0], a[1]}, {a[2], a[3]}, {a[4], a[5]}, a[6]};
}

std::array<float, 9> BoxToBoxArrow::GetBoxToBoxArrow(float x0, float y0, float w0, float h0, float x1, float y1,
                                                     float w1, float h1) {
    using namespace BoxToBoxArrowMath;
    const Options& s = Settings();
    const auto result = [](const Vector2& start, const Vector2& control, const Vector2& end, float endAngle,
                           float startAngle, float centreAngle) {
        return std::array<float, 9>{start.x, start.y,  control.x,  control.y,  end.x,
                                    end.y,   endAngle, startAngle, centreAngle};
    };

    const Vector2 c0{x0 + w0 / 2.0f, y0 + h0 / 2.0f};
    const Vector2 c1{x1 + w1 / 2.0f, y1 + h1 / 2.0f};
    const Rect p0 = Padded(x0, y0, w0, h0, s.PadStart);
    const Rect p1 = Padded(x1, y1, w1, h1, s.PadEnd);

    const float alpha = GetAngle(c0.x, c0.y, c1.x, c1.y);
    const float dist = GetDistance(c0.x, c0.y, c1.x, c1.y);
    // Coinciding centres give no direction and would make dist a zero divisor below, so the arrow
    // simply joins the top edges of the padded boxes.
    if (dist < 0.01f) {
        const Vector2 start{c0.x, p0.y};
        const Vector2 end{c1.x, p1.y};
        const float angle = GetAngle(start.x, start.y, end.x, end.y);
        return result(start, Midpoint(start, end), end, angle, angle, angle);
    }

    const float a = NormalizeAngle(alpha);
    const bool oddSector = static_cast<long long>(GetSector(a, 8.0f)) % 2 != 0;
    // The bend changes side every 45 degrees, and Flip reverses it: without Flip, 30 degrees gives
    // -1 and 60 gives 1.
    const float rot = (s.Flip ? -1.0f : 1.0f) * (oddSector ? 1.0f : -1.0f);
    float card = GetIntermediate(a);
    // Directions close to an axis share one value, while an exact 1 is kept apart so that the
    // straight-arrow test can still match it.
    if (card > 0.85f && card < 1.0f) card = 0.99f;
    const bool colliding = DoRectanglesCollide(p0.x, p0.y, p0.width, p0.height, p1.x, p1.y, p1.width, p1.height);

    const auto [s0, e0] = GetLineBetweenRoundedRectangles(p0, s.PadStart, p1, s.PadEnd);
    const float length = GetDistance(s0.x, s0.y, e0.x, e0.y);

    // A remainder of zero means card is 0, 0.5 or 1: a diagonal, an axis or the exact middle
    // between them. Only boxes that are apart get the straight line.
    if (!colliding && s.Straights && std::fmod(static_cast<double>(card), 0.5) == 0.0) {
        return result(s0, Midpoint(s0, e0), e0, a, a - PI, a);
    }

    // How deeply colliding boxes overlap, from 0 to 1. With both half-widths 50 and centres 80
    // apart on a horizontal line, the outline hits are 20 apart, so growth is 0.25.
    const float growth = colliding ? Modulate(length, 0.0f, dist, 0.0f, 1.0f, true) : 0.0f;
    // Near 1 when the gap is small beside the centre distance: a gap of 20 with centres 200 apart
    // gives 0.9. Deep collisions make it negative, as length then exceeds dist.
    const float overlap = 1.0f - length / dist;
    const float stretch = Modulate(length, s.StretchMin, s.StretchMax, 1.0f, 0.0f, true);
    // Adds up to 22.5 degrees of swing on a diagonal and none on an axis, where card is 1.
    const float cardBow = Modulate(card * card, 0.0f, 1.0f, PI / 8.0f, 0.0f, true);

    // Boxes apart swing wider only when close: overlap 0.9 is 60 percent of the way from 0.75 to
    // 1, giving 54 degrees.
    const float spread = colliding ? PI / 2.0f : Modulate(overlap, 0.75f, 1.0f, 0.0f, PI / 2.0f, true);
    const float keep = colliding ? 1.0f - growth : 1.0f;

    // From half growth on, the start leaves from the side facing away from the other box; below
    // that it swings by at least MinAngle.
    const float startTheta =
        growth >= 0.5f ? a + rot * PI : a + rot * std::max(MinAngle, card * spread + cardBow * keep);
    const Vector2 startDirection = GetDelta(startTheta);
    const Vector2 hitS = OutlinePoint(p0, s.PadStart, c0, startDirection);
    const Vector2 sideS = Midpoint(SideOf(p0, c0, startDirection));
    // The outline hit is pulled towards the middle of its side, by 15 percent or by growth if that
    // is larger.
    const Vector2 start =
        GetPointBetween(hitS.x, hitS.y, sideS.x, sideS.y, colliding ? std::max(growth, 0.15f) : 0.15f);

    // Overlap along an axis deepens the bend and growth flattens it: card 1, overlap 0.8 and
    // growth 0 multiply it by 1.4.
    float arc = (s.Bow + stretch * s.Stretch) * ((card * std::clamp(overlap, -2.0f, 2.0f) - growth) * 0.5f + 1.0f);
    // Colliding boxes keep a bend of at least 0.5 with its sign unchanged, so the curve does not
    // collapse onto the chord.
    if (colliding) arc = arc >= 0.0f ? std::max(arc, 0.5f) : std::min(arc, -0.5f);

    Vector2 end;
    if (growth >= 0.5f) {
        // Reuses the direction of the start's side, so both ends leave their boxes the same way
        // and the arrow loops round outside the overlap.
        end = OutlinePoint(p1, s.PadEnd, c1, {sideS.x - c0.x, sideS.y - c0.y});
    } else {
        const float overlapEffect = Modulate(overlap, 0.75f, 1.0f, 0.0f, 1.0f, true);
        const float growthAngle = colliding ? Modulate(growth, 0.0f, 1.0f, 0.0f, PI / 8.0f, true) : 0.0f;
        const float cardOverlap = Modulate(card * overlapEffect, 0.0f, 1.0f, 0.0f, PI / 16.0f, true);
        // Measured from the direction back to the first box and turned against rot, which puts the
        // end on the same side of the centre line as the start.
        const float endTheta = a + PI -
                               rot * std::max(MinAngle, (cardBow + card * spread) / 2.0f + overlap * PI / 12.0f +
                                                            growthAngle + cardOverlap);
        const Vector2 endDirection = GetDelta(endTheta);
        const Vector2 hitE = OutlinePoint(p1, s.PadEnd, c1, endDirection);
        const Vector2 sideE = Midpoint(SideOf(p1, c1, endDirection));
        end = GetPointBetween(hitE.x, hitE.y, sideE.x, sideE.y, growth * 0.25f + 0.25f);
    }

    const Vector2 m = Midpoint(start, end);
    // The control point is placed on the chord first and then turned a quarter turn about its
    // middle. With arc 0 it stays at the middle and the arrow is straight; with arc 0.2 and a
    // chord of 100 it ends up 20 units to the side.
    const Vector2 p = GetPointBetween(start.x, start.y, end.x, end.y, std::clamp(arc + 0.5f, -1.0f, 1.0f));
    const Vector2 k1 = RotatePoint(p.x, p.y, m.x, m.y, rot * PI / 2.0f);
    const Vector2 k2 = RotatePoint(p.x, p.y, m.x, m.y, -rot * PI / 2.0f);
    // Colliding boxes take whichever candidate lies farther from the second box's centre; a tie,
    // or boxes that are apart, keeps the side given by rot.
    const Vector2 control = colliding && DistanceSquared(k1, c1) < DistanceSquared(k2, c1) ? k2 : k1;

    return result(start, control, end, GetAngle(control.x, control.y, end.x, end.y),
                  GetAngle(control.x, control.y, start.x, start.y), GetAngle(start.x, start.y, end.x, end.y));
}

} // namespace Orvantis::Ruz
