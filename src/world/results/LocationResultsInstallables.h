#pragma once

// The location result lines, their provider, the rank calculator, the leave-button blockers and the
// spotting system, as the gameplay, raid and regular-location scenes bind them. The composition
// includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "world/results/EnemyResults.h"
#include "world/results/LocationRankCalculator.h"
#include "world/results/LocationResultBlockers.h"
#include "world/results/LocationResultProvider.h"
#include "world/results/LocationResults.h"

VARNHOLT_INSTALLABLE("LocationRankCalculator", Saves::Location::LocationRankCalculator);
VARNHOLT_INSTALLABLE("GoToMapButtonBlocker", Saves::GoToMapButtonBlocker);
VARNHOLT_INSTALLABLE("StayButtonBlocker", Saves::StayButtonBlocker);
VARNHOLT_INSTALLABLE("RaidButtonBlocker", Saves::RaidButtonBlocker);
VARNHOLT_INSTALLABLE("LocationResultProvider", Saves::LocationResultProvider);
VARNHOLT_INSTALLABLE("EnemyKillsResult", Saves::EnemyKillsResult);
VARNHOLT_INSTALLABLE("StealthResult", Saves::StealthResult);
VARNHOLT_INSTALLABLE("RaidEnemyKillsResult", Saves::RaidEnemyKillsResult);
VARNHOLT_INSTALLABLE("HostKilledResult", Saves::HostKilledResult);
VARNHOLT_INSTALLABLE("NestDestroyedResult", Saves::NestDestroyedResult);
VARNHOLT_INSTALLABLE("EnemyKilledCountResult", Saves::EnemyKilledCountResult);
VARNHOLT_INSTALLABLE("LootFoundResult", Saves::LootFoundResult);
VARNHOLT_INSTALLABLE("LocationExplorerResult", Saves::LocationExplorerResult);
VARNHOLT_INSTALLABLE("ForceValueResult", Saves::ForceValueResult);
VARNHOLT_INSTALLABLE("DoorsOpenedResult", Saves::DoorsOpenedResult);
VARNHOLT_INSTALLABLE("ChestsOpenedResult", Saves::ChestsOpenedResult);
VARNHOLT_INSTALLABLE("IncidentQuestProgressResult", Saves::IncidentQuestProgressResult);
VARNHOLT_INSTALLABLE("EnemyFoundPlayerSystem", Saves::EnemyFoundPlayerSystem);
