#pragma once

#include "combat/keys/Abilities/EAbilityVariableType.h"

#include <string>

namespace Ecs::Abilities {

// Names the ability variable a value would be read into; reading is not wired up yet, so Update
// leaves everything as it is.
struct AbilityVariableGetter {
    std::string Destination;
    EAbilityVariableType Type = EAbilityVariableType::Bool;

    void Update() {}
};

} // namespace Ecs::Abilities
