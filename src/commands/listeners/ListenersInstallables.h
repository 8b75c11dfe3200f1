#pragma once

// The command listeners, tool services and action openers, as the gameplay scene binds them. The
// composition includes this file into its registry.

#include "commands/listeners/ActionOpeners.h"
#include "commands/listeners/CommandListeners.h"
#include "commands/listeners/Tools.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("AttackWithMagazineListener", Ecs::Handlers::AttackWithMagazineListener);
VARNHOLT_INSTALLABLE("UnlockListener", Ecs::Handlers::UnlockListener);
VARNHOLT_INSTALLABLE("UnlockToolsIdProvider", Ecs::Handlers::UnlockToolsIdProvider);
VARNHOLT_INSTALLABLE("ToolFinder", Ecs::Handlers::ToolFinder);
VARNHOLT_INSTALLABLE("UnlockWithoutToolListener", Ecs::Handlers::UnlockWithoutToolListener);
VARNHOLT_INSTALLABLE("StructureAnimationListener", Ecs::Handlers::StructureAnimationListener);
VARNHOLT_INSTALLABLE("ChangeColorPlayerGoToExitButtonStateListener",
                     Ecs::Handlers::ChangeColorPlayerGoToExitButtonStateListener);
VARNHOLT_INSTALLABLE("GameActionOpener", Ecs::Handlers::GameActionOpener);
VARNHOLT_INSTALLABLE("NpcActionProvider", Ecs::Handlers::NpcActionProvider);
