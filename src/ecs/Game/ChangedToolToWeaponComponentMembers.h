#pragma once

#include "combat/keys/EWeaponType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.ChangedToolToWeaponComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ChangedToolToWeaponComponentMembers : Fields {
    using Fields::Type;

    operator ::Ecs::Shared::EWeaponType() const { return Type; }
};

} // namespace Ecs::Games
