#pragma once

#include "ai/npc/keys/NpcId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Raids {

// The hand-written members of Ecs.Raids.HostNameComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct HostNameComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "HostName[" + Value.Value() + "]"; }
};

} // namespace Ecs::Raids
