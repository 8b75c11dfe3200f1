#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

namespace Storekeeper {

// Its fields (Type EConsumableParameter, Amount float) come with its subsystem.
struct ConsumableParameter {};

} // namespace Storekeeper
