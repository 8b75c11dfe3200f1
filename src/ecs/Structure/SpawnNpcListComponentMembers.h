#pragma once

#include "ai/npc/keys/NpcId.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.SpawnNpcListComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SpawnNpcListComponentMembers : Fields {
    using Fields::List;

    operator const std::shared_ptr<std::vector<::Ecs::Npc::NpcId>>&() const { return List; }
};

} // namespace Ecs::Structures
