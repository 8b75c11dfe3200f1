#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.FloorComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct FloorComponentMembers : Fields {
    using Fields::FloorId;
    using Fields::IsFloorActive;

    std::string ToString(std::string_view) const override { return "Floor[" + FloorId.ToString() + "]"; }
};

} // namespace Ecs::Games
