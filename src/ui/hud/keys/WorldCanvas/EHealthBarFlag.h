#pragma once

#include <cstdint>

namespace Ecs::WorldCanvas {

// The bits of a health bar's Flags; the bit number is the value.
enum class EHealthBarFlag : std::int32_t {
    Dead = 0,
    NearPlayer = 1,
    Vigilant = 2,
    InstantKill = 3,
    Hostile = 4,
    HostileToPlayer = 5,
    Visible = 6,
    TackingDamage = 7,
    ForceVisible = 8,
};

} // namespace Ecs::WorldCanvas
