#pragma once

#include "platform/ecs/Component.h"
#include "world/building/keys/BuildingSnapshot.h"

namespace Ecs::Building {

// The hand-written members of Ecs.Building.SnapshotComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SnapshotComponentMembers : Fields {
    using Fields::Value;

    operator const BuildingSnapshot&() const { return Value; }
};

} // namespace Ecs::Building
