#pragma once

#include "ecs/Combat/ECombatEffectType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Combat {

// The hand-written members of Ecs.Combat.EffectTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct EffectTypeComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override {
        return "CombatEffectType:[" + ::Ecs::Combat::ToString(Value) + "]";
    }
    operator ::Ecs::Combat::ECombatEffectType() const { return Value; }
};

} // namespace Ecs::Combat
