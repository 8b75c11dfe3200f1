#pragma once

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/builders/IItemEntityBuilder.h"
#include "items/storekeeper/IdGenerators.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ecs::Storekeeper {

// Creation for callers that go on filling the new entity (a loaded item gets its cell and saved
// state right after).
class IStorekeeperItemsFactory {
public:
    virtual ~IStorekeeperItemsFactory() = default;
    virtual ItemsEntity& Create(const ::Zelk::Storekeeper::ItemId& id) = 0;
};

namespace Detail {

// The two factory interfaces share Create's argument list but not its result; each is answered
// through a member of its own name.
class InstanceCreation : public ::Zelk::Storekeeper::IItemsFactory {
public:
    ::Zelk::Storekeeper::ItemInstanceId Create(const ::Zelk::Storekeeper::ItemId& id) final {
        return CreateInstance(id);
    }

private:
    virtual ::Zelk::Storekeeper::ItemInstanceId CreateInstance(const ::Zelk::Storekeeper::ItemId& id) = 0;
};

class EntityCreation : public IStorekeeperItemsFactory {
public:
    ItemsEntity& Create(const ::Zelk::Storekeeper::ItemId& id) final { return CreateEntity(id); }

private:
    virtual ItemsEntity& CreateEntity(const ::Zelk::Storekeeper::ItemId& id) = 0;
};

} // namespace Detail

// What ItemsContextFactory keeps.
struct ItemsContextFactoryNeeds {
    std::vector<IItemEntityBuilder*> _builders;
    const ::Zelk::Storekeeper::IItemsDatabase& _database;
    ::Zelk::Storekeeper::IItemInstanceIdGenerator& _idGenerator;
    ItemsContext& _items;
};

// The only maker of item entities: the common components from the item's row, then every builder
// that accepts the item, in registration order.
class ItemsContextFactory final : public Detail::InstanceCreation,
                                  public Detail::EntityCreation,
                                  private Platform::Di::Keeps<ItemsContextFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Zelk::Storekeeper::IItemsFactory, IStorekeeperItemsFactory>;

    explicit ItemsContextFactory(const ItemsContextFactoryNeeds& needs);

    // Throws for an instance id that no item has. An item in no cell is still ended.
    void Destroy(const ::Zelk::Storekeeper::ItemInstanceId& instance) override;

private:
    ::Zelk::Storekeeper::ItemInstanceId CreateInstance(const ::Zelk::Storekeeper::ItemId& id) override;
    // A failing row look-up or builder ends the half-built entity before the failure goes on, so
    // no index keeps an item nobody was given.
    ItemsEntity& CreateEntity(const ::Zelk::Storekeeper::ItemId& id) override;
};

} // namespace Ecs::Storekeeper
