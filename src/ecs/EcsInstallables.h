#pragma once

// The contexts' bindable classes: the project context providers, the Shared context's clean-up
// and play time, and the Attack context's clean-up.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ecs/Attack/AttackCleanupSystem.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/PlayTimeUpdateSystem.h"
#include "ecs/Shared/SharedCleanSystem.h"

VARNHOLT_INSTALLABLE("SharedContextProvider", Shared::SharedContextProvider);
VARNHOLT_INSTALLABLE("StorageContextProvider", Shared::StorageContextProvider);
VARNHOLT_INSTALLABLE("SharedCleanSystem", Ecs::Shared::SharedCleanSystem);
VARNHOLT_INSTALLABLE("PlayTimeUpdateSystem", Ecs::Shared::PlayTimeUpdateSystem);
VARNHOLT_INSTALLABLE("AttackCleanupSystem", Ecs::Attack::AttackCleanupSystem);
