#pragma once

#include "ai/npc/keys/NpcId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.CapturedNpcComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CapturedNpcComponentMembers : Fields {
    using Fields::Id;

    operator const ::Ecs::Npc::NpcId&() const { return Id; }
};

} // namespace Ecs::Structures
