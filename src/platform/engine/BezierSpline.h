#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace Platform::Engine {

// A cubic Bezier curve, or several joined end to end, on its object: control points in the local
// space of the object, four for the first curve and three more for each next one. Positions along
// it run from 0 at its start to 1 at its end, each curve taking an equal share.
class BezierSpline final : public ABehaviour {
public:
    std::vector<Vector3> Points;

    std::size_t CurveCount() const { return Points.size() < 4 ? 0 : (Points.size() - 1) / 3; }
    // In world space; t outside 0..1 is taken at the nearer end. A spline without a whole curve
    // answers its object's origin and forward.
    Vector3 GetPoint(float t) const;
    // The unit direction of travel at t, in world space (zero where the curve stands still).
    Vector3 GetTangent(float t) const;

private:
    // The curve t falls on, and the position within it.
    std::size_t Locate(float t, float& local) const;
};

} // namespace Platform::Engine
