/*
 * Decides whether the player may destroy an item, as two independent rules that answer true when
 * they have no objection. The default rule looks at the item's own flags and kind. The pet bag
 * rule also searches the player's containers and the pet, and leaves any other item to the other
 * rules.
 */
#include "items/entities/destruction/ItemDestructableChecks.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"

namespace Ecs::Storekeeper {

bool DefaultItemDestructableCheck::IsDestructable(const ItemsEntity& item) {
    if (!item.isEnabled() || item.isUnbreakable() || item.hasOwner()) return false;
    // An item without an ItemId can't be looked up in the unbreakable list, so it passes.
    return !item.hasItemId() || !ItemsContextExtension::HasInUnbreakableItems(_items, item.itemId().Id);
}

bool PetBagDestructableCheck::IsPetBag(const ItemsEntity& item) {
    return item.hasCloth() && item.cloth().Item && item.cloth().Item->TypeId == Shared::ECloth::PetBag;
}

bool PetBagDestructableCheck::IsDestructable(const ItemsEntity& item) {
    if (!IsPetBag(item)) return true;
    if (item.hasOwner()) return false;
    return HasAnotherInInventory(item) || PetWearsOne();
}

bool PetBagDestructableCheck::HasAnotherInInventory(const ItemsEntity& item) {
    const GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return false;
    // The scope is kept in a local, because the pooled list goes back when it ends and the loop
    // still reads it.
    const auto containers = StorekeeperContextExtension::FindContainers(
        _storekeeper, player->id().Value, {EContainerType::Pockets, EContainerType::Backpack});
    const bool inCell = item.hasCellId();
    for (StorekeeperEntity* container : containers.List()) {
        for (const Zelk::Storekeeper::CellPtr& cell : Zelk::Storekeeper::ContainerCells::Visible(*container)) {
            // The item's own cell must not count as another bag, or a single bag would vouch for
            // itself. The pointer comparison below covers an item that has no cell id.
            if (!cell || cell->IsEmpty() || (inCell && cell->Id() == item.cellId().Id)) continue;
            const ItemsEntity* other = GetEntityWithItemInstanceId(_items, cell->Item());
            if (other != nullptr && other != &item && IsPetBag(*other)) return true;
        }
    }
    return false;
}

// Reads the first visible cell of the pet's Spine container. A missing pet, id, container or cell
// gives false, which keeps the bag.
bool PetBagDestructableCheck::PetWearsOne() {
    const GameEntity* pet = Games::GameContextExtensions::FindPet(_game);
    if (pet == nullptr || !pet->hasId()) return false;
    const StorekeeperEntity* spine =
        StorekeeperContextExtension::FindContainer(_storekeeper, pet->id().Value, EContainerType::Spine);
    if (spine == nullptr) return false;
    const auto cells = Zelk::Storekeeper::ContainerCells::Visible(*spine);
    return !cells.empty() && cells.front() && !cells.front()->IsEmpty();
}

} // namespace Ecs::Storekeeper
