/*
 * Numbers the character animation sets and gives each its name as text.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Games {

// The animation set of a character.
enum class ECharacterAnimationType : std::int32_t {
    None = 0,
    Player = 1,
    Nest = 2,
    Animal = 3,
};

// The table repeats the enum's numbers by hand, so a new set needs a row here too; 3 gives
// "Animal".
inline std::string ToString(ECharacterAnimationType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "None"}, {1, "Player"}, {2, "Nest"}, {3, "Animal"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Games
