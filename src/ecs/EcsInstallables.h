#pragma once

// The contexts' bindable classes: the project context providers and the Shared context's clean-up.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedCleanSystem.h"

VARNHOLT_INSTALLABLE("SharedContextProvider", Shared::SharedContextProvider);
VARNHOLT_INSTALLABLE("StorageContextProvider", Shared::StorageContextProvider);
VARNHOLT_INSTALLABLE("SharedCleanSystem", Ecs::Shared::SharedCleanSystem);
