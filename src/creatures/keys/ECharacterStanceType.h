/*
 * Numbers the two stances and gives their names; a zeroed value is Stance.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Games {

// A character's stance.
enum class ECharacterStanceType : std::int32_t {
    Stance = 0,
    Crouch = 1,
};

// Rows pair number with name, so renumbering the enum means changing them as well: 1 gives
// "Crouch".
inline std::string ToString(ECharacterStanceType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Stance"}, {1, "Crouch"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Games
