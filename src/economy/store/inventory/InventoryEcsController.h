#pragma once

// The player's trade items as entities of the project-level Storage context, one per trade item id,
// mirrored in the binary record "Inventory" after every change the scene's change system reports.

#include "economy/store/inventory/InventorySave.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/ContextProviders.h"
#include "items/entities/storage/StorageListeners.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/dataservice/ILoad.h"
#include "platform/di/Injection.h"

namespace TradeImplementation {

// What InventoryEcsController keeps.
struct InventoryEcsControllerNeeds {
    Zelk::DataService::IDataService& _data;
};

class InventoryEcsController final : public Trade::IInventory,
                                     public Zelk::DataService::ILoad,
                                     public Ecs::Storekeeper::IOnTradeInventoryChangedListener,
                                     private Platform::Di::Keeps<InventoryEcsControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Trade::IInventory, Zelk::DataService::ILoad,
                                               Ecs::Storekeeper::IOnTradeInventoryChangedListener>;

    InventoryEcsController(const InventoryEcsControllerNeeds& needs, ::Shared::StorageContextProvider& storage);

    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override;
    // An id without an entity: 0 changes nothing; otherwise its entity is made as Add makes it.
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override;
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override;
    // Throws when two entities hold the id: the inventory never makes a second one.
    std::int32_t Count(const Trade::TradeItemId& id) const override;
    bool Has(const Trade::TradeItemId& id) const override { return Count(id) > 0; }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override;

    // Reads the record once the save file is in. A record that can't be read is logged and kept
    // under "Inventory.bak", and the inventory starts empty rather than stop the start.
    void Load() override;

    void OnInventoryChange(StorageEntity& tradeItem) override;
    void OnItemRemoved(const Trade::TradeItemId& tradeItem) override;

private:
    StorageEntity* Find(const Trade::TradeItemId& id) const;
    void Write();

    StorageContext& _storage;
    InventorySave _save;
};

} // namespace TradeImplementation
