#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/EStructureStage.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.StageComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct StageComponentMembers : Fields {
    using Fields::Value;

    operator ::Ecs::Structures::EStructureStage() const { return Value; }
};

} // namespace Ecs::Structures
