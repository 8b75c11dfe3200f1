/*
 * Spends one use of an item and then starts what the item gives. The use costs a point of
 * durability where the item has one, otherwise a unit of its stack through TakeUnit. The item's
 * row is read only after that, which works because a spent item is flagged destroyed and not
 * removed on the spot.
 */
#include "items/entities/consumables/ConsumableUseProvider.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/durability/WearServices.h"
#include "services/analytics/statistics/IStatistics.h"

#include <optional>

namespace Ecs::Storekeeper {

bool ConsumableUseProvider::IsUsable(const ItemsEntity& item) {
    return item.hasItemType() && item.itemType().Value == Zelk::Storekeeper::EItemType::Consumable;
}

void ConsumableUseProvider::OnUse(InstanceId character, ItemsEntity& item) {
    if (item.isDestroyed()) return;
    if (item.hasDurability() && item.durability().Value < ItemsContextExtension::BrokenThreshold) return;
    // Copied before the item is spent, so the change mark below does not depend on what spending
    // does to the item.
    std::optional<Zelk::Storekeeper::ContainerId> container;
    if (item.hasContainerId()) container = item.containerId().Id;

    // Whether it wore out is for the break step, which watches the durability itself.
    if (item.hasDurability())
        // Whether it wore out is the break step's (above).
        (void)ItemsContextExtension::DamageItem(item, 1);
    else
        TakeUnit(item);

    // The entity is still whole this frame, flagged or not.
    const auto& row = *item.consumable().Item;
    if (!row.Parameters->empty()) _parameters.Evaluate(character, static_cast<float>(row.Duration), *row.Parameters);
    if (!row.Effects.empty()) _effects.Evaluate(character, row.Effects);
    _statistics.IncrementValue("Item.Use." + item.itemId().Id.Value(), 1);
    if (container) StorekeeperContextExtension::SetChanged(_storekeeper, *container);
    _analytics.Send(character, item);
}

void ConsumableUseProvider::TakeUnit(ItemsEntity& item) {
    Zelk::Storekeeper::CellPtr cell;
    // A stack of 3 goes on to Remove and keeps 2. A stack of 1 must not: an entity cell unbinds
    // its item at 0, and the cleaner would then find no cell to empty.
    if (!item.hasCellId() || !_cells.TryGet(item.cellId().Id, cell) || cell->Quantity() <= 1) {
        item.isDestroyed(true);
        return;
    }
    cell->Remove(1);
}

} // namespace Ecs::Storekeeper
