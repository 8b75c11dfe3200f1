#pragma once

#include "core/ids/InstanceId.h"
#include "platform/ecs/Component.h"

namespace Ecs::Building {

// The hand-written members of Ecs.Building.StructureTargetComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StructureTargetComponentMembers : Fields {
    using Fields::Id;

    operator const ::InstanceId&() const { return Id; }
};

} // namespace Ecs::Building
