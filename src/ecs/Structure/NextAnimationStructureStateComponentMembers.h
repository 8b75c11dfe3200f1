#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/EStructureAnimationType.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.NextAnimationStructureStateComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct NextAnimationStructureStateComponentMembers : Fields {
    using Fields::Value;

    operator ::Ecs::Structures::EStructureAnimationType() const { return Value; }
};

} // namespace Ecs::Structures
