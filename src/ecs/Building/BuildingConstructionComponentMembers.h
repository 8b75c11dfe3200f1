#pragma once

#include "platform/ecs/Component.h"
#include "world/building/keys/EBuildingConstruction.h"

namespace Ecs::Building {

// The hand-written members of Ecs.Building.BuildingConstructionComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BuildingConstructionComponentMembers : Fields {
    using Fields::Value;

    operator EBuildingConstruction() const { return Value; }
};

} // namespace Ecs::Building
