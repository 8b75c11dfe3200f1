#pragma once

// Least stand-in: the character rules need these values now; the items subsystem completes the list.

#include <cstdint>

namespace Storekeeper {

// What a consumable or a modifier changes: a quantity of the character or a number of its sheet.
enum class EConsumableParameter : std::int32_t {
    None = 0,
    Health = 1,
    Shield = 2,
    Thirst = 3,
    Hunger = 4,
    Psyche = 5,
    Immunity = 6,
    Experience = 7,
    Stamina = 8,
    InventoryWeight = 43,
};

} // namespace Storekeeper
