/*
 * Raises item counts in the player's inventory to a wanted total, either for one item or for all
 * the ingredients of a building.
 */
#include "progression/tutorial/runner/TutorialInventoryFiller.h"

#include "items/entities/inventory/PlayerInventories.h"
#include "services/logging/D.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"

namespace Ecs::Duderos::Tutorial {

void TutorialInventoryFiller::FillToTargetCount(const Zelk::Storekeeper::ItemId& item, std::int32_t targetCount) {
    const std::int32_t count = _inventory.Count(item);
    if (count >= targetCount) return;
    // Holding 3 of a wanted 5 adds 2. Whatever does not fit is logged and not tried again here.
    const Ecs::Storekeeper::AddResult result = _inventory.Add(item, targetCount - count);
    if (!result.Fits())
        D::Warning("[TutorialInventoryFiller]", "no room for", result.Left, item.Value(), "of the", targetCount,
                   "asked");
}

void TutorialInventoryFiller::FillToBuilding(const Ecs::Building::BuildingId& building) {
    // Quantities are totals to hold, not amounts to add, so a repeated call adds nothing while the
    // items are still there.
    for (const ::Blueprints::Ingredient& ingredient : _buildings.Find(building).Ingredients)
        FillToTargetCount(ingredient.Item, ingredient.Quantity);
}

} // namespace Ecs::Duderos::Tutorial
