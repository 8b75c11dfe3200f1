#pragma once

#include "combat/keys/EWeaponAnimationType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.AnimationWeaponComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AnimationWeaponComponentMembers : Fields {
    using Fields::Current;

    std::string ToString(std::string_view) const override { return "AW[" + ::Ecs::Games::ToString(Current) + "]"; }
};

} // namespace Ecs::Games
