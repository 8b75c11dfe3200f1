/*
 * Finds container entities by owner or by kind and does the shared work on them, from linking and
 * clearing to saving. Owner look-ups walk the owner index, while look-ups by kind alone walk the
 * group of entities that have a container kind. The weapon look-ups go through GetContainer, so a
 * missing container throws there instead of giving null. Contents are reached through
 * ContainerCells::Visible, except where UpdateBrokenCells also goes over the pool. Where a
 * component's shared list or cells are changed in place, a Replace call with that same list
 * follows, so that the change is noticed.
 */
#include "items/entities/containers/StorekeeperContextExtension.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/entities/containers/CellEntityModel.h"
#include "items/entities/containers/ContainerCells.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Ecs::Storekeeper {

namespace {

bool IsOneOf(const StorekeeperEntity& container, std::span<const EContainerType> types) {
    return container.hasContainerType() && container.containerType().AnyOf(types);
}

} // namespace

StorekeeperEntity* StorekeeperContextExtension::FindContainer(StorekeeperContext& context, InstanceId owner,
                                                              EContainerType type) {
    for (StorekeeperEntity* container : GetEntitiesWithOwner(context, owner)) {
        // An entity found by owner may lack a container kind, so the flag is tested before the
        // component is read.
        if (container->hasContainerType() && container->containerType().Value == type) return container;
    }
    return nullptr;
}

StorekeeperEntity& StorekeeperContextExtension::GetContainer(StorekeeperContext& context, InstanceId owner,
                                                             EContainerType type) {
    if (StorekeeperEntity* container = FindContainer(context, owner, type)) return *container;
    throw Platform::Exception("Container \"" + ToString(type) + "\" for owner \"" + owner.ToString() +
                              "\" was not found!");
}

StorekeeperEntity* StorekeeperContextExtension::FindContainerByType(StorekeeperContext& context, EContainerType type) {
    // Membership of this group guarantees a container kind, so containerType() is read without a
    // check.
    for (StorekeeperEntity* container : context.GetGroup(StorekeeperMatcher::ContainerType())) {
        if (container->containerType().Value == type) return container;
    }
    return nullptr;
}

std::vector<StorekeeperEntity*>
StorekeeperContextExtension::FindContainersByTypes(StorekeeperContext& context, std::span<const EContainerType> types) {
    std::vector<StorekeeperEntity*> found;
    for (StorekeeperEntity* container : context.GetGroup(StorekeeperMatcher::ContainerType())) {
        if (IsOneOf(*container, types)) found.push_back(container);
    }
    return found;
}

// The spawned list passes to the returned Scope, so a caller must keep that Scope in a variable
// for as long as it reads the list. The entities in it are borrowed from the context. No match
// gives an empty list.
StorekeeperPooledList::Scope StorekeeperContextExtension::FindContainers(StorekeeperContext& context, InstanceId owner,
                                                                         std::span<const EContainerType> types) {
    StorekeeperPooledList& list = StorekeeperPooledList::Spawn();
    for (StorekeeperEntity* container : GetEntitiesWithOwner(context, owner)) {
        if (IsOneOf(*container, types)) list.List().push_back(container);
    }
    return StorekeeperPooledList::Scope(list);
}

std::pair<StorekeeperEntity*, StorekeeperEntity*>
StorekeeperContextExtension::GetPlayerContainers(StorekeeperContext& context, InstanceId player, EContainerType aName,
                                                 EContainerType bName) {
    return {FindContainer(context, player, aName), FindContainer(context, player, bName)};
}

std::pair<StorekeeperEntity*, StorekeeperEntity*>
StorekeeperContextExtension::GetPlayerInventory(StorekeeperContext& context, InstanceId player) {
    return GetPlayerContainers(context, player, EContainerType::Pockets, EContainerType::Backpack);
}

StorekeeperEntity* StorekeeperContextExtension::FindEnlargeableContainerWithOwner(StorekeeperContext& context,
                                                                                  InstanceId owner) {
    for (StorekeeperEntity* container : GetEntitiesWithOwner(context, owner)) {
        if (container->hasCellSettings()) return container;
    }
    return nullptr;
}

EContainerType StorekeeperContextExtension::GetContainerType(Shared::EWeaponType weaponType) {
    switch (weaponType) {
    case Shared::EWeaponType::Melee:
        return EContainerType::MeleeWeapon;
    case Shared::EWeaponType::Ranged:
        return EContainerType::RangedWeapon;
    case Shared::EWeaponType::Fists:
        return EContainerType::Fists;
    default:
        throw Platform::Exception("[StorekeeperContextExtension] self is out of range: " + ToString(weaponType),
                                  "self");
    }
}

