#pragma once

// The bindable classes of the structures' location-loaded and interface parts: the player's
// trigger polling, the exit finder over the route finding's least stand-in, the default exit
// strategy and the go-to-map button. The composition includes this file into its registry.

#include "composition/catalog/Installable.h"
#include "world/structures/signals/location/ExitCommands.h"
#include "world/structures/signals/location/LocationPathfinder.h"
#include "world/structures/signals/location/OptimalExitFinder.h"
#include "world/structures/signals/location/PlayerUpdateTriggerEnteredSystem.h"

VARNHOLT_INSTALLABLE("PlayerUpdateTriggerEnteredSystem", Ecs::Structures::PlayerUpdateTriggerEnteredSystem);
VARNHOLT_INSTALLABLE("LocationPathfinder", Ecs::Structures::LocationPathfinder);
VARNHOLT_INSTALLABLE("OptimalExitFinder", Ecs::Structures::OptimalExitFinder);
VARNHOLT_INSTALLABLE("DefaultShowExitCommand", Ecs::Structures::DefaultShowExitCommand);
VARNHOLT_INSTALLABLE("OnChangeCanExitSystem", Ecs::Structures::OnChangeCanExitSystem);
