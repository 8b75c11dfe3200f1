#pragma once

// A scene's storage change system hears the listeners of its own container only, while the trade
// inventory lives in the project container: this listener, bound in each gameplay and map scene,
// hands the scene's trade-count changes to it.

#include "economy/store/inventory/InventoryEcsController.h"
#include "items/entities/storage/StorageListeners.h"
#include "platform/di/Injection.h"

namespace TradeImplementation {

class TradeInventorySceneListener final : public Ecs::Storekeeper::IOnTradeInventoryChangedListener {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Storekeeper::IOnTradeInventoryChangedListener>;

    explicit TradeInventorySceneListener(InventoryEcsController& inventory) : _inventory(inventory) {}

    void OnInventoryChange(StorageEntity& tradeItem) override { _inventory.OnInventoryChange(tradeItem); }
    void OnItemRemoved(const Trade::TradeItemId& tradeItem) override { _inventory.OnItemRemoved(tradeItem); }

private:
    InventoryEcsController& _inventory;
};

} // namespace TradeImplementation
