#pragma once

#include "core/ids/InstanceId.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ecs::Storekeeper {

// Makes an item for an owner straight into one kind of its containers.
class ICreateItemCommand {
public:
    virtual ~ICreateItemCommand() = default;
    virtual bool IsAccept(InstanceId owner, EContainerType type) const = 0;
    virtual ::Zelk::Storekeeper::ItemInstanceId Create(const ::Zelk::Storekeeper::ItemId& id, InstanceId owner,
                                                       EContainerType type) = 0;
};

// What ItemCreateProvider keeps.
struct ItemCreateProviderNeeds {
    std::vector<ICreateItemCommand*> _commands;
};

// The first command that accepts makes the item; with none, nothing is made.
class ItemCreateProvider final : private Platform::Di::Keeps<ItemCreateProviderNeeds> {
public:
    explicit ItemCreateProvider(const ItemCreateProviderNeeds& needs) : Keeps(needs) {}

    // ItemInstanceId::None when no command accepts.
    ::Zelk::Storekeeper::ItemInstanceId Create(const ::Zelk::Storekeeper::ItemId& id, InstanceId owner,
                                               EContainerType type);
};

// What VirtualItemCreateCommand keeps.
struct VirtualItemCreateCommandNeeds {
    GameContext& _game;
    ::Zelk::Storekeeper::IItemsFactory& _factory;
    StorekeeperContext& _storekeeper;
};

// Items that exist only to be used at once (a cure bought for the player) go into the owner's
// virtual container; with no owner, into the scene's own virtual container.
class VirtualItemCreateCommand final : public ICreateItemCommand,
                                       private Platform::Di::Keeps<VirtualItemCreateCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICreateItemCommand>;

    using Keeps::Keeps;

    bool IsAccept(InstanceId owner, EContainerType type) const override;
    // The item goes into the first empty cell; with none it lies in no cell and is returned all the
    // same. A missing virtual container throws before anything is made.
    ::Zelk::Storekeeper::ItemInstanceId Create(const ::Zelk::Storekeeper::ItemId& id, InstanceId owner,
                                               EContainerType type) override;
};

} // namespace Ecs::Storekeeper
