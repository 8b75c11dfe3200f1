#pragma once

// The reactive systems that keep containers and what depends on them current: the change pulse
// and its listeners, the Empty flag, requested resizes, the player's extra stack size, equipment
// listeners, the inventory weight and the motorcycle's saved storage.

#include "ecs/ContextProviders.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/containers/ContainerListeners.h"
#include "items/entities/containers/ContainerRefreshSignalHandler.h"
#include "items/entities/containers/ResizeContainerProcessor.h"
#include "persistence/saves/keys/ItemSaveEntry.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Storekeeper {

using ReactiveInterfaces = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

// Tells the creation listeners about a container once it has its owner.
class ContainerCreatedSystem final : public Ecs::AReactiveSystem<StorekeeperEntity> {
public:
    ContainerCreatedSystem(StorekeeperContext& storekeeper, std::vector<IOnContainerCreatedListener*> listeners);

protected:
    bool Filter(StorekeeperEntity*) override { return true; }
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    std::vector<IOnContainerCreatedListener*> _listeners;
};

// Passes every changed container to the refresh listeners; it asks nothing at run time, so it sees
// a container also after its Changed flag was cleared.
class OnContainerRefreshSystem final : public Ecs::AReactiveSystem<StorekeeperEntity> {
public:
    OnContainerRefreshSystem(StorekeeperContext& storekeeper,
                             Zelk::Storekeeper::ContainerRefreshSignalHandler& handler);

protected:
    bool Filter(StorekeeperEntity*) override { return true; }
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    Zelk::Storekeeper::ContainerRefreshSignalHandler& _handler;
};

// Tells a changed container's own subscribers, then clears the pulse. The list may change while
// it is told: a removed subscriber is not called again, an added one waits for the next change.
class ContainerRefreshSystem final : public Ecs::AReactiveSystem<StorekeeperEntity> {
public:
    explicit ContainerRefreshSystem(StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override { return entity->isChanged(); }
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    std::vector<IContainerChangedListener*> _listeners;
};

// Empty = every visible cell is empty.
class SetContainerIsEmptySystem final : public Ecs::AReactiveSystem<StorekeeperEntity> {
public:
    explicit SetContainerIsEmptySystem(StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override { return entity->hasCells(); }
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// Applies a requested size to a dynamic container; a request on any other container stays.
class ResizeContainerSystem final : public Ecs::AReactiveSystem<StorekeeperEntity> {
public:
    ResizeContainerSystem(StorekeeperContext& storekeeper, Zelk::Storekeeper::IResizeContainerProcessor& resize);

protected:
    bool Filter(StorekeeperEntity* entity) override { return entity->hasResize() && entity->isDynamic(); }
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    Zelk::Storekeeper::IResizeContainerProcessor& _resize;
};

// A new stackable resource or consumable starts with the player's extra stack size.
class SetAdditionalStackSizeSystem final : public Ecs::AReactiveSystem<ItemsEntity> {
public:
    SetAdditionalStackSizeSystem(ItemsContext& items, UmpireContext& umpire);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    UmpireContext& _umpire;
};

// A change of the player's extra stack size reaches every stackable resource and consumable.
class ChangeAdditionalStackSizeSystem final : public Ecs::AReactiveSystem<UmpireEntity> {
public:
    ChangeAdditionalStackSizeSystem(UmpireContext& umpire, ItemsContext& items);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    Platform::Ecs::Group<ItemsEntity>& _stackables;
    std::vector<ItemsEntity*> _buffer;
};

// Tells the equipment listeners about items that changed while lying in a container.
class ItemChangedSystem final : public Ecs::AReactiveSystem<ItemsEntity> {
public:
    ItemChangedSystem(ItemsContext& items, std::vector<IEquipChangeListener*> listeners);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;

private:
    std::vector<IEquipChangeListener*> _listeners;
};

// How full the player's Pockets and Backpack are, in stacks; once per batch.
class PlayerInventoryChangedSystem final : public Ecs::AReactiveSystem<StorekeeperEntity> {
public:
    PlayerInventoryChangedSystem(StorekeeperContext& storekeeper, ItemsContext& items, UmpireContext& umpire);

    // A stack's share of its cell: quantity / (stack size + the cell's extra), a capacity below 1
    // counting as 1.
    static float StackShare(std::int32_t quantity, std::int32_t stackSize, std::int32_t additional);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    ItemsContext& _items;
    UmpireContext& _umpire;
    Platform::Ecs::Group<StorekeeperEntity>& _playerContainers;
};

// Mirrors the motorcycle's storage into the Shared motorcycle's saved inventory. It runs after the
// pulse is cleared, so it does not ask for Changed.
class UpdateMotorcycleSharedStorageSystem final : public Ecs::AReactiveSystem<StorekeeperEntity> {
public:
    UpdateMotorcycleSharedStorageSystem(StorekeeperContext& storekeeper, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    ::Shared::SharedContextProvider& _shared;
    std::vector<Saves::ItemSaveEntry> _entries;
};

} // namespace Ecs::Storekeeper
