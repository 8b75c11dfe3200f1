#pragma once

#include "platform/engine/Gizmos.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"

#include <string_view>

namespace Zelk::Extensions {

// Shapes the gizmo pass lacks, drawn at once with the state's current colour and matrix.
class Jizmo {
public:
    // A line with a two-line head at `to`; a zero-length arrow has no direction, so no head.
    static void Arrow(Platform::Engine::Gizmos& gizmos, const Platform::Vector3& from, const Platform::Vector3& to,
                      float arrowLength = 0.2f, float arrowAngle = 20.0f);
    static void ArrowRay(Platform::Engine::Gizmos& gizmos, const Platform::Vector3& from,
                         const Platform::Vector3& direction, float arrowLength = 0.2f, float arrowAngle = 20.0f) {
        Arrow(gizmos, from, from + direction, arrowLength, arrowAngle);
    }
    // A horizontal circle or arc, angles in radians; an end below the start goes round once more.
    static void Circle(Platform::Engine::Gizmos& gizmos, const Platform::Vector3& center, float radius,
                       float startAngle = 0.0f, float endAngle = Platform::Mathf::TwoPi, int steps = 40);
    // Labels draw nothing headless.
    static void Label(Platform::Engine::Gizmos&, const Platform::Vector3&, std::string_view) {}
    static void Label(Platform::Engine::Gizmos&, const Platform::Vector3&, std::string_view, const Platform::Color&) {}
};

} // namespace Zelk::Extensions
