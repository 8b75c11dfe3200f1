#pragma once

// The action selection, tap and highlight systems and the camera's drag handler, as the gameplay
// scene binds them. The composition includes this file into its registry
// (composition/InstallableClasses.h). The tap-to-walk handler and the bot-vision recorder are bound
// by no scene.

#include "commands/selection/ActionInteractionSystems.h"
#include "commands/selection/ActionVisionSystem.h"
#include "commands/selection/CameraSwipeHandler.h"
#include "commands/selection/HighlightIconUi.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("ActionIconInteractedActionsSystem", Ecs::Structures::ActionIconInteractedActionsSystem);
VARNHOLT_INSTALLABLE("ActionInteractedSystem", Ecs::Structures::ActionInteractedSystem);
VARNHOLT_INSTALLABLE("CameraSwipeHandler", Ecs::Handlers::CameraSwipeHandler);
VARNHOLT_INSTALLABLE("ActionVisionSystem", Ecs::Structures::ActionVisionSystem);
VARNHOLT_INSTALLABLE("GameActionInRadiusSystem", Ecs::Structures::GameActionInRadiusSystem);
VARNHOLT_INSTALLABLE("HighlightIconUiSystem", Ecs::Structures::HighlightIconUiSystem);
VARNHOLT_INSTALLABLE("HighlightIconUiListener", Ecs::Structures::HighlightIconUiListener);
