#pragma once

#include "platform/ecs/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace Ecs::WorldCanvas {

// The hand-written members of Ecs.WorldCanvas.RotationComponent: the view's turn about the screen's
// normal, in degrees. The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RotationComponentMembers : Fields {
    using Fields::Angle;

    // The turn of Angle degrees about the z axis.
    Platform::Quaternion Quaternion() const {
        return Platform::Quaternion::AngleAxis(Angle, Platform::Vector3(0.0f, 0.0f, 1.0f));
    }
    // Up (0, 1, 0) turned by the rotation.
    Platform::Vector3 Direction() const { return Quaternion() * Platform::Vector3(0.0f, 1.0f, 0.0f); }

    operator float() const { return Angle; } // NOLINT: the component reads as its angle

    std::string ToString(std::string_view) const override {
        char text[48];
        std::snprintf(text, sizeof text, "Rotation[%.1f]", static_cast<double>(Angle));
        return text;
    }
};

} // namespace Ecs::WorldCanvas
