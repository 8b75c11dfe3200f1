#pragma once

#include "core/ids/AId.h"

namespace Ecs::Abilities {

// Names one ability graph; "Builtin.End" is the id kept for the end of a graph.
struct AbilityId : Gaming::AId<AbilityId, std::string> {
    using AId::AId;

    static AbilityId End() { return AbilityId("Builtin.End"); }
};

} // namespace Ecs::Abilities
