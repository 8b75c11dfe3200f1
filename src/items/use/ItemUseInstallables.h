#pragma once

// The item actions' classes as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "items/use/ItemDestructionProvider.h"
#include "items/use/ItemUseFacade.h"

VARNHOLT_INSTALLABLE("ItemUseFacade", Ecs::Storekeeper::ItemUseFacade);
VARNHOLT_INSTALLABLE("ItemDestructionProvider", Ecs::Storekeeper::ItemDestructionProvider);
