#pragma once

// Claiming mailbox entries into the player's inventory: in a gameplay scene what fits is given; on
// the world map nothing can be claimed.

#include "core/ids/InstanceId.h"
#include "economy/store/keys/ProductId.h"
#include "economy/store/keys/TradeImplementation/IProductPurchasedListener.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/IStackManipulators.h"
#include "items/storekeeper/ItemServices.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/di/Injection.h"

namespace Trade {

class IStorageEntryClaimProcessor {
public:
    virtual ~IStorageEntryClaimProcessor() = default;
    // Re-evaluates which claimable entries cannot be given now.
    virtual void Refresh() = 0;
    virtual void OnClaim(InstanceId entry) = 0;
    virtual void OnClaim(StorageEntity& entry) = 0;
    virtual bool CanClaim(const Zelk::Storekeeper::ItemId& item) = 0;
};

// What StorageEntryClaimProcessor keeps.
struct StorageEntryClaimProcessorNeeds {
    IStorage& _storage;
    Storekeeper::PickingUp::IGiveStrategy& _give;
    Zelk::Storekeeper::IItemsDatabase& _items;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    Saves::ISaveBridge& _save;
};

class StorageEntryClaimProcessor final : public IStorageEntryClaimProcessor,
                                         public TradeImplementation::IProductPurchasedListener,
                                         private Platform::Di::Keeps<StorageEntryClaimProcessorNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<IStorageEntryClaimProcessor, TradeImplementation::IProductPurchasedListener>;

    StorageEntryClaimProcessor(const StorageEntryClaimProcessorNeeds& needs, ::Shared::StorageContextProvider& context)
        : Keeps(needs), _context(context.Context()) {}

    void Refresh() override;
    void OnClaim(InstanceId entry) override;
    // Gives the smaller of the entry's quantity and the room for it in the player's inventory as a
    // whole; nothing when there is no room.
    void OnClaim(StorageEntity& entry) override;
    // Boosters are not claimed into the inventory.
    bool CanClaim(const Zelk::Storekeeper::ItemId& item) override;
    // A purchase may have changed what fits.
    void OnProductPurchased(const ProductId&) override { Refresh(); }

private:
    StorageContext& _context;
};

// What MapStorageEntryClaimProcessor keeps.
struct MapStorageEntryClaimProcessorNeeds {
    IStorage& _storage;
};

class MapStorageEntryClaimProcessor final : public IStorageEntryClaimProcessor,
                                            private Platform::Di::Keeps<MapStorageEntryClaimProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStorageEntryClaimProcessor>;
    using Keeps::Keeps;

    // Nothing is given on the map, so no entry waits for room.
    void Refresh() override;
    void OnClaim(InstanceId) override {}
    void OnClaim(StorageEntity&) override {}
    bool CanClaim(const Zelk::Storekeeper::ItemId&) override { return false; }
};

} // namespace Trade
