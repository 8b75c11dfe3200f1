#pragma once

#include "economy/store/keys/TradeItemId.h"
#include "items/storekeeper/ItemId.h"

#include <cstdint>
#include <utility>

namespace Ecs::DeferredMessage {

// What the need-item prompt is about: an item (with the one whose blueprint the craft button
// opens) or a trade item, how many are needed, and whether the tool offer may open for it.
struct OpenNeedCraftItemData {
    OpenNeedCraftItemData() = default;
    OpenNeedCraftItemData(Zelk::Storekeeper::ItemId item, Zelk::Storekeeper::ItemId suitableItem, std::int32_t count)
        : ItemId(std::move(item)), SuitableItemId(std::move(suitableItem)), Count(count) {}
    OpenNeedCraftItemData(Trade::TradeItemId tradeItem, std::int32_t count)
        : TradeItemId(std::move(tradeItem)), Count(count) {}
    OpenNeedCraftItemData(Zelk::Storekeeper::ItemId item, Zelk::Storekeeper::ItemId suitableItem, bool isIgnoreOffer,
                          std::int32_t count)
        : ItemId(std::move(item)), SuitableItemId(std::move(suitableItem)), Count(count), IsIgnoreOffer(isIgnoreOffer) {
    }

    Zelk::Storekeeper::ItemId ItemId;
    Zelk::Storekeeper::ItemId SuitableItemId;
    Trade::TradeItemId TradeItemId;
    std::int32_t Count = 0;
    bool IsIgnoreOffer = false;
};

} // namespace Ecs::DeferredMessage
