#pragma once

#include "combat/keys/EWeaponType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.LastWeaponTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct LastWeaponTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        return "LastWeaponType[" + ::Ecs::Shared::ToString(Type) + "]";
    }
};

} // namespace Ecs::Shared
