#pragma once

#include "combat/keys/EWeaponType.h"
#include "core/ids/InstanceId.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Storekeeper/IContainerChangedListener.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/containers/StorekeeperPooledList.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ICell.h"
#include "persistence/saves/keys/ContainerSave.h"
#include "persistence/saves/keys/EContainerCellType.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace Ecs::Storekeeper {

class ICellSettingsEntity;

// How the game finds and handles container entities. An owner (a creature or a structure) has at
// most one container of each kind.
struct StorekeeperContextExtension {
    // --- Look-ups ---

    // The owner's container of that kind; null when there is none.
    static StorekeeperEntity* FindContainer(StorekeeperContext& context, InstanceId owner, EContainerType type);
    // As FindContainer, but a missing container throws.
    static StorekeeperEntity& GetContainer(StorekeeperContext& context, InstanceId owner, EContainerType type);
    // The first container of the kind whatever its owner, in the order containers got their kind.
    static StorekeeperEntity* FindContainerByType(StorekeeperContext& context, EContainerType type);
    static std::vector<StorekeeperEntity*> FindContainersByTypes(StorekeeperContext& context,
                                                                 std::span<const EContainerType> types);
    // A pooled list of the owner's containers of those kinds, given back when the scope ends.
    static StorekeeperPooledList::Scope FindContainers(StorekeeperContext& context, InstanceId owner,
                                                       std::span<const EContainerType> types);
    static StorekeeperPooledList::Scope FindContainers(StorekeeperContext& context, InstanceId owner,
                                                       std::initializer_list<EContainerType> types) {
        return FindContainers(context, owner, std::span<const EContainerType>(types.begin(), types.size()));
    }
    // The player's containers of the two kinds; a missing one is null.
    static std::pair<StorekeeperEntity*, StorekeeperEntity*>
    GetPlayerContainers(StorekeeperContext& context, InstanceId player, EContainerType aName, EContainerType bName);
    // Pockets and Backpack.
    static std::pair<StorekeeperEntity*, StorekeeperEntity*> GetPlayerInventory(StorekeeperContext& context,
                                                                                InstanceId player);
    // The first of the owner's containers that still has cells to unlock.
    static StorekeeperEntity* FindEnlargeableContainerWithOwner(StorekeeperContext& context, InstanceId owner);
    // Borrow and give back a list from the shared pool.
    static StorekeeperPooledList& Spawn() { return StorekeeperPooledList::Spawn(); }
    static void Despawn(StorekeeperPooledList& list) { list.Dispose(); }

    // --- Weapons (the agent is a creature's Game entity) ---

    // Melee, Ranged and Fists have a container kind; any other type throws.
    static EContainerType GetContainerType(Shared::EWeaponType weaponType);
    // The item in cell 0 of that weapon's container; None when the cell is empty.
    static Zelk::Storekeeper::ItemInstanceId GetWeaponItem(StorekeeperContext& context, const GameEntity& agent,
                                                           Shared::EWeaponType weaponType);
    // Throws when the agent has no Fists container or no such cell.
    static Zelk::Storekeeper::ICell& GetFistsCell(StorekeeperContext& context, const GameEntity& agent,
                                                  std::int32_t index);

    // --- Handling ---

    // Names the container "<owner>.<kind>" ("#7.Backpack") and makes the owner its Owner. Both are
    // additions, so a container is linked once.
    static StorekeeperEntity& LinkTo(StorekeeperEntity& container, InstanceId owner);
    // Sets the Changed flag of the container entity with that id; an id without one does nothing.
    static void SetChanged(StorekeeperContext& context, Zelk::Storekeeper::ContainerId container);
    // Every visible stack leaves its cell; the items are not destroyed.
    static void Clear(StorekeeperEntity& container);
    static void Subscribe(StorekeeperEntity& container, IContainerChangedListener* listener);
    // Marks the backpack's broken cells from the worn item's list; both must have their lists.
    static void UpdateBrokenCells(StorekeeperEntity& container, const ItemsEntity& item);
    // Takes count cells of the kind off the entity's cell settings, first entries first.
    static void RemoveCellWithAdvertise(ICellSettingsEntity& entity, Ui::Organizers::EContainerCellType cellType,
                                        std::int32_t count);

    // --- Saves ---

    // The cells must be entity cells.
    static Saves::ContainerSave CreateSave(const StorekeeperEntity& container);
    // Appends one entry per visible stack, in index order.
    static void FillSave(const StorekeeperEntity& container, std::vector<Saves::ItemSaveEntry>& list);
};

} // namespace Ecs::Storekeeper
