#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Games {

// When a creature's health bar shows.
enum class EHealthBarShowType : std::int32_t {
    None = 0,
    Never = 1,
    IfDamaged = 2,
    IfEnemy = 3,
    Always = 4,
};

inline std::string ToString(EHealthBarShowType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {
        {0, "None"}, {1, "Never"}, {2, "IfDamaged"}, {3, "IfEnemy"}, {4, "Always"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Games
