// The upgrade processors: each brings one part of an older save up to date after an update.

#include "persistence/saves/upgrade/processors/BaseRecordUpgrades.h"
#include "persistence/saves/upgrade/processors/HoldingsUpgrades.h"
#include "persistence/saves/upgrade/processors/ProgressUpgrades.h"
#include "persistence/saves/upgrade/processors/WorldUpgrades.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Makes the processors known to the registry, each under a string equal to its class name. The
// place in this list is not the number a processor returns from Order: StartGameStatisticsUpdate
// stands first but returns 100000, while AddRaidQuestAfterUpdate stands further down and returns
// 11000.
void RegisterUpgradeProcessors(Composition::Registry& registry) {
    using namespace Ecs::Upgrade;
    registry.Add<StartGameStatisticsUpdate>("StartGameStatisticsUpdate");
    registry.Add<FixNpcWhereaboutsUpdate>("FixNpcWhereaboutsUpdate");
    registry.Add<FixEllieToCafeWhereaboutsUpdate>("FixEllieToCafeWhereaboutsUpdate");
    registry.Add<FixDogWhereaboutsUpdate>("FixDogWhereaboutsUpdate");
    registry.Add<FixQuestsUpdate>("FixQuestsUpdate");
    registry.Add<FixQuests156Update>("FixQuests156Update");
    // Together with FixTutorialUpdate and FixLocationsUpdate this makes up the 1.1.0 change of
    // location ids. Each of the three covers a different place where the ids are kept: NPC
    // whereabouts, tutorial names and map records. All three return 100100 from Order, so leaving
    // one out would leave old ids in its part of the save.
    registry.Add<FixNpcWhereaboutsLocationUpdate>("FixNpcWhereaboutsLocationUpdate");
    registry.Add<FixLockedCellsAfterUpdate>("FixLockedCellsAfterUpdate");
    registry.Add<ResetChestVipCellsUpdate>("ResetChestVipCellsUpdate");
    registry.Add<ResetOffersAfterUpdate>("ResetOffersAfterUpdate");
    registry.Add<AddRaidQuestAfterUpdate>("AddRaidQuestAfterUpdate");
    registry.Add<SendDogBackpackAfterUpdate>("SendDogBackpackAfterUpdate");
    registry.Add<FixTutorialUpdate>("FixTutorialUpdate");
    registry.Add<FixLocationsUpdate>("FixLocationsUpdate");
    registry.Add<FixTutorialQuestsAfterUpdate>("FixTutorialQuestsAfterUpdate");
    registry.Add<DropDroneUpdate>("DropDroneUpdate");
    registry.Add<ReturnDraftsAfterUpdate>("ReturnDraftsAfterUpdate");
    registry.Add<FistsUpdate>("FistsUpdate");
    registry.Add<FixStartQuestUpdate>("FixStartQuestUpdate");
    registry.Add<BinarySaveInventoryUpdate>("BinarySaveInventoryUpdate");
    registry.Add<CorrectChestCountUpdate>("CorrectChestCountUpdate");
}

} // namespace Registries
