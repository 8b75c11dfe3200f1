#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include "items/storekeeper/ItemId.h"

#include <cstdint>

namespace Blueprints {

// An item and a quantity of it.
struct Ingredient {
    ::Zelk::Storekeeper::ItemId Item{};
    std::int32_t Quantity{};
};

} // namespace Blueprints
