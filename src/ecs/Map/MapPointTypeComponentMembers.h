#pragma once

#include "platform/ecs/Component.h"
#include "world/map/keys/EMapPointType.h"

#include <string>
#include <string_view>

namespace Ecs::Maps {

// The hand-written members of Ecs.Maps.MapPointTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct MapPointTypeComponentMembers : Fields {
    using Fields::Type;

    operator ::Ecs::Maps::EMapPointType() const { return Type; }

    // Only locations and points have their presets stored, get home and nest points and are reset by
    // their timers.
    bool IsLocationOrPoint() const {
        return Type == ::Ecs::Maps::EMapPointType::Location || Type == ::Ecs::Maps::EMapPointType::Point;
    }
};

} // namespace Ecs::Maps
