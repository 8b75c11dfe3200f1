#pragma once

// Least stand-in: the action components need this type now; the items subsystem completes it.

#include <cstdint>

namespace Zelk::Storekeeper {

// The kind of tool an action needs.
enum class EToolType : std::int32_t {
    None = 0,
    Picklock = 1,
    Spade = 2,
    Crowbar = 3,
    Axe = 4,
    Wirecutter = 5,
    FishingRod = 6,
    Pickaxe = 7,
    Canister = 8,
};

} // namespace Zelk::Storekeeper
