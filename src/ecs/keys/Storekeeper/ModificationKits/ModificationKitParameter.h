#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

namespace Storekeeper::ModificationKits {

// Its fields (Type EModificationParameter, Amount float) come with its subsystem.
struct ModificationKitParameter {};

} // namespace Storekeeper::ModificationKits
