#pragma once

// Whether the player may have one more piece of an id and how it would be paid: building cheats,
// the player's level, the quest the piece waits for, the base's limit, then the trade item, the
// ingredients or the store.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "world/building/placement/IBuildingResourcesChecker.h"

namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace Trade {
class IInventory;
class IStore;
} // namespace Trade
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Building {

class BuildingItemEntry;
class BuildingsDatabaseAsset;
namespace Ui {
class IBuildingAmountController;
}

struct BuildingResourcesCheckerNeeds {
    ::Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
    ::Trade::IInventory& _trade;
    const BuildingsDatabaseAsset& _database;
    UmpireContext& _umpire;
    BuildingContext& _building;
    ::Trade::IStore& _store;
    Ui::IBuildingAmountController& _amount;
    ::Zelk::Statistics::IStatistics& _statistics;
};

class BuildingResourcesChecker final : public IBuildingResourcesChecker,
                                       private Platform::Di::Keeps<BuildingResourcesCheckerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBuildingResourcesChecker>;

    static constexpr const char* QuestCompleteKey = "Quest.Complete.{0}";

    explicit BuildingResourcesChecker(const BuildingResourcesCheckerNeeds& needs) : Keeps(needs) {}

    // The upgrade's verdict; FailedDueNotCheckedYet for an entry without an upgrade.
    EBuildingFailingReason CanUpgrade(const BuildingId& id) override;
    // The first failing test: cheats pass all; level, quest, limit, then the resources.
    EBuildingFailingReason Check(const BuildingId& id) override;
    // Inventory when a trade item of the id is held, Resources when every ingredient is, Paid when
    // the product is affordable, else Failed.
    EBuildingSource GetSource(const BuildingId& id) override;

private:
    bool HasIngredients(const BuildingItemEntry& entry);
    bool IsAffordable(const BuildingItemEntry& entry);
};

} // namespace Ecs::Building
