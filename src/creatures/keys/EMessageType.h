#pragma once

#include <cstdint>

namespace Ecs::Games {

// What a speech bubble or floating message says, which picks its look.
enum class EMessageType : std::int32_t {
    None = 0,
    Info = 1,
    Warning = 2,
    Error = 3,
    Debug = 4,
    Dialogue = 5,
    Scream = 6,
    FreeLoot = 7,
    Damage = 8,
    Experience = 9,
    Messages = 10,
    Heal = 11,
    Reward = 12,
};

} // namespace Ecs::Games
