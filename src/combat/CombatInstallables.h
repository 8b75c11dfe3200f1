#pragma once

// The combat services, as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "combat/AttackHelper.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("AttackHelper", Ecs::Combat::AttackHelper);
