#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/Lootbox/BurglarPositionBehaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Structures {

// The hand-written members of Ecs.Structures.BurglarPositionsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BurglarPositionsComponentMembers : Fields {
    using Fields::Array;

    operator const std::shared_ptr<std::vector<::Ecs::Lootbox::BurglarPositionBehaviourRef>>&() const { return Array; }
};

} // namespace Ecs::Structures
