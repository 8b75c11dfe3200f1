#pragma once

// Items entities with the components every item has, made and destroyed the way the library asks
// its item factory to, for tests of the item layer until the game's own item factory exists.

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/storekeeper/IdGenerators.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Support::Items {

// What FakeItemEntities keeps.
struct FakeItemEntitiesNeeds {
    ItemsContext& _items;
};

class FakeItemEntities final : public Zelk::Storekeeper::IItemsFactory,
                               private Platform::Di::Keeps<FakeItemEntitiesNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IItemsFactory>;

    using Keeps::Keeps;

    // The stack size a kind's items get; 10 when not set.
    void StackSize(const std::string& kind, std::int32_t size) { _stackSizes[kind] = size; }

    // A new item of the kind with its instance id, kind, stack size and a quantity of 1.
    ItemsEntity& Make(const Zelk::Storekeeper::ItemId& kind) {
        const Zelk::Storekeeper::ItemInstanceId instance = _ids.Next(kind);
        ItemsEntity* entity = _items.CreateEntity();
        entity->AddItemInstanceId(instance.Id, instance.Target);
        entity->AddItemId(kind);
        entity->AddQuantity(1);
        const auto size = _stackSizes.find(kind.Value());
        entity->AddStackSize(size != _stackSizes.end() ? size->second : 10);
        return *entity;
    }

    Zelk::Storekeeper::ItemInstanceId Create(const Zelk::Storekeeper::ItemId& id) override {
        ++creates;
        return Make(id).itemInstanceId().Value;
    }
    // Ends the entity at once, as the Items clean-up does at the end of the frame.
    void Destroy(const Zelk::Storekeeper::ItemInstanceId& instance) override {
        ++destroys;
        if (ItemsEntity* entity = GetEntityWithItemInstanceId(_items, instance)) entity->Destroy();
    }

    int creates = 0;
    int destroys = 0;

private:
    Zelk::Storekeeper::ItemInstanceIdGenerator _ids;
    std::unordered_map<std::string, std::int32_t> _stackSizes;
};

} // namespace Support::Items
