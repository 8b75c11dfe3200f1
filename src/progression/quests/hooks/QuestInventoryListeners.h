#pragma once

// The listeners that write the player's item counts into the inventory kinds of conditions, each
// into its own kind only.

#include "ecs/Quest/QuestFwd.h"
#include "ecs/Storage/StorageFwd.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/StorageListeners.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/hooks/IOnQuestInventoryChangedListener.h"
#include "progression/quests/hooks/QuestHooks.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Ecs::Quests {

// What the three listeners share: the watched item ids and the container types they recount on.
class AQuestInventoryChangedListener : public IOnQuestInventoryChangedListener {
public:
    QuestItemsHooks::ParametersView Demand() const final { return _hooks.All(); }
    bool Apply(Ecs::Storekeeper::EContainerType type) const final;

protected:
    AQuestInventoryChangedListener(QuestContextProvider& quests, QuestItemsHooks& hooks,
                                   std::initializer_list<Ecs::Storekeeper::EContainerType> types);

    QuestContext& _context;
    QuestItemsHooks& _hooks;

private:
    std::vector<Ecs::Storekeeper::EContainerType> _types;
};

// ConsumeFromInventory conditions. A completed quest's conditions stay at their Demand: its items
// are taken on completion, and the recount after that must not undo the completion.
class QuestInventoryChangedListener final : public AQuestInventoryChangedListener {
public:
    using Injection = Platform::Di::Interfaces<IOnQuestInventoryChangedListener>;
    QuestInventoryChangedListener(QuestContextProvider& quests, QuestItemsHooks& hooks);

    void OnInventoryChanged(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
};

// ConsumeFromInventoryOnly conditions: recounted on a change of what the player carries only.
class QuestInventoryOnlyChangedListener final : public AQuestInventoryChangedListener {
public:
    using Injection = Platform::Di::Interfaces<IOnQuestInventoryChangedListener>;
    QuestInventoryOnlyChangedListener(QuestContextProvider& quests, QuestItemsHooks& hooks);

    void OnInventoryChanged(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
};

// What BlueprintInventoryChangedListener keeps.
struct BlueprintInventoryChangedListenerNeeds {
    Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
};

// Inventory conditions (blueprints and quests that only need the items at hand), counted anew over
// the player's inventory, chests and storage; the storage's changes count too.
class BlueprintInventoryChangedListener final : public AQuestInventoryChangedListener,
                                                public Ecs::Storekeeper::IOnStorageChangedListener,
                                                private Platform::Di::Keeps<BlueprintInventoryChangedListenerNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<IOnQuestInventoryChangedListener, Ecs::Storekeeper::IOnStorageChangedListener>;
    BlueprintInventoryChangedListener(const BlueprintInventoryChangedListenerNeeds& needs, QuestContextProvider& quests,
                                      QuestItemsHooks& hooks);

    // The quantity is not used: the count is taken anew.
    void OnInventoryChanged(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override;
    void OnStorageChange(StorageEntity& entry) override;
    // Whatever the item, every blueprint entry is refreshed with the counts of all its conditions.
    void OnItemRemoved(const Zelk::Storekeeper::ItemId& item) override;

private:
    void RefreshCondition(const Zelk::Storekeeper::ItemId& item);
};

} // namespace Ecs::Quests
