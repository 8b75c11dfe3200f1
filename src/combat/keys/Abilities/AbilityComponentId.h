#pragma once

#include "core/ids/AId.h"

namespace Ecs::Abilities {

// The kind of a component node of an ability graph ("Wait", "Log", "Condition", "Variables").
struct AbilityComponentId : Gaming::AId<AbilityComponentId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Abilities
