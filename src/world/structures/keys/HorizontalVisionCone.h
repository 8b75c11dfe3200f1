#pragma once

// A horizontal wedge of sight: from an origin, a heading and an opening angle, or around an aim ray.

#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "world/structures/keys/VisionLine.h"

#include <cmath>

namespace Ecs::Structures {

class HorizontalVisionCone {
public:
    // Heading and opening in degrees: each side is forward (+z) turned about up by the heading
    // minus or plus half the opening; a positive turn is clockwise seen from above.
    HorizontalVisionCone(const Platform::Vector3& origin, float heading, float angle)
        : _leftSide(Side(origin, heading - angle * 0.5f)), _rightSide(Side(origin, heading + angle * 0.5f)) {}

    // Around an aim: the apex sits offset behind the aim's origin, and the sides are the aim's
    // direction turned by -angle/2 and +angle/2 about up. Only the direction's ground part counts,
    // so an aim straight up or down leaves no point inside.
    HorizontalVisionCone(const Platform::Ray& aim, float visionAngle, float offset)
        : _leftSide(Side(aim.Origin - aim.Direction * offset, aim.Direction, visionAngle * -0.5f)),
          _rightSide(Side(aim.Origin - aim.Direction * offset, aim.Direction, visionAngle * 0.5f)) {}

    // Right of the left side and left of the right side; apex and edges are outside, and the cone
    // has no range. Past 180 degrees the two half-planes leave the wedge of 360 minus the angle.
    bool IsInCone(const Platform::Vector3& point) const {
        return _leftSide.IsRight(point.x, point.z) && _rightSide.IsLeft(point.x, point.z);
    }

    const VisionLine& LeftSide() const { return _leftSide; }
    const VisionLine& RightSide() const { return _rightSide; }

private:
    // Forward turned by the heading: (sin h, cos h) on the ground.
    static VisionLine Side(const Platform::Vector3& origin, float heading) {
        const float radians = heading * 0.017453292f;
        return {origin.x, origin.z, std::sin(radians), std::cos(radians)};
    }
    static VisionLine Side(const Platform::Vector3& apex, const Platform::Vector3& direction, float turn) {
        const Platform::Vector3 side = Platform::Quaternion::AngleAxis(turn, Platform::Vector3::Up()) * direction;
        return {apex.x, apex.z, side.x, side.z};
    }

    VisionLine _leftSide;
    VisionLine _rightSide;
};

} // namespace Ecs::Structures
