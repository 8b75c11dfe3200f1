#pragma once

// The path of a trip between two markers: a short arc lifted above the straight line.

#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "world/map/keys/Path.h"

namespace Ecs::Maps {

class SimpleMapPathCalculator {
public:
    static constexpr int PointCount = 7;
    static constexpr float Lift = 0.5f;

    virtual ~SimpleMapPathCalculator() = default;

    // Seven points of the cubic Bezier curve whose inner control points lie Lift above the ends.
    virtual PathRef GetPath(const Platform::Vector3& start, const Platform::Vector3& finish) const;
    static Platform::Vector3 CalculateBezierPoint(float t, const Platform::Vector3& p0, const Platform::Vector3& p1,
                                                  const Platform::Vector3& p2, const Platform::Vector3& p3);
};

} // namespace Ecs::Maps
