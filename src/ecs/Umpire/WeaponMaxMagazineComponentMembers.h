#pragma once

#include "platform/ecs/Component.h"
#include "services/logging/NumberText.h"

#include <string>
#include <string_view>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.WeaponMaxMagazineComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct WeaponMaxMagazineComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "WeaponMaxMagazine[" + ::Logging::NumberText(Value) + "]";
    }
    operator float() const { return Value; }
};

} // namespace Ecs::Umpire
