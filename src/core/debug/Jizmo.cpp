#include "core/debug/Jizmo.h"

#include "platform/math/Quaternion.h"

#include <cmath>

namespace Zelk::Extensions {

namespace JizmoShapes {

// The rotation that looks along forward with world up as up, applied to v.
Platform::Vector3 LookAlong(const Platform::Vector3& forward, const Platform::Vector3& v) {
    const Platform::Vector3 f = forward.Normalized();
    Platform::Vector3 right = Platform::Vector3::Cross(Platform::Vector3::Up(), f);
    // Straight up or down has no horizontal right: keep the world's.
    right = right.SqrMagnitude() < 1e-10f ? Platform::Vector3::Right() : right.Normalized();
    const Platform::Vector3 up = Platform::Vector3::Cross(f, right);
    return right * v.x + up * v.y + f * v.z;
}

} // namespace JizmoShapes

void Jizmo::Arrow(Platform::Engine::Gizmos& gizmos, const Platform::Vector3& from, const Platform::Vector3& to,
                  float arrowLength, float arrowAngle) {
    gizmos.DrawLine(from, to);
    const Platform::Vector3 direction = to - from;
    if (direction.SqrMagnitude() < 1e-10f) return;
    const Platform::Vector3 back{0.0f, 0.0f, arrowLength};
    const Platform::Vector3 right = JizmoShapes::LookAlong(
        direction, Platform::Quaternion::AngleAxis(arrowAngle + 180.0f, Platform::Vector3::Up()) * back);
    const Platform::Vector3 left = JizmoShapes::LookAlong(
        direction, Platform::Quaternion::AngleAxis(180.0f - arrowAngle, Platform::Vector3::Up()) * back);
    gizmos.DrawLine(to, to + right);
    gizmos.DrawLine(to, to + left);
}

void Jizmo::Circle(Platform::Engine::Gizmos& gizmos, const Platform::Vector3& center, float radius, float startAngle,
                   float endAngle, int steps) {
    while (endAngle < startAngle) startAngle -= Platform::Mathf::TwoPi;
    float px = std::cos(startAngle) * radius;
    float py = std::sin(startAngle) * radius;
    for (int i = 0; i <= steps; ++i) {
        // No steps draws the one zero-length line at the start rather than dividing by zero.
        const float t = steps > 0 ? static_cast<float>(i) / static_cast<float>(steps) : 0.0f;
        const float angle = startAngle + (endAngle - startAngle) * t;
        const float qx = std::cos(angle) * radius;
        const float qy = std::sin(angle) * radius;
        gizmos.DrawLine({center.x + px, center.y, center.z + py}, {center.x + qx, center.y, center.z + qy});
        px = qx;
        py = qy;
    }
}

} // namespace Zelk::Extensions
