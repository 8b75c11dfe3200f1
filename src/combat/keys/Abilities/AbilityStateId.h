#pragma once

#include "core/ids/AId.h"

namespace Ecs::Abilities {

// The kind of a state node of an ability graph; "Start" marks the graph's entry node.
struct AbilityStateId : Gaming::AId<AbilityStateId, std::string> {
    using AId::AId;

    static AbilityStateId Start() { return AbilityStateId("Start"); }
};

} // namespace Ecs::Abilities
