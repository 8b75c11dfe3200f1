#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace Orvantis::Ruz {

// A curved arrow from one box to another: a start point on the first box's padded, rounded
// outline, an end point on the second's, a control point that bends it, and the angles to draw its
// ends with. Angles are radians; the arithmetic is in floats so arrows match their layouts.
class BoxToBoxArrow {
public:
    static constexpr float PI = 3.1415927f;
    static constexpr float MinAngle = 0.1308997f;

    struct Options {
        float Bow = 0.0f;
        float Stretch = 0.25f;
        float StretchMin = 10.0f;
        float StretchMax = 84.0f;
        float PadStart = 0.0f;
        float PadEnd = 4.0f;
        bool Flip = false;
        bool Straights = true;
    };

    struct Arrow {
        Platform::Vector2 Start;
        Platform::Vector2 Control;
        Platform::Vector2 End;
        float EndAngle = 0.0f;
    };

    using Segment = std::pair<Platform::Vector2, Platform::Vector2>;

    // Read by every arrow; one for the whole run.
    static Options& Settings();
    static void ResetSettings() { Settings() = Options{}; }

    // start x, start y, control x, control y, end x, end y, end angle, start angle, centre angle.
    static std::array<float, 9> GetBoxToBoxArrow(float x0, float y0, float w0, float h0, float x1, float y1, float w1,
                                                 float h1);
    static std::array<float, 9> GetBoxToBoxArrow(const Platform::Rect& box0, const Platform::Rect& box1);
    static Arrow GetArrow(const Platform::Rect& box0, const Platform::Rect& box1);

    static float GetAngle(float ax, float ay, float bx, float by);
    static float NormalizeAngle(float radians);
    static float GetDistance(float ax, float ay, float bx, float by);
    static Platform::Vector2 GetPointBetween(float ax, float ay, float bx, float by, float d);
    static float GetSector(float angle, float sectors);
    static float GetIntermediate(float angle);
    static bool DoRectanglesCollide(float x0, float y0, float w0, float h0, float x1, float y1, float w1, float h1);
    static float Modulate(float value, float a0, float a1, float b0, float b1, bool clamp);
    static Platform::Vector2 GetDelta(float angle);
    static Platform::Vector2 RotatePoint(float x, float y, float cx, float cy, float angle);

    static std::optional<Platform::Vector2> GetRaySegmentIntersection(float x, float y, float dx, float dy, float x1,
                                                                      float y1, float x2, float y2);
    static std::vector<Platform::Vector2> GetSegmentCircleIntersections(float cx, float cy, float r, float x1, float y1,
                                                                        float x2, float y2);
    static std::vector<Platform::Vector2> GetRayCircleIntersection(float cx, float cy, float r, float x, float y,
                                                                   float dx, float dy);
    static std::array<Segment, 4> GetRectangleSegments(float x, float y, float w, float h);
    static std::optional<Segment> GetRectangleSegmentIntersectedByRay(const Platform::Rect& box, float x, float y,
                                                                      float dx, float dy);
    static std::vector<Platform::Vector2> GetRayRoundedRectangleIntersection(float x, float y, float dx, float dy,
                                                                             const Platform::Rect& box, float r);
    static Segment GetLineBetweenRoundedRectangles(const Platform::Rect& boxA, float rA, const Platform::Rect& boxB,
                                                   float rB);
};

} // namespace Orvantis::Ruz
