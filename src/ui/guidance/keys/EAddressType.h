#pragma once

#include <cstdint>

namespace Ecs::Shared {

// The kind of target a destination address points at.
enum class EAddressType : std::int32_t {
    Location = 0,
    Structure = 1,
    Action = 2,
    Game = 3,
    Building = 4,
    CharacterType = 5,
    StructureType = 6,
    Resource = 7,
    Enemy = 8,
    None = 9,
    Raid = 10,
};

} // namespace Ecs::Shared
