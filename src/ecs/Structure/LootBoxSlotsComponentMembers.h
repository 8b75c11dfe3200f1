#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/Lootbox/LootBoxId.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.LootBoxSlotsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LootBoxSlotsComponentMembers : Fields {
    using Fields::List;

    operator const std::shared_ptr<std::vector<::Ecs::Lootbox::LootBoxId>>&() const { return List; }
};

} // namespace Ecs::Structures
