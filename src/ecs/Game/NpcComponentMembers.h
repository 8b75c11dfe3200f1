#pragma once

#include "ai/npc/keys/NpcId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.NpcComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct NpcComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "NpcId[" + Id.ToString() + "]"; }
    operator const ::Ecs::Npc::NpcId&() const { return Id; }
};

} // namespace Ecs::Structures
