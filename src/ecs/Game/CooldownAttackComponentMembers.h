#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.CooldownAttackComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CooldownAttackComponentMembers : Fields {
    using Fields::Amount;
    using Fields::Value;

    operator bool() const { return Value; }
};

} // namespace Ecs::Games
