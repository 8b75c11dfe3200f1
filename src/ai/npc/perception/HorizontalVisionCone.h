#pragma once

// A horizontal wedge of sight: from an origin, a heading and an opening angle, or around an aim ray.

#include "creatures/VisionLine.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <cmath>

namespace Ecs::Structures {

class HorizontalVisionCone {
public:
    // yaw and angle in degrees; a yaw θ faces (sin θ, cos θ) in the ground plane.
    HorizontalVisionCone(const Platform::Vector3& origin, float yaw, float angle)
        : _leftSide(Side(origin, yaw - angle * 0.5f)), _rightSide(Side(origin, yaw + angle * 0.5f)) {}

    // Around an aim: the apex sits offset behind the aim's origin, and the sides are the aim's
    // direction turned by -angle/2 and +angle/2 about up. Only the direction's ground part counts,
    // so an aim straight up or down leaves no point inside.
    HorizontalVisionCone(const Platform::Ray& aim, float visionAngle, float offset)
        : _leftSide(Side(aim, visionAngle * -0.5f, offset)), _rightSide(Side(aim, visionAngle * 0.5f, offset)) {}

    // Strictly right of the left side and strictly left of the right side; heights do not count.
    // Past 180 degrees the two half-planes leave the wedge of 360 minus the angle.
    bool IsInCone(const Platform::Vector3& point) const {
        return Cross(_leftSide, point) < 0.0f && Cross(_rightSide, point) > 0.0f;
    }

    const Games::VisionLine& LeftSide() const { return _leftSide; }
    const Games::VisionLine& RightSide() const { return _rightSide; }

private:
    static Games::VisionLine Side(const Platform::Vector3& origin, float yaw) {
        const float radians = yaw * 0.017453292f;
        return {{origin.x, origin.z}, {std::sin(radians), std::cos(radians)}};
    }
    static Games::VisionLine Side(const Platform::Ray& aim, float turn, float offset) {
        const Platform::Vector3 apex = aim.Origin - aim.Direction * offset;
        const Platform::Vector3 side = Platform::Quaternion::AngleAxis(turn, Platform::Vector3::Up()) * aim.Direction;
        return {{apex.x, apex.z}, {side.x, side.z}};
    }
    // Below 0 to the right of the line, above 0 to its left.
    static float Cross(const Games::VisionLine& line, const Platform::Vector3& point) {
        return line.Direction.x * (point.z - line.Origin.y) - line.Direction.y * (point.x - line.Origin.x);
    }

    Games::VisionLine _leftSide;
    Games::VisionLine _rightSide;
};

} // namespace Ecs::Structures
