#pragma once

#include "combat/keys/Abilities/AbilityId.h"
#include "platform/ecs/Component.h"

namespace Ecs::Abilities {

// The hand-written members of Ecs.Abilities.AbilityIdComponent: it reads as its single field.
template <class Fields>
struct AbilityIdComponentMembers : Fields {
    using Fields::Id;

    operator const AbilityId&() const { return Id; }
};

} // namespace Ecs::Abilities
