#pragma once

// The kind and grade enumerations are shared with the entity contexts, which key items by them.
#include "items/storekeeper/EGrade.h"
#include "items/storekeeper/EItemType.h"
#include "items/storekeeper/ItemId.h"

#include <cstdint>
#include <string>

namespace Zelk::Storekeeper {

// One item kind, a row of the item configuration. The library reads Id, StackSize and
// IsMergeable; the rest is carried for the game.
struct Item {
    ItemId Id;
    EItemType Type = EItemType::Trash;
    // The most of the kind one cell holds, before the cell's additional stack size.
    std::int32_t StackSize = 0;
    std::int32_t PackSize = 0;
    // A put that brings more than a stack takes may drop the excess.
    bool IsMergeable = false;
    bool IsUnbreakable = false;
    bool NotLostAtDeath = false;
    EGrade Grade = EGrade::None;
    std::int32_t Level = 0;
    // Icon id, localization key and parent id of the kind.
    ItemId TypeId;
    std::string PurchaseProductId;

    bool IsStackable() const { return StackSize > 1; }
};

} // namespace Zelk::Storekeeper