Zelk::Storekeeper::ItemInstanceId StorekeeperContextExtension::GetWeaponItem(StorekeeperContext& context,
                                                                             const GameEntity& agent,
                                                                             Shared::EWeaponType weaponType) {
    switch (weaponType) {
    case Shared::EWeaponType::Melee:
    case Shared::EWeaponType::Ranged: {
        const StorekeeperEntity& container = GetContainer(context, agent.id().Value, GetContainerType(weaponType));
        const auto cells = Zelk::Storekeeper::ContainerCells::Visible(container);
        // A container shown at size 0 has no cells, and front() on an empty range is undefined, so
        // this case throws first. A cell that exists but holds nothing is no error.
        if (cells.empty()) {
            throw Platform::Exception("[StorekeeperContextExtension] " + container.ToString() + " has no weapon cell");
        }
        return cells.front()->Item();
    }
    case Shared::EWeaponType::Fists:
        // Fists can have several cells, and the first one stands for the weapon here. GetFistsCell
        // does the range check, so an empty container throws on this path as well.
        return GetFistsCell(context, agent, 0).Item();
    default:
        throw Platform::Exception("Unknown type:[" + ToString(weaponType) + "]", "type");
    }
}

Zelk::Storekeeper::ICell& StorekeeperContextExtension::GetFistsCell(StorekeeperContext& context,
                                                                    const GameEntity& agent, std::int32_t index) {
    const StorekeeperEntity& container = GetContainer(context, agent.id().Value, EContainerType::Fists);
    const auto cells = Zelk::Storekeeper::ContainerCells::Visible(container);
    // The sign is tested before the cast, because -1 as std::size_t would become a huge number.
    // With 2 visible cells, indexes 0 and 1 pass and 2 throws.
    if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) {
        throw Platform::Exception("[StorekeeperContextExtension] " + container.ToString() + " has no cell " +
                                  std::to_string(index));
    }
    return *cells[static_cast<std::size_t>(index)];
}

// The name is built from the container's kind, so the kind must be set before linking. The same
// container is returned, so calls can be chained.
StorekeeperEntity& StorekeeperContextExtension::LinkTo(StorekeeperEntity& container, InstanceId owner) {
    container.AddName(owner.ToString() + "." + ToString(container.containerType().Value));
    container.AddOwner(owner);
    return container;
}

void StorekeeperContextExtension::SetChanged(StorekeeperContext& context, Zelk::Storekeeper::ContainerId container) {
    if (StorekeeperEntity* entity = GetEntityWithContainer(context, container)) entity->isChanged(true);
}

void StorekeeperContextExtension::Clear(StorekeeperEntity& container) {
    for (const Zelk::Storekeeper::CellPtr& cell : Zelk::Storekeeper::ContainerCells::Visible(container)) {
        // Taking the full quantity empties the cell in one call: a stack of 20 gets Remove(20).
        // Cells of the pool that are not visible are not touched.
        if (!cell->IsEmpty()) cell->Remove(cell->Quantity());
    }
}

// Three states are handled: no component yet, a component whose list is null, and a live list that
// the listener is appended to. Listeners are held as raw pointers, so the list does not keep them
// alive. There is no check for duplicates: a listener subscribed twice stands in the list twice.
void StorekeeperContextExtension::Subscribe(StorekeeperEntity& container, IContainerChangedListener* listener) {
    if (!container.hasContainerChangedSubscribers()) {
        container.AddContainerChangedSubscribers(
            std::make_shared<std::vector<IContainerChangedListener*>>(1, listener));
    } else if (!container.containerChangedSubscribers().Listeners) {
        container.ReplaceContainerChangedSubscribers(
            std::make_shared<std::vector<IContainerChangedListener*>>(1, listener));
    } else {
        container.containerChangedSubscribers().Listeners->push_back(listener);
    }
    // Replaced with the same list, so the component's watchers see the change.
    container.ReplaceContainerChangedSubscribers(container.containerChangedSubscribers().Listeners);
}

