#pragma once

#include "combat/keys/Abilities/AbilityComponentId.h"
#include "platform/ecs/Component.h"

namespace Ecs::Abilities {

// The hand-written members of Ecs.Abilities.AbilityComponentIdComponent: it reads as its single field.
template <class Fields>
struct AbilityComponentIdComponentMembers : Fields {
    using Fields::Id;

    operator const AbilityComponentId&() const { return Id; }
};

} // namespace Ecs::Abilities
