/*
 * Lists the interaction planners as installables, pairing each class with a name equal to its
 * unqualified class name. The eighteen entries match, in name and order, those that
 * RegisterInteractionPlanners adds, so a planner that is added, renamed or dropped touches both
 * lists. The planner headers are included because every entry names its class.
 */
#pragma once

// The interaction planners, as the gameplay scene binds them. The composition includes this file
// into its registry.

#include "commands/planners/interaction/AnimationPlanners.h"
#include "commands/planners/interaction/CombatPlanners.h"
#include "commands/planners/interaction/ExitPlanners.h"
#include "commands/planners/interaction/MovementPlanners.h"
#include "composition/catalog/Installable.h"

// Class names are written out from Ecs because these lines stand outside any namespace.
VARNHOLT_INSTALLABLE("SwitchTargetPlanner", Ecs::Handlers::SwitchTargetPlanner);
VARNHOLT_INSTALLABLE("PursuePlanner", Ecs::Handlers::PursuePlanner);
VARNHOLT_INSTALLABLE("PlayLoopedAnimationPlanner", Ecs::Handlers::PlayLoopedAnimationPlanner);
VARNHOLT_INSTALLABLE("PlayLongAnimationPlanner", Ecs::Handlers::PlayLongAnimationPlanner);
// NpcGotoPlanner and GotoPlanner both serve Goto requests, but their Accepts tests exclude each
// other, so neither depends on standing before the other.
VARNHOLT_INSTALLABLE("NpcGotoPlanner", Ecs::Handlers::NpcGotoPlanner);
VARNHOLT_INSTALLABLE("GotoPlanner", Ecs::Handlers::GotoPlanner);
VARNHOLT_INSTALLABLE("PetMarkPlanner", Ecs::Handlers::PetMarkPlanner);
VARNHOLT_INSTALLABLE("WaitForUpdatePlanner", Ecs::Handlers::WaitForUpdatePlanner);
VARNHOLT_INSTALLABLE("WaveAndGoToExitPlanner", Ecs::Handlers::WaveAndGoToExitPlanner);
VARNHOLT_INSTALLABLE("GotoMapPlanner", Ecs::Handlers::GotoMapPlanner);
VARNHOLT_INSTALLABLE("GotoExitPlanner", Ecs::Handlers::GotoExitPlanner);
VARNHOLT_INSTALLABLE("FollowPlanner", Ecs::Handlers::FollowPlanner);
VARNHOLT_INSTALLABLE("EnterRoomPlanner", Ecs::Handlers::EnterRoomPlanner);
VARNHOLT_INSTALLABLE("CollectItemsAndGoToExitPlanner", Ecs::Handlers::CollectItemsAndGoToExitPlanner);
VARNHOLT_INSTALLABLE("BuildingModePlanner", Ecs::Handlers::BuildingModePlanner);
VARNHOLT_INSTALLABLE("AttackPlanner", Ecs::Handlers::AttackPlanner);
VARNHOLT_INSTALLABLE("ChangeWeaponPlanner", Ecs::Handlers::ChangeWeaponPlanner);
VARNHOLT_INSTALLABLE("WeaponReloadPlanner", Ecs::Handlers::WeaponReloadPlanner);
