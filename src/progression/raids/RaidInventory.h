#pragma once

// What the player carries out of a raid location: the items first seen in the location's own
// containers, and how many of each are gone from them when asked.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/Hash.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace Ecs::Raids {

// What RaidInventoryController keeps.
struct RaidInventoryControllerNeeds {
    ItemsContext& _items;
    StorekeeperContext& _storekeeper;
};

// Records the starting amount of every item in the location's containers (never in the player's
// own: pockets, backpack, weapons, belt, spine, cloth, fists, virtual, ammunition, compound).
class RaidInventoryController final : public Platform::Di::IDisposable,
                                      private Platform::Di::Keeps<RaidInventoryControllerNeeds> {
public:
    using Loot =
        std::unordered_map<::Zelk::Storekeeper::ItemId, std::int32_t, Platform::Hash<::Zelk::Storekeeper::ItemId>>;

    using Injection = Platform::Di::Interfaces<RaidInventoryController, Platform::Di::IDisposable>;

    using Keeps::Keeps;

    // The item's quantity joins its id's starting amount when its container is one of the location's.
    void TryAdd(ItemsEntity& item);
    // Each recorded id's amount less what is still in the recorded containers: what was taken. The
    // subtraction is made on the record itself, so the record is spent by the call.
    const Loot& GetCollectedLoot();
    void Dispose() override;

    static bool IsPlayersOwn(::Ecs::Storekeeper::EContainerType type);

private:
    Loot _startInventory;
    std::unordered_set<std::int32_t> _containers;
};

// What RaidInventoryChangeSystem keeps.
struct RaidInventoryChangeSystemNeeds {
    RaidInventoryController& _controller;
};

// Every item that gets its id in the location is offered to the controller.
class RaidInventoryChangeSystem final : public ::Ecs::AReactiveSystem<ItemsEntity>,
                                        private Platform::Di::Keeps<RaidInventoryChangeSystemNeeds> {
public:
    RaidInventoryChangeSystem(const RaidInventoryChangeSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override {
        return entity->hasItemId() && entity->hasContainerId() && !entity->isDestroyed();
    }
    void React(std::vector<ItemsEntity*>& entities) override;
};

} // namespace Ecs::Raids
