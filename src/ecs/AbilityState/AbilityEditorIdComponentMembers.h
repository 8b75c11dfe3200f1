#pragma once

#include "platform/ecs/Component.h"

#include <cstdint>

namespace Ecs::Abilities {

// The hand-written members of Ecs.Abilities.AbilityEditorIdComponent: it reads as its node uid.
template <class Fields>
struct AbilityEditorIdComponentMembers : Fields {
    using Fields::Id;

    operator std::int32_t() const { return Id; }
};

} // namespace Ecs::Abilities
