#pragma once

#include "items/entities/inventory/AddResult.h"

namespace Ecs::Storekeeper {

// Where goods given to the player go when the inventory has no room for them, so they are not lost:
// the ground at the player's feet.
class IInventoryOverflow {
public:
    virtual ~IInventoryOverflow() = default;
    // Logs what is left over and lays it at the player; a result that fits does nothing.
    virtual void Drop(const AddResult& left) = 0;
};

} // namespace Ecs::Storekeeper
