/*
 * Decides whether the player may have one more piece of an id and which source would pay for it.
 * Check walks through its tests and returns the first failing reason, and CanUpgrade runs the same
 * tests on the id an entry upgrades to. GetSource repeats only the payment part, in the order
 * trade item, ingredients, store. Both read the catalogue through Find, which throws for an
 * unknown id.
 */
#include "world/building/placement/BuildingResourcesChecker.h"

#include "character/Character.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "services/analytics/statistics/IStatistics.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/ui/BuildingAmountController.h"

#include <string>

namespace Ecs::Building {

namespace {

::Trade::TradeItemId TradeItemOf(const BuildingId& id) { return ::Trade::TradeItemId(id.Value()); }

} // namespace

EBuildingFailingReason BuildingResourcesChecker::CanUpgrade(const BuildingId& id) {
    const BuildingItemEntry& entry = _database.Find(id);
    if (entry.Upgrade.IsNone()) return EBuildingFailingReason::FailedDueNotCheckedYet;
    return Check(entry.Upgrade);
}

EBuildingFailingReason BuildingResourcesChecker::Check(const BuildingId& id) {
    // Cheats return before the catalogue lookup, so the level, quest, limit and payment are not
    // looked at. GetSource ignores cheats and can still answer Failed for the same id.
    if (_building.isCheatsEnabled()) return EBuildingFailingReason::Success;
    const BuildingItemEntry& entry = _database.Find(id);
    UmpireEntity* player = _umpire.playerEntity();
    // The null and presence tests must precede the level read. With RequiredLevel 5, level 4 fails
    // and level 5 passes; a missing player or character also counts as a level failure.
    if (player == nullptr || !player->hasCharacter() || !player->character().Reference ||
        player->character().Reference->Level < entry.RequiredLevel)
        return EBuildingFailingReason::FailedDuePlayerLevel;
    if (!entry.RequiredQuest.Value().empty() &&
        !(_statistics.GetEntry("Quest.Complete." + entry.RequiredQuest.Value()).Count > 0))
        return EBuildingFailingReason::FailedDueQuest;
    if (!_amount.CanCreate(id)) return EBuildingFailingReason::FailedDueLimit;
    // One of the three ways to pay is enough.
    if (!_trade.Has(TradeItemOf(id)) && !HasIngredients(entry) && !IsAffordable(entry))
        return EBuildingFailingReason::FailedDueTheResources;
    return EBuildingFailingReason::Success;
}

EBuildingSource BuildingResourcesChecker::GetSource(const BuildingId& id) {
    const BuildingItemEntry& entry = _database.Find(id);
    if (_trade.Count(TradeItemOf(id)) >= 1) return EBuildingSource::Inventory;
    if (HasIngredients(entry)) return EBuildingSource::Resources;
    if (IsAffordable(entry)) return EBuildingSource::Paid;
    return EBuildingSource::Failed;
}

bool BuildingResourcesChecker::HasIngredients(const BuildingItemEntry& entry) {
    // An entry without ingredients passes at once, so GetSource reports Resources for it unless a
    // trade item is held.
    for (const ::Blueprints::Ingredient& ingredient : entry.GetIngredients())
        if (_inventory.Count(ingredient.Item) < ingredient.Quantity) return false;
    return true;
}

bool BuildingResourcesChecker::IsAffordable(const BuildingItemEntry& entry) {
    return !entry.Product.Value().empty() && _store.IsAffordable(entry.Product);
}

} // namespace Ecs::Building
