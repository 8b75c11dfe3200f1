/*
 * Samples a cubic Bezier curve at evenly spaced parameters and returns the points as a shared,
 * immutable path. The curve starts and ends exactly on the two markers; halfway the inner points
 * weigh 3/8 each, so the arc rises 0.75 * 0.5 = 0.375 above the straight line.
 */
#include "world/map/SimpleMapPathCalculator.h"

#include <memory>
#include <vector>

namespace Ecs::Maps {

PathRef SimpleMapPathCalculator::GetPath(const Platform::Vector3& start, const Platform::Vector3& finish) const {
    const Platform::Vector3 up(0.0f, 1.0f, 0.0f);
    const Platform::Vector3 p1 = start + up * Lift;
    const Platform::Vector3 p2 = finish + up * Lift;
    std::vector<Platform::Vector3> points;
    points.reserve(PointCount);
    for (int i = 0; i < PointCount; ++i) {
        // Dividing by PointCount - 1 makes the last index, 6, give t = 1; PointCount must
        // therefore stay above 1.
        const float t = static_cast<float>(i) / static_cast<float>(PointCount - 1);
        points.push_back(CalculateBezierPoint(t, start, p1, p2, finish));
    }
    return std::make_shared<const Path>(std::move(points));
}

Platform::Vector3 SimpleMapPathCalculator::CalculateBezierPoint(float t, const Platform::Vector3& p0,
                                                                const Platform::Vector3& p1,
                                                                const Platform::Vector3& p2,
                                                                const Platform::Vector3& p3) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

} // namespace Ecs::Maps
