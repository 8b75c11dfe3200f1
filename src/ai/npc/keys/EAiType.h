/*
 * Gives the AI kinds of a creature fixed numbers and turns a kind into text.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Games {

// The former AI kind of a creature.
enum class EAiType : std::int32_t {
    Player = 0,
    Neutral = 1,
    Defensive = 2,
    Aggressive = 3,
    Passive = 4,
};

inline std::string ToString(EAiType value) {
    // Rows are keyed by the enum's numbers, so a new kind needs its own row here.
    static constexpr Ecs::Keys::EnumMember members[] = {
        {0, "Player"}, {1, "Neutral"}, {2, "Defensive"}, {3, "Aggressive"}, {4, "Passive"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Games
