#pragma once

#include "platform/ecs/Component.h"
#include "platform/math/Quaternion.h"

#include <string>
#include <string_view>

namespace Ecs::Views {

// The hand-written members of Ecs.Views.RotationOffsetComponent: extra heading in degrees.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct RotationOffsetComponentMembers : Fields {
    using Fields::Angle;

    ::Platform::Quaternion Quaternion() const {
        return ::Platform::Quaternion::AngleAxis(Angle, ::Platform::Vector3::Up());
    }
    operator float() const { return Angle; }
};

} // namespace Ecs::Views
