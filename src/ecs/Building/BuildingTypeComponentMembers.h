#pragma once

#include "platform/ecs/Component.h"
#include "world/building/keys/EBuildingType.h"

namespace Ecs::Building {

// The hand-written members of Ecs.Building.BuildingTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BuildingTypeComponentMembers : Fields {
    using Fields::Value;

    operator EBuildingType() const { return Value; }
};

} // namespace Ecs::Building
