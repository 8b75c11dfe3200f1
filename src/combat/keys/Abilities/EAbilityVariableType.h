#pragma once

#include <cstdint>

namespace Ecs::Abilities {

// What an ability variable holds; the values are stored in graph assets, so fixed.
enum class EAbilityVariableType : std::int32_t {
    Bool = 0,
    Number = 1,
    Text = 2,
    Vector3 = 3,
    InstanceId = 4,
};

} // namespace Ecs::Abilities
