#pragma once

#include "combat/keys/EWeaponType.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Games {

// The hand-written members of Ecs.Games.WeaponActiveComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct WeaponActiveComponentMembers : Fields {
    using Fields::Id;
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "WeaponActive[" + ::Ecs::Shared::ToString(Type) + "]";
    }
};

} // namespace Ecs::Games
