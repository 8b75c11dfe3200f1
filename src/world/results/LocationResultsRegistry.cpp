// The location result lines, their provider, the rank calculator, the leave-button blockers and the
// spotting system, as the gameplay, raid and regular-location scenes bind them. The composition

#include "platform/di/catalog/Registration.h"
#include "world/results/EnemyResults.h"
#include "world/results/LocationRankCalculator.h"
#include "world/results/LocationResultBlockers.h"
#include "world/results/LocationResultProvider.h"
#include "world/results/LocationResults.h"

namespace Registries {

// Ties each class to the string key the scenes bind it by. The compiler checks the class in the
// angle brackets but not the spelling of the key, so a mistyped key still builds. The pairs are
// the same as the VARNHOLT_INSTALLABLE lines in LocationResultsInstallables.h, and a key changed
// in one list leaves the two disagreeing.
void RegisterLocationResults(Composition::Registry& registry) {
    registry.Add<Saves::Location::LocationRankCalculator>("LocationRankCalculator");
    registry.Add<Saves::GoToMapButtonBlocker>("GoToMapButtonBlocker");
    registry.Add<Saves::StayButtonBlocker>("StayButtonBlocker");
    registry.Add<Saves::RaidButtonBlocker>("RaidButtonBlocker");
    registry.Add<Saves::LocationResultProvider>("LocationResultProvider");
    registry.Add<Saves::EnemyKillsResult>("EnemyKillsResult");
    registry.Add<Saves::StealthResult>("StealthResult");
    registry.Add<Saves::RaidEnemyKillsResult>("RaidEnemyKillsResult");
    registry.Add<Saves::HostKilledResult>("HostKilledResult");
    registry.Add<Saves::NestDestroyedResult>("NestDestroyedResult");
    registry.Add<Saves::EnemyKilledCountResult>("EnemyKilledCountResult");
    // Its Injection names two interfaces, the result line and the loot counter, so this one entry
    // covers both.
    registry.Add<Saves::LootFoundResult>("LootFoundResult");
    registry.Add<Saves::LocationExplorerResult>("LocationExplorerResult");
    registry.Add<Saves::ForceValueResult>("ForceValueResult");
    registry.Add<Saves::DoorsOpenedResult>("DoorsOpenedResult");
    // Besides being a result line it listens to the splash state, which is how it learns which
    // chests were open on arrival.
    registry.Add<Saves::ChestsOpenedResult>("ChestsOpenedResult");
    registry.Add<Saves::IncidentQuestProgressResult>("IncidentQuestProgressResult");
    registry.Add<Saves::EnemyFoundPlayerSystem>("EnemyFoundPlayerSystem");
}

} // namespace Registries
