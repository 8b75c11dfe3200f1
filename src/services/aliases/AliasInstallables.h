#pragma once

// The alias classes as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "services/aliases/AliasConfig.h"

VARNHOLT_INSTALLABLE("AliasConfig", Aliases::AliasConfig);
