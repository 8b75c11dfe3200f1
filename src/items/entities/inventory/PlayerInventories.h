#pragma once

#include "economy/store/keys/TradeItemId.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/inventory/AddResult.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/Clothes/ECloth.h"
#include "items/storekeeper/IStackManipulators.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"

#include <cstdint>
#include <vector>

namespace Ecs::Storekeeper {

// The player's goods by item id, for features that don't handle containers. Every call finds the
// containers anew, so created, resized and destroyed ones are followed; a missing one throws.
class IPlayerInventory {
public:
    virtual ~IPlayerInventory() = default;
    // All or nothing into the first carrying container with room for all of it; where nothing has
    // room, nothing is added and the whole quantity is left over.
    virtual AddResult Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) = 0;
    // Asking for more than there is takes what there is.
    virtual void Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) = 0;
    virtual std::int32_t Count(const Zelk::Storekeeper::ItemId& item) = 0;
    virtual bool Has(const Zelk::Storekeeper::ItemId& item) = 0;
    // One carrying container alone has room for the whole quantity.
    virtual bool IsEnoughSpace(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) = 0;
    // The None instance when there is none.
    virtual Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId& item) = 0;
};

// Also the base's chests, the Belt and the mailbox: what crafting, building and repairs draw on.
class IPlayerInventoryAndChest : public IPlayerInventory {
public:
    // Over the carrying containers.
    virtual bool HasCloth(Shared::ECloth cloth) = 0;
    virtual ItemsEntity* FindCloth(Shared::ECloth cloth) = 0;
};

// What PlayerInventory keeps.
struct PlayerInventoryNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    Zelk::Storekeeper::IStackManipulator& _stacks;
};

// What the player carries, and the pet's backpack while the pet follows someone.
class PlayerInventory final : public IPlayerInventory, private Platform::Di::Keeps<PlayerInventoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlayerInventory>;

    using Keeps::Keeps;

    AddResult Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    void Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override;
    bool Has(const Zelk::Storekeeper::ItemId& item) override;
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId& item) override;

private:
    // The Compound, then the following pet's Backpack; they carry and are searched alike.
    const std::vector<StorekeeperEntity*>& Containers();

    std::vector<StorekeeperEntity*> _containers;
};

// What PlayerInventoryAndChest keeps.
struct PlayerInventoryAndChestNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    Trade::IStorage& _storage;
};

class PlayerInventoryAndChest final : public IPlayerInventoryAndChest,
                                      private Platform::Di::Keeps<PlayerInventoryAndChestNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlayerInventoryAndChest>;

    explicit PlayerInventoryAndChest(const PlayerInventoryAndChestNeeds& needs);

    AddResult Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    // The mailbox gives what the containers lacked.
    void Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override;
    bool Has(const Zelk::Storekeeper::ItemId& item) override;
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    // Never a mailbox item: those have no instance.
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId& item) override;
    bool HasCloth(Shared::ECloth cloth) override;
    ItemsEntity* FindCloth(Shared::ECloth cloth) override;

private:
    // The player's Compound.
    const std::vector<StorekeeperEntity*>& Carrying();
    // The SharedContainer group in its order (pockets, backpack and the base's chests), then the Belt.
    const std::vector<StorekeeperEntity*>& Searched();
    void Refresh();

    Platform::Ecs::Group<StorekeeperEntity>& _shared;
    std::vector<StorekeeperEntity*> _carrying;
    std::vector<StorekeeperEntity*> _searched;
};

} // namespace Ecs::Storekeeper

namespace Trade {

// The player's goods and chests by trade item id, for the shop.
class IPlayerTradeInventory {
public:
    virtual ~IPlayerTradeInventory() = default;
    // What did not fit, under the item id of the same text.
    virtual Ecs::Storekeeper::AddResult Add(const TradeItemId& item, std::int32_t quantity) = 0;
    virtual void Remove(const TradeItemId& item, std::int32_t quantity) = 0;
    virtual std::int32_t Count(const TradeItemId& item) = 0;
    virtual bool Has(const TradeItemId& item) = 0;
    // Room for one unit, whatever the quantity.
    virtual bool IsEnoughSpace(const TradeItemId& item, std::int32_t quantity) = 0;
    virtual Zelk::Storekeeper::ItemInstanceId Find(const TradeItemId& item) = 0;
};

// What PlayerTradeInventory keeps.
struct PlayerTradeInventoryNeeds {
    Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
};

// The trade item of an item's text is that item.
class PlayerTradeInventory final : public IPlayerTradeInventory,
                                   private Platform::Di::Keeps<PlayerTradeInventoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlayerTradeInventory>;

    using Keeps::Keeps;

    Ecs::Storekeeper::AddResult Add(const TradeItemId& item, std::int32_t quantity) override {
        return _inventory.Add(ToItem(item), quantity);
    }
    void Remove(const TradeItemId& item, std::int32_t quantity) override { _inventory.Remove(ToItem(item), quantity); }
    std::int32_t Count(const TradeItemId& item) override { return _inventory.Count(ToItem(item)); }
    bool Has(const TradeItemId& item) override { return _inventory.Has(ToItem(item)); }
    bool IsEnoughSpace(const TradeItemId& item, std::int32_t /*quantity*/) override {
        return _inventory.IsEnoughSpace(ToItem(item), 1);
    }
    Zelk::Storekeeper::ItemInstanceId Find(const TradeItemId& item) override { return _inventory.Find(ToItem(item)); }

private:
    static Zelk::Storekeeper::ItemId ToItem(const TradeItemId& item) { return Zelk::Storekeeper::ItemId(item.Value()); }
};

} // namespace Trade
