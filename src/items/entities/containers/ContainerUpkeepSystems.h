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

// What ContainerCreatedSystem keeps.
struct ContainerCreatedSystemNeeds {
    std::vector<IOnContainerCreatedListener*> _listeners;
};

// Tells the creation listeners about a container once it has its owner.
class ContainerCreatedSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                     private Platform::Di::Keeps<ContainerCreatedSystemNeeds> {
public:
    ContainerCreatedSystem(const ContainerCreatedSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity*) override { return true; }
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// What OnContainerRefreshSystem keeps.
struct OnContainerRefreshSystemNeeds {
    Zelk::Storekeeper::ContainerRefreshSignalHandler& _handler;
};

// Passes every changed container to the refresh listeners; it asks nothing at run time, so it sees
// a container also after its Changed flag was cleared.
class OnContainerRefreshSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                       private Platform::Di::Keeps<OnContainerRefreshSystemNeeds> {
public:
    OnContainerRefreshSystem(const OnContainerRefreshSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity*) override { return true; }
    void React(std::vector<StorekeeperEntity*>& entities) override;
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

// What ResizeContainerSystem keeps.
struct ResizeContainerSystemNeeds {
    Zelk::Storekeeper::IResizeContainerProcessor& _resize;
};

// Applies a requested size to a dynamic container; a request on any other container stays.
class ResizeContainerSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                    private Platform::Di::Keeps<ResizeContainerSystemNeeds> {
public:
    ResizeContainerSystem(const ResizeContainerSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override { return entity->hasResize() && entity->isDynamic(); }
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// What SetAdditionalStackSizeSystem keeps.
struct SetAdditionalStackSizeSystemNeeds {
    UmpireContext& _umpire;
};

// A new stackable resource or consumable starts with the player's extra stack size.
class SetAdditionalStackSizeSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                           private Platform::Di::Keeps<SetAdditionalStackSizeSystemNeeds> {
public:
    SetAdditionalStackSizeSystem(const SetAdditionalStackSizeSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

// What ChangeAdditionalStackSizeSystem keeps.
struct ChangeAdditionalStackSizeSystemNeeds {
    ItemsContext& _items;
};

// A change of the player's extra stack size reaches every stackable resource and consumable.
class ChangeAdditionalStackSizeSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                              private Platform::Di::Keeps<ChangeAdditionalStackSizeSystemNeeds> {
public:
    ChangeAdditionalStackSizeSystem(const ChangeAdditionalStackSizeSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    Platform::Ecs::Group<ItemsEntity>& _stackables;
    std::vector<ItemsEntity*> _buffer;
};

// What ItemChangedSystem keeps.
struct ItemChangedSystemNeeds {
    std::vector<IEquipChangeListener*> _listeners;
};

// Tells the equipment listeners about items that changed while lying in a container.
class ItemChangedSystem final : public Ecs::AReactiveSystem<ItemsEntity>,
                                private Platform::Di::Keeps<ItemChangedSystemNeeds> {
public:
    ItemChangedSystem(const ItemChangedSystemNeeds& needs, ItemsContext& items);

protected:
    bool Filter(ItemsEntity* entity) override;
    void React(std::vector<ItemsEntity*>& entities) override;
};

// What PlayerInventoryChangedSystem keeps.
struct PlayerInventoryChangedSystemNeeds {
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
    UmpireContext& _umpire;
};

// How full the player's Pockets and Backpack are, in stacks; once per batch.
class PlayerInventoryChangedSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                           private Platform::Di::Keeps<PlayerInventoryChangedSystemNeeds> {
public:
    explicit PlayerInventoryChangedSystem(const PlayerInventoryChangedSystemNeeds& needs);

    // A stack's share of its cell: quantity / (stack size + the cell's extra), a capacity below 1
    // counting as 1.
    static float StackShare(std::int32_t quantity, std::int32_t stackSize, std::int32_t additional);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    Platform::Ecs::Group<StorekeeperEntity>& _playerContainers;
};

// What UpdateMotorcycleSharedStorageSystem keeps.
struct UpdateMotorcycleSharedStorageSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// Mirrors the motorcycle's storage into the Shared motorcycle's saved inventory. It runs after the
// pulse is cleared, so it does not ask for Changed.
class UpdateMotorcycleSharedStorageSystem final
    : public Ecs::AReactiveSystem<StorekeeperEntity>,
      private Platform::Di::Keeps<UpdateMotorcycleSharedStorageSystemNeeds> {
public:
    UpdateMotorcycleSharedStorageSystem(const UpdateMotorcycleSharedStorageSystemNeeds& needs,
                                        StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    std::vector<Saves::ItemSaveEntry> _entries;
};

} // namespace Ecs::Storekeeper
