#pragma once

#include "items/storekeeper/ModificationKits/EModificationParameter.h"

namespace Storekeeper::ModificationKits {

// One parameter of a modification kit item; held in arrays shared with the item database.
struct ModificationKitParameter {
    EModificationParameter Type{};
    float Amount{};
};

} // namespace Storekeeper::ModificationKits
