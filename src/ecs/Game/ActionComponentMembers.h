#pragma once

#include "platform/ecs/Component.h"
#include "world/structures/keys/ActionId.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.ActionComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ActionComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "NpcAction[" + Id.ToString() + "]"; }
};

} // namespace Ecs::Games
