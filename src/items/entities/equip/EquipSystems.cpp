/*
 * Puts newly carried items on and calls for the can-upgrade refresh when containers or item owners
 * change. Two systems collect containers marked Changed, the third collects items that gain or
 * lose an Owner; Filter then narrows the batch and React handles what is left. Equipping marks
 * containers as changed in turn, so the systems here can be triggered by their own work and must
 * settle rather than loop.
 */
#include "items/entities/equip/EquipSystems.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "items/entities/cells/EntityCells.h"

#include <memory>

namespace Storekeeper {

AutoEquipSystem::AutoEquipSystem(const AutoEquipSystemNeeds& needs, StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool AutoEquipSystem::Filter(StorekeeperEntity* entity) {
    return !entity->isEmpty() && entity->isPlayerProperty() && entity->hasContainerType() &&
           entity->containerType().InInventory();
}

void AutoEquipSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) {
        if (!container->hasCells() || !container->cells().Array) continue;
        // Held, so the walk keeps its array whatever equipping does to the component.
        const std::shared_ptr<std::vector<Zelk::Storekeeper::CellPtr>> cells = container->cells().Array;
        for (const Zelk::Storekeeper::CellPtr& cell : *cells) {
            if (cell->IsEmpty()) continue;
            ItemsEntity* item = Ecs::Storekeeper::Cells::ItemOf(*cell);
            if (item == nullptr || item->isAutoEquipProcessed()) continue;
            // Equip marks the containers it touched as changed, which can bring this one back in a
            // later batch; the flag set here keeps the item from being tried again. For the same
            // reason an item the player takes off later stays in the pocket.
            item->isAutoEquipProcessed(true);
            if (_equip.IsEquippableAndEmpty(*item)) _equip.Equip(*item);
        }
    }
}

} // namespace Storekeeper

namespace Ecs::Storekeeper {

UpdateCanUpgradeEquippedSystem::UpdateCanUpgradeEquippedSystem(const UpdateCanUpgradeEquippedSystemNeeds& needs,
                                                               StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool UpdateCanUpgradeEquippedSystem::Filter(StorekeeperEntity* entity) {
    // A container that lost its Changed mark since it was collected is passed over.
    return entity->isChanged() && entity->hasContainerType() &&
           (entity->containerType().InInventory() || entity->containerType().InEquipment());
}

// The batch is ignored because SetCanUpgrade takes no container: three changed containers still
// cost one call.
void UpdateCanUpgradeEquippedSystem::React(std::vector<StorekeeperEntity*>& /*entities*/) { _helper.SetCanUpgrade(); }

OwnerChangedUpdateCanUpgradeEquippedSystem::OwnerChangedUpdateCanUpgradeEquippedSystem(
    const OwnerChangedUpdateCanUpgradeEquippedSystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::Owner(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

bool OwnerChangedUpdateCanUpgradeEquippedSystem::Filter(ItemsEntity* entity) {
    return entity->hasItemType() && (entity->itemType().Value == Zelk::Storekeeper::EItemType::Cloth ||
                                     entity->itemType().Value == Zelk::Storekeeper::EItemType::Weapon);
}

void OwnerChangedUpdateCanUpgradeEquippedSystem::React(std::vector<ItemsEntity*>& /*entities*/) {
    _helper.SetCanUpgrade();
}

} // namespace Ecs::Storekeeper
