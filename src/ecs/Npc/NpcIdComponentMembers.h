/*
 * Lets an NPC id component print itself as its id in brackets and be passed wherever a const NpcId
 * reference is expected.
 */
#pragma once

#include "ai/npc/keys/NpcId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Npc {

// The hand-written members of Ecs.Npc.NpcIdComponent.
template <class Fields>
struct NpcIdComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "NpcId[" + Id.ToString() + "]"; }
    operator const ::Ecs::Npc::NpcId&() const { return Id; }
};

} // namespace Ecs::Npc
