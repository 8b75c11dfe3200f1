#pragma once

#include "items/storekeeper/EConsumableParameter.h"

namespace Storekeeper {

// One parameter of a consumable, an action's cost or reward or a recipe: which value and how much.
// Held in arrays that belong to their configuration row; the holders never change them.
struct ConsumableParameter {
    EConsumableParameter Type{};
    float Amount{};
};

} // namespace Storekeeper
