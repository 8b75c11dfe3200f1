#pragma once

// The stations' bindable classes: the stations table, the station factory and slots, the craft
// queue's timing and the upgrade flow.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/craft/BoostStationBlueprint.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/databases/FreeBoostDatabase.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/factory/StationFactorySystems.h"
#include "world/stations/queue/ClockCraftSystem.h"
#include "world/stations/queue/StationNotifications.h"
#include "world/stations/queue/StationQueueSystems.h"
#include "world/stations/upgrade/BuildStationBlockers.h"
#include "world/stations/upgrade/StationUpgradeSystems.h"

VARNHOLT_INSTALLABLE("StationsDatabaseAsset", Stations::StationsDatabaseAsset);
VARNHOLT_INSTALLABLE("StationsDatabase", Stations::StationsDatabase);
VARNHOLT_INSTALLABLE("StationQueueChangedSystem", Stations::StationQueueChangedSystem);
VARNHOLT_INSTALLABLE("ReplaceBlueprintQueueSystem", Stations::ReplaceBlueprintQueueSystem);
VARNHOLT_INSTALLABLE("ClockCraftSystem", Stations::ClockCraftSystem);
VARNHOLT_INSTALLABLE("StationFactorySystem", Stations::StationFactorySystem);
VARNHOLT_INSTALLABLE("StationQueueCapacitySystem", Stations::StationQueueCapacitySystem);
VARNHOLT_INSTALLABLE("UpdateStationLockedSlotsSystem", Stations::UpdateStationLockedSlotsSystem);
VARNHOLT_INSTALLABLE("StationUpdateAfterChangeSlotsSystem", Stations::StationUpdateAfterChangeSlotsSystem);
VARNHOLT_INSTALLABLE("StationEffectCraftSystem", Stations::StationEffectCraftSystem);
VARNHOLT_INSTALLABLE("StationUpgradeBlueprintQueueChangedSystem", Stations::StationUpgradeBlueprintQueueChangedSystem);
VARNHOLT_INSTALLABLE("StationUpgradeCompleteSystem", Stations::StationUpgradeCompleteSystem);
VARNHOLT_INSTALLABLE("UpgradeRepairClockRemovedSystem", Stations::UpgradeRepairClockRemovedSystem);
VARNHOLT_INSTALLABLE("StationUpgradeStatisticsSystem", Stations::StationUpgradeStatisticsSystem);
VARNHOLT_INSTALLABLE("OnStationLevelChangedStructureSystem", Stations::OnStationLevelChangedStructureSystem);
VARNHOLT_INSTALLABLE("UpgradeEventSystem", Stations::UpgradeEventSystem);
VARNHOLT_INSTALLABLE("QuestBuildStationBlocker", Stations::QuestBuildStationBlocker);
VARNHOLT_INSTALLABLE("BlueprintDatabase", Blueprints::BlueprintDatabase);
VARNHOLT_INSTALLABLE("BlueprintCraft", Blueprints::BlueprintCraft);
VARNHOLT_INSTALLABLE("StationCraft", Stations::StationCraft);
VARNHOLT_INSTALLABLE("LevelBuildStationBlocker", Stations::LevelBuildStationBlocker);
// Until boosts exist the offer is refused.
VARNHOLT_INSTALLABLE("BoostStationBlueprintProcessor", Stations::NoBoostStationBlueprint);
// Until drawings exist no blueprint needs one.
VARNHOLT_INSTALLABLE("DrawingsLearnProcessor", Blueprints::NoDrawingsLearnProcessor);
// The free crafts scripts grant, counted only: the crafts do not spend them yet.
VARNHOLT_INSTALLABLE("FreeBoostDatabase", Stations::FreeBoostDatabase);
// The phone notices of a finished craft and a finished upgrade.
VARNHOLT_INSTALLABLE("StationLastCraftKeeper", Stations::StationLastCraftKeeper);
VARNHOLT_INSTALLABLE("StationCraftNotificationSystem", Stations::StationCraftNotificationSystem);
VARNHOLT_INSTALLABLE("StationUpdateNotificationSystem", Stations::StationUpdateNotificationSystem);
