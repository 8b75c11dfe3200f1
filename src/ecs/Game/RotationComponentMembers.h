#pragma once

#include "ecs/Structure/StructureTexts.h"
#include "platform/ecs/Component.h"
#include "platform/math/Quaternion.h"

#include <string>
#include <string_view>

namespace Ecs::Views {

// The hand-written members of Ecs.Views.RotationComponent: a heading about the vertical axis, in degrees.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RotationComponentMembers : Fields {
    using Fields::Angle;

    std::string ToString(std::string_view) const override {
        return "Rotation[" + ::Ecs::Structures::Texts::Fixed1(Angle) + "]";
    }
    ::Platform::Quaternion Quaternion() const {
        return ::Platform::Quaternion::AngleAxis(Angle, ::Platform::Vector3::Up());
    }
    // The forward axis turned by the heading.
    ::Platform::Vector3 Direction() const { return Quaternion() * ::Platform::Vector3::Forward(); }
    operator float() const { return Angle; }
};

} // namespace Ecs::Views
