#pragma once

#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Raids {

// The hand-written members of Ecs.Raids.EnemyPowerComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct EnemyPowerComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "EnemyPower[" + std::to_string(Value) + "]"; }
};

} // namespace Ecs::Raids
