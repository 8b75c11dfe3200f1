#pragma once

// The item layer's classes as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "items/entities/clothes/ClothParameterBuffProvider.h"

VARNHOLT_INSTALLABLE("ClothParameterBuffProvider", Storekeeper::Clothes::ClothParameterBuffProvider);
