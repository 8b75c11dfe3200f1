#pragma once

#include "items/storekeeper/ItemId.h"

#include <cstdint>

namespace Ecs::Storekeeper {

// What an add could not place. Adding is all or nothing, so that is the whole quantity or none of
// it; the caller decides where the rest goes, as nothing else keeps it.
struct [[nodiscard]] AddResult {
    Zelk::Storekeeper::ItemId Item;
    std::int32_t Left = 0;

    bool Fits() const { return Left == 0; }
};

} // namespace Ecs::Storekeeper
