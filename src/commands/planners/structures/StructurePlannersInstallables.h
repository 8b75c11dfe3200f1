/*
 * Ties eighteen planner types to the string names they are installed under, one macro line for
 * each. Every string equals the class name without its namespace, and RegisterStructurePlanners
 * lists the same pairs in the same order, so a planner added, renamed or removed here has a
 * counterpart there. The listener headers are included because PickUpPlanners.h only declares
 * UnlockListener and GatheringListener forward.
 */
#pragma once

// The planners of work on structures, as the gameplay scene binds them. The composition includes
// this file into its registry.

#include "commands/listeners/CommandListeners.h"
#include "commands/planners/structures/PickUpPlanners.h"
#include "commands/planners/structures/StationPlanners.h"
#include "commands/planners/structures/TurretPlanner.h"
#include "commands/planners/structures/UnlockPlanners.h"
#include "commands/states/pickup/GatheringListener.h"
#include "composition/catalog/Installable.h"

// Stands ahead of OpenDialogPlanner, which accepts Quest as well.
VARNHOLT_INSTALLABLE("IncidentInProgressHumanPlanner", Ecs::Handlers::IncidentInProgressHumanPlanner);
VARNHOLT_INSTALLABLE("UnlockAndOpenStationPlanner", Ecs::Handlers::UnlockAndOpenStationPlanner);
VARNHOLT_INSTALLABLE("PickUpWithoutWeaponPlanner", Ecs::Handlers::PickUpWithoutWeaponPlanner);
VARNHOLT_INSTALLABLE("PickUpWithWeaponPlanner", Ecs::Handlers::PickUpWithWeaponPlanner);
VARNHOLT_INSTALLABLE("PickUpFromShelfPlanner", Ecs::Handlers::PickUpFromShelfPlanner);
VARNHOLT_INSTALLABLE("UnlockPlanner", Ecs::Handlers::UnlockPlanner);
VARNHOLT_INSTALLABLE("PickUpFromEnemyPlanner", Ecs::Handlers::PickUpFromEnemyPlanner);
VARNHOLT_INSTALLABLE("OpenStationPlanner", Ecs::Handlers::OpenStationPlanner);
VARNHOLT_INSTALLABLE("OpenStashPlanner", Ecs::Handlers::OpenStashPlanner);
VARNHOLT_INSTALLABLE("OpenPetPlanner", Ecs::Handlers::OpenPetPlanner);
VARNHOLT_INSTALLABLE("OpenDoorPlanner", Ecs::Handlers::OpenDoorPlanner);
VARNHOLT_INSTALLABLE("OpenDialogPlanner", Ecs::Handlers::OpenDialogPlanner);
VARNHOLT_INSTALLABLE("LootboxPickupPlanner", Ecs::Handlers::LootboxPickupPlanner);
VARNHOLT_INSTALLABLE("UnlockWithToolPlanner", Ecs::Handlers::UnlockWithToolPlanner);
VARNHOLT_INSTALLABLE("UnlockWithoutToolPlanner", Ecs::Handlers::UnlockWithoutToolPlanner);
// Its Needs ask for the listener from UnlockListener, while GatherOneResourceWithToolPlanner asks
// for GatheringListener; both arrive through the same interface, IAnimationStateListener.
VARNHOLT_INSTALLABLE("GatherResourcesWithToolPlanner", Ecs::Handlers::GatherResourcesWithToolPlanner);
VARNHOLT_INSTALLABLE("ActivateTurretPlanner", Ecs::Handlers::ActivateTurretPlanner);
VARNHOLT_INSTALLABLE("GatherOneResourceWithToolPlanner", Ecs::Handlers::GatherOneResourceWithToolPlanner);
