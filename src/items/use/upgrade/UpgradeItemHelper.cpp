/*
 * Decides whether an owned item can move to the next level of its blueprint, and performs that
 * upgrade in the item's own cell. The check goes from item to blueprint to next level, and then
 * asks the crafting service about that level's entry. SetCanUpgrade runs the check over the
 * player's items and publishes one flag on the items context. Upgrade does not repeat the
 * affordability check; it tests just the cell, so callers ask CanUpgrade first.
 */
#include "items/use/upgrade/UpgradeItemHelper.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <vector>

namespace Ui::UpgradeItems {

using ::Blueprints::ECanProduce;

ECanProduce UpgradeItemHelper::CanUpgrade(const ::Blueprints::BlueprintEntry& entry) {
    return _craft.CanProduceEntry(entry, 1);
}

bool UpgradeItemHelper::CanUpgrade(const ItemsEntity& item) {
    if (!item.hasItemId()) return false;
    const ::Blueprints::BlueprintRef blueprint = _blueprints.Find(item.itemId().Id);
    if (blueprint == nullptr || !blueprint->IsUpgradable()) return false;
    const auto [next, index] = blueprint->FindNextItemLevel(item.itemId().Id);
    // An item already at its last level has no next entry and cannot be upgraded.
    if (next == nullptr) return false;
    const ECanProduce result = CanUpgrade(*next);
    // Lack of space counts as a yes here, while the overload taking an entry hands back the raw
    // result, so its callers still see that case.
    return result == ECanProduce::Success || result == ECanProduce::FailedDueTheSpace;
}

void UpgradeItemHelper::SetCanUpgrade() {
    GameEntity* player = _game.playerEntity();
    // Leaves the flag at its previous value, whereas a player without an id goes on and sets it to
    // false.
    if (player == nullptr) return;
    bool canUpgrade = false;
    if (player->hasId()) {
        // A copy: nothing here changes owners, but the set must not be walked while it could.
        const auto& owned = GetEntitiesWithOwner(_items, player->id().Value);
        for (ItemsEntity* item : owned) _owned.push_back(item);
        for (ItemsEntity* item : _owned) {
            if (item != nullptr && CanUpgrade(*item)) {
                canUpgrade = true;
                break;
            }
        }
        // Empties the vector but keeps its capacity for the next check, and leaves no entity
        // pointers behind in the member.
        _owned.clear();
    }
    // Set once the copy is let go: the flag's listeners may ask again.
    _items.isCanUpgradeEquipped(canUpgrade);
}

bool UpgradeItemHelper::CellAccepts(const ItemsEntity& item, const Zelk::Storekeeper::ItemId& result) const {
    if (!item.hasCellId() || !item.hasItemId()) return false;
    // Tested before the container is considered, so a result unknown to the item table is refused
    // even for a cell with no filter.
    if (!_itemTable.Has(result)) return false;
    if (!item.hasContainerId()) return true;
    const StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, item.containerId().Id);
    if (container == nullptr || !container->hasFilter() ||
        container->filter().Type == Ecs::Storekeeper::EStorekeeperFilter::None)
        return true;
    if (container->filter().Type == Ecs::Storekeeper::EStorekeeperFilter::Blocked) return false;
    // The old item may be missing from the table too, and both rows must exist before their types
    // are compared below.
    if (!_itemTable.Has(item.itemId().Id)) return false;
    return _itemTable.Get(item.itemId().Id).Type == _itemTable.Get(result).Type;
}

ItemsEntity* UpgradeItemHelper::Upgrade(const ::Blueprints::BlueprintEntry& entry, ItemsEntity& item) {
    const Zelk::Storekeeper::ItemId& result = entry.ResultItem();
    // The cell is cleared before the result goes in: a cell that would refuse the result must be
    // found now, or the old item would be lost.
    if (!CellAccepts(item, result)) {
        D::Error("[UpgradeItemHelper]", "The cell of " + (item.hasItemId() ? item.itemId().Id.Value() : std::string()) +
                                            " does not take " + result.Value() + ": the item is not upgraded");
        return nullptr;
    }
    // Taken by value while the old item still exists; after the cell is cleared, nothing below
    // reads the item again.
    const Zelk::Storekeeper::CellId cell = item.cellId().Id;
    _cells.ClearCell(cell);
    _craft.Consume(entry, 1);
    _cells.Put(cell, result, 1);
    // The new entity is found through the cell, as the old item's reference no longer stands for
    // what lies there. A null result is passed on to the caller, who cannot tell it from a refused
    // upgrade.
    ItemsEntity* upgraded = GetEntityWithCellId(_items, cell);
    if (upgraded != nullptr) upgraded->isAutoEquipProcessed(true);
    return upgraded;
}

} // namespace Ui::UpgradeItems
