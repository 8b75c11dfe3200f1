#pragma once

// Least stand-in: the record's fields; the need-item prompt completes it.

#include "economy/store/keys/TradeItemId.h"
#include "items/storekeeper/ItemId.h"

#include <cstdint>

namespace Ecs::DeferredMessage {

// What the need-item prompt is about: an item (with the one whose blueprint to open) or a trade item.
struct OpenNeedCraftItemData {
    Zelk::Storekeeper::ItemId ItemId;
    Zelk::Storekeeper::ItemId SuitableItemId;
    Trade::TradeItemId TradeItemId;
    std::int32_t Count = 0;
    bool IsIgnoreOffer = false;
};

} // namespace Ecs::DeferredMessage
