#pragma once

#include "combat/keys/Umpire/AuraId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Auras {

// The hand-written members of Ecs.Auras.AuraComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AuraComponentMembers : Fields {
    using Fields::Id;

    std::string ToString(std::string_view) const override { return "Aura[" + Id.ToString() + "]"; }
};

} // namespace Ecs::Auras