void StorekeeperContextExtension::UpdateBrokenCells(StorekeeperEntity& container, const ItemsEntity& item) {
    // Everything that is dereferenced below is checked before the first cell is touched, so a
    // throw here leaves the existing marks as they were.
    if (!container.hasCellsPool() || !container.cellsPool().Array || !item.hasBrokenCells() ||
        !item.brokenCells().List) {
        throw Platform::Exception("[StorekeeperContextExtension] Broken cells need a container with a cells pool "
                                  "and an item with broken cells");
    }
    // The whole pool is reset first, hidden cells included, so marks left by an earlier item do
    // not come back into view when the container grows. Say cells 0 to 3 of 6 are visible and the
    // list holds 1 and 5: cell 1 ends up broken, while cell 5 is hidden and stays unmarked.
    for (const Zelk::Storekeeper::CellPtr& cell : *container.cellsPool().Array) cell->IsBroken(false);
    const auto& broken = *item.brokenCells().List;
    for (const Zelk::Storekeeper::CellPtr& cell : Zelk::Storekeeper::ContainerCells::Visible(container)) {
        cell->IsBroken(std::find(broken.begin(), broken.end(), cell->Index()) != broken.end());
    }
    // The flags were changed inside the cells, which leaves both arrays the same, so each
    // component is replaced with its own array to announce the change.
    container.ReplaceCells(container.cells().Array);
    container.ReplaceCellsPool(container.cellsPool().Array);
    container.isChanged(true);
}

void StorekeeperContextExtension::RemoveCellWithAdvertise(ICellSettingsEntity& entity,
                                                          Ui::Organizers::EContainerCellType cellType,
                                                          std::int32_t count) {
    const auto& list = entity.cellSettings().List;
    if (list) {
        // Each pass takes one cell and searches again from the start, since erase invalidates the
        // iterator. With entries of this kind holding 2 and 3 and a count of 3, the first goes to
        // 1, then to 0 and is erased, and the second drops to 2. A count above what is left takes
        // what there is, and the remaining passes find nothing.
        for (std::int32_t i = 0; i < count; ++i) {
            auto found = std::find_if(list->begin(), list->end(),
                                      [cellType](const ContainerCell& cell) { return cell.Type == cellType; });
            if (found == list->end()) continue;
            found->Quantity -= 1;
            if (found->Quantity <= 0) list->erase(found);
        }
    }
    // This runs for a null list or a count of 0 too, so the component is replaced even when
    // nothing was taken.
    entity.ReplaceCellSettings(list);
}

namespace {

// The item entity of a stored stack; saves are made of entity cells only.
const ItemsEntity& HeldItem(const Zelk::Storekeeper::ICell& cell) {
    // A cell of another class and an entity cell without an entity both end as a null item, so one
    // check covers the two cases.
    const auto* entityCell = dynamic_cast<const Zelk::Storekeeper::CellEntityModel*>(&cell);
    const ItemsEntity* item = entityCell != nullptr ? entityCell->Entity() : nullptr;
    if (item == nullptr) {
        throw Platform::Exception("[StorekeeperContextExtension] Cell " + cell.Id().ToString() +
                                  " holds no item entity to save");
    }
    return *item;
}

} // namespace

Saves::ContainerSave StorekeeperContextExtension::CreateSave(const StorekeeperEntity& container) {
    Saves::ContainerSave save;
    if (container.hasAdvertiseWatched()) save.AdvertiseWatched = container.advertiseWatched().Amount;
    FillSave(container, save.Items);
    // The count includes empty cells, so it can exceed the number of entries: 10 visible cells
    // with 3 stacks save 3 items and a CellsCount of 10.
    save.CellsCount = static_cast<std::int32_t>(Zelk::Storekeeper::ContainerCells::Visible(container).size());
    if (container.hasCellSettings() && container.cellSettings().List) save.ItemCells = container.cellSettings().List;
    return save;
}

void StorekeeperContextExtension::FillSave(const StorekeeperEntity& container,
                                           std::vector<Saves::ItemSaveEntry>& list) {
    const EContainerType type = container.containerType().Value;
    for (const Zelk::Storekeeper::CellPtr& cell : Zelk::Storekeeper::ContainerCells::Visible(container)) {
        if (cell->IsEmpty()) continue;
        // The cell's index goes into the entry, so gaps are kept: stacks in cells 0 and 4 are
        // saved with 0 and 4. HeldItem may throw midway, and entries appended before that stay in
        // the list.
        list.push_back(Saves::ItemSaveEntry::Create(cell->Index(), type, HeldItem(*cell)));
    }
}

} // namespace Ecs::Storekeeper
