/*
 * Pairs nine action systems with string names, each the class name without its namespace. The
 * names are plain strings, so renaming a class leaves its string unchanged. The shared base
 * AStructureActionsFactory has no entry of its own; the concrete factories built on it do.
 */
#pragma once

// The action factories' bindable classes. The composition includes this file into its registry.

#include "commands/actions/ActionFactorySystems.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("ActionIconFactorySystem", Ecs::Structures::ActionIconFactorySystem);
VARNHOLT_INSTALLABLE("ActionsFactorySystem", Ecs::Structures::ActionsFactorySystem);
VARNHOLT_INSTALLABLE("DoorActionsFactorySystem", Ecs::Structures::DoorActionsFactorySystem);
VARNHOLT_INSTALLABLE("GameActionsFactorySystem", Ecs::Structures::GameActionsFactorySystem);
VARNHOLT_INSTALLABLE("PassageFactorySystem", Ecs::Structures::PassageFactorySystem);
VARNHOLT_INSTALLABLE("ResetActionSystem", Ecs::Structures::ResetActionSystem);
VARNHOLT_INSTALLABLE("StairsActionsFactorySystem", Ecs::Structures::StairsActionsFactorySystem);
VARNHOLT_INSTALLABLE("StashActionFactorySystem", Ecs::Structures::StashActionFactorySystem);
VARNHOLT_INSTALLABLE("StationActionFactorySystem", Ecs::Structures::StationActionFactorySystem);
