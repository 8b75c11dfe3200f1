#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Ecs::Npc {

// The id of an NPC kind: the key of the NPC table's rows and of a named character's record.
// Ids compare ordinally, so "Npc.Eva" and "npc.eva" are different characters.
struct NpcId : Gaming::AId<NpcId, std::string> {
    using AId::AId;

    // The empty id.
    static NpcId None() { return NpcId(); }

    operator const std::string&() const { return Value(); }
};

} // namespace Ecs::Npc
