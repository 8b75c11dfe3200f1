/*
 * Stocks containers and pairs shelves with them through three reactive systems. The first gives a
 * new container preset items once Build() has raised _isFirstRun, going from the container to its
 * owner's name and from there to a preset row. The second starts at the structure and puts its
 * content list into the container it already links to. The third goes from a shelf-type container
 * to its owner's behaviour and stores the pair in the shelf database, which Find reads later. Each
 * skips an entity whose links are not there instead of failing.
 */
#include "world/structures/containers/ContainerContent.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/IStackManipulators.h"
#include "services/logging/D.h"
#include "world/structures/plan/PresetProviders.h"

#include <string>

namespace Ecs::Structures {

void ShelfFillerDatabase::Add(Zelk::Storekeeper::ContainerId container, Platform::Engine::Ref<IShelfBehaviour> shelf) {
    _shelves.Set(container, std::move(shelf));
}

IShelfBehaviour* ShelfFillerDatabase::Find(Zelk::Storekeeper::ContainerId container) const {
    const auto* shelf = _shelves.Find(container);
    // Null has two sources here: no entry for the container, or an entry whose reference no longer
    // yields a shelf.
    return shelf != nullptr ? shelf->Get() : nullptr;
}

namespace {

// The first empty cell of the pool, or of the visible cells without one; nullptr when full.
Zelk::Storekeeper::ICell* FirstEmptyCell(StorekeeperEntity& container) {
    // The pool wins whenever the component is present: a pool with a null array gives nullptr and
    // does not fall back to the visible cells.
    const auto& array = container.hasCellsPool() ? container.cellsPool().Array
                                                 : (container.hasCells() ? container.cells().Array : nullptr);
    if (!array) return nullptr;
    for (const auto& cell : *array) {
        if (cell && cell->IsEmpty()) return cell.get();
    }
    return nullptr;
}

} // namespace

FillBuildingContainerFirstRunSystem::FillBuildingContainerFirstRunSystem(
    const FillBuildingContainerFirstRunSystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Container())), Keeps(needs) {}

bool FillBuildingContainerFirstRunSystem::Filter(StorekeeperEntity* entity) {
    // The flag is tested first, so containers that come through before Build() are turned away.
    // The owner is required because React reads its id unchecked.
    return _isFirstRun && entity->hasContainer() && entity->hasOwner();
}

void FillBuildingContainerFirstRunSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        // An owner id need not belong to a structure, and the presets are looked up by name, so a
        // container without a named structure behind it stays empty.
        StructureEntity* owner = GetEntityWithId(_structures, container->owner().Id);
        if (owner == nullptr || !owner->hasName()) continue;
        const std::string& name = owner->name().Value;
        // A container that ran out of cells for its row is still offered the base's ingredients. Both
        // are the location's first stocking, nobody's goods yet, so a full container ends it there.
        if (!FillFromContainerPreset(*container, name)) (void)FillFromBuildingPreset(*container, name);
    }
}

bool FillBuildingContainerFirstRunSystem::Place(StorekeeperEntity& container, const Zelk::Storekeeper::ItemId& id,
                                                std::int32_t count) {
    // The cell is sought before the item is created, so a full container leaves no item entity
    // behind without a cell. Each call takes a fresh empty cell and never tops up a stack, so two
    // rows of the same item use two cells.
    Zelk::Storekeeper::ICell* cell = FirstEmptyCell(container);
    if (cell == nullptr) return false;
    ItemsEntity& item = _items.Create(id);
    cell->Set(item.itemInstanceId().Value, count);
    return true;
}

// False means either no row for this owner or no cell left, and both send React on to the building
// preset. A row that exists but places nothing still returns true, so it suppresses that fallback.
bool FillBuildingContainerFirstRunSystem::FillFromContainerPreset(StorekeeperEntity& container,
                                                                  const std::string& owner) {
    const auto* preset = _containers.GetLocationContainerPreset();
    const auto* row = preset != nullptr ? preset->GetContainer(owner) : nullptr;
    if (row == nullptr) return false;
    for (const auto& item : row->Items) {
        const std::int32_t count = item.GetRandomCount(_random);
        // A roll of zero or less uses no cell: rolls of 3, 0 and 5 fill two cells, with 3 and 5.
        // With only one cell free, the 3 is placed and the 5 ends the loop with false.
        if (count <= 0) continue;
        if (!Place(container, item.Id, count)) return false;
    }
    return true;
}

bool FillBuildingContainerFirstRunSystem::FillFromBuildingPreset(StorekeeperEntity& container,
                                                                 const std::string& owner) {
    const auto preset = _buildings.FindBuildingPreset();
    if (!preset || !preset->Buildings) return false;
    // The entry comes back by value, so a missing one shows as an empty name, not as a null
    // pointer.
    const BuildingIngredients entry = preset->FindIngredients(owner);
    if (entry.Name.empty()) return false;
    for (const auto& ingredient : entry.Ingredients) {
        // Stops at the first ingredient without a cell; those already placed stay.
        if (!Place(container, ingredient.Item, ingredient.Quantity)) return false;
    }
    return true;
}

ContentFillerSystem::ContentFillerSystem(const ContentFillerSystemNeeds& needs, StructureContext& structures)
    : AReactiveSystem(structures.CreateCollector(StructureMatcher::Content())), Keeps(needs) {}

bool ContentFillerSystem::Filter(StructureEntity* entity) { return entity->hasContent(); }

void ContentFillerSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* structure : entities) {
        // Without its container yet there is nowhere to put the content.
        if (!structure->hasContainer()) continue;
        const Zelk::Storekeeper::ContainerId id = structure->container().Id;
        if (const auto& list = structure->content().List) {
            // Handed-out content is a gift, not a trade: what does not fit is left out, but said, as
            // it is content the structure's container was made too small for.
            for (const auto& ingredient : *list) {
                // Unlike the preset filling, a failed put does not end the loop: later ingredients
                // are still tried, and each failure gets its own warning.
                if (_stacks.Put(id, ingredient.Item, ingredient.Quantity)) continue;
                D::Warning("[ContentFillerSystem]", "No room in the container of \"" +
                                                        (structure->hasName() ? structure->name().Value : "") +
                                                        "\" for " + std::to_string(ingredient.Quantity) + " of \"" +
                                                        ingredient.Item.Value() + "\"");
            }
        }
        // Raised after the puts and regardless of their outcome, even when the content has no
        // list.
        if (StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, id)) container->isChanged(true);
    }
}

RegisterShelfFillerSystem::RegisterShelfFillerSystem(const RegisterShelfFillerSystemNeeds& needs,
                                                     StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::ContainerType())), Keeps(needs) {}

bool RegisterShelfFillerSystem::Filter(StorekeeperEntity* entity) {
    return entity->hasContainerType() && entity->containerType().Value == Storekeeper::EContainerType::Shelf;
}

void RegisterShelfFillerSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        // The collector watches the container type alone, so the owner and the container id have
        // to be checked before they are read.
        if (!container->hasOwner() || !container->hasContainer()) continue;
        StructureEntity* owner = GetEntityWithId(_structures, container->owner().Id);
        if (owner == nullptr || !owner->hasBehaviour()) continue;
        // The cast is the real test for a shelf: a behaviour of another kind gives an empty
        // reference and nothing is registered.
        auto shelf = owner->behaviour().Component.As<IShelfBehaviour>();
        if (shelf) _shelves.Add(container->container().Id, std::move(shelf));
    }
}

} // namespace Ecs::Structures
