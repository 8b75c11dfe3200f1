#pragma once

#include "combat/keys/Abilities/EAbilityStateExecution.h"
#include "platform/ecs/Component.h"

namespace Ecs::Abilities {

// The hand-written members of Ecs.Abilities.StateExecutionComponent: it reads as its execution.
template <class Fields>
struct StateExecutionComponentMembers : Fields {
    using Fields::Id;

    operator EAbilityStateExecution() const { return Id; }
};

} // namespace Ecs::Abilities
