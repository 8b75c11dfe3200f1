/*
 * Evaluates the spline in its object's local space, then carries the result into the world through
 * the owner's pose. GetPoint and GetTangent both rule out a spline without a whole curve before
 * they call Locate, which needs at least one.
 */
#include "platform/engine/BezierSpline.h"

#include "platform/engine/WorldPose.h"

#include <algorithm>

namespace Platform::Engine {

std::size_t BezierSpline::Locate(float t, float& local) const {
    const std::size_t curves = CurveCount();
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(curves);
    std::size_t curve = static_cast<std::size_t>(along);
    // Only t = 1 gets here: with 7 points (2 curves) it gives along 2, taken as curve 1 at local
    // 1. For t = 0.75, along is 1.5: curve 1, local 0.5, first point 3.
    if (curve >= curves) curve = curves - 1;
    local = along - static_cast<float>(curve);
    return curve * 3;
}

Vector3 BezierSpline::GetPoint(float t) const {
    const WorldPose pose = PoseOf(Owner());
    if (CurveCount() == 0) return pose.position;
    float u = 0.0f;
    const std::size_t i = Locate(t, u);
    const float v = 1.0f - u;
    const Vector3 local = Points[i] * (v * v * v) + Points[i + 1] * (3.0f * v * v * u) +
                          Points[i + 2] * (3.0f * v * u * u) + Points[i + 3] * (u * u * u);
    return pose.TransformPoint(local);
}

Vector3 BezierSpline::GetTangent(float t) const {
    const WorldPose pose = PoseOf(Owner());
    if (CurveCount() == 0) return pose.rotation * Vector3::Forward();
    float u = 0.0f;
    const std::size_t i = Locate(t, u);
    const float v = 1.0f - u;
    const Vector3 local = (Points[i + 1] - Points[i]) * (3.0f * v * v) +
                          (Points[i + 2] - Points[i + 1]) * (6.0f * v * u) +
                          (Points[i + 3] - Points[i + 2]) * (3.0f * u * u);
    // Through the object's placement as a direction: the translation drops out.
    const Vector3 world = pose.TransformPoint(local) - pose.position;
    return world.SqrMagnitude() > 0.0f ? world.Normalized() : Vector3{};
}

} // namespace Platform::Engine
