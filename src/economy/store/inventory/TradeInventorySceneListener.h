#pragma once

// A scene's storage change system hears the listeners of its own container only, while the trade
// inventory lives in the project container: this listener, bound in each gameplay and map scene,
// hands the scene's trade-count changes to it.

#include "economy/store/inventory/InventoryEcsController.h"
#include "items/entities/storage/StorageListeners.h"
#include "platform/di/Injection.h"

namespace TradeImplementation {

// What TradeInventorySceneListener keeps.
struct TradeInventorySceneListenerNeeds {
    InventoryEcsController& _inventory;
};

class TradeInventorySceneListener final : public Ecs::Storekeeper::IOnTradeInventoryChangedListener,
                                          private Platform::Di::Keeps<TradeInventorySceneListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Storekeeper::IOnTradeInventoryChangedListener>;

    using Keeps::Keeps;

    void OnInventoryChange(StorageEntity& tradeItem) override { _inventory.OnInventoryChange(tradeItem); }
    void OnItemRemoved(const Trade::TradeItemId& tradeItem) override { _inventory.OnItemRemoved(tradeItem); }
};

} // namespace TradeImplementation
