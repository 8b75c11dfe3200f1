/*
 * Takes back the starting outfit and one machete in a single pass at Enter, after which Execute
 * succeeds at once. What to remove is read from the starting inventory, so editing its Cloth entry
 * also changes what this step takes. The containers are gathered once and serve both the clothes
 * pass and the machete pass.
 */
#include "progression/tutorial/chapters/city/CityRemoveStartingItemsStep.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/IStackManipulators.h"

#include <vector>

namespace Ecs::Tutorial::City {

namespace {

Zelk::Storekeeper::CellSpan CellsOf(const StorekeeperEntity& container) {
    if (!container.hasCells() || !container.cells().Array) return {};
    return *container.cells().Array;
}

} // namespace

void CityRemoveStartingItemsStep::Enter() {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return;
    // The scope gives the pooled list back however the removal ends.
    const Storekeeper::StorekeeperPooledList::Scope containers =
        Storekeeper::StorekeeperContextExtension::FindContainers(
            _storekeeper, player->id().Value, std::span<const Storekeeper::EContainerType>(_containers));

    std::vector<Databases::ContainerIngredientsEntry> startingSet;
    if (!_startingInventory.TryGet(StartingSet, startingSet)) return;
    // Points into startingSet, so that vector must stay unmodified until the loop over the
    // ingredients is done.
    const Databases::ContainerIngredientsEntry* cloth = nullptr;
    for (const Databases::ContainerIngredientsEntry& entry : startingSet) {
        if (entry.Container == Storekeeper::EContainerType::Cloth) {
            cloth = &entry;
            break;
        }
    }
    if (cloth == nullptr) return;

    for (const Blueprints::Ingredient& ingredient : cloth->Ingredients) {
        if (ingredient.Item == _jeansId) continue;
        // Goes through all the containers found, since a garment may be worn or stowed; the
        // ingredient's amount is not consulted.
        for (const StorekeeperEntity* container : containers.List())
            _manipulator.RemoveAll(CellsOf(*container), ingredient.Item);
    }
    // The break limits the loss to one: with a machete in two containers, the one listed first
    // loses it and the other keeps its own.
    for (const StorekeeperEntity* container : containers.List()) {
        const Zelk::Storekeeper::CellSpan cells = CellsOf(*container);
        if (_manipulator.Contains(cells, _weaponId)) {
            _manipulator.Remove(cells, _weaponId, 1);
            break;
        }
    }
}

} // namespace Ecs::Tutorial::City
