#pragma once

// The combat auras' services and systems, as the aura installer binds them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "combat/auras/AuraImplementationDatabase.h"
#include "combat/auras/AuraSystems.h"
#include "combat/auras/MovementSpeedAuraImplementations.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("AuraUpdateSystem", Ecs::Auras::AuraUpdateSystem);
VARNHOLT_INSTALLABLE("AuraImplementationDatabase", Ecs::Auras::AuraImplementationDatabase);
VARNHOLT_INSTALLABLE("BleedingAuraImplementation", Ecs::Auras::BleedingAuraImplementation);
VARNHOLT_INSTALLABLE("RootAuraImplementation", Ecs::Auras::RootAuraImplementation);
VARNHOLT_INSTALLABLE("SlowdownAuraImplementation", Ecs::Auras::SlowdownAuraImplementation);
VARNHOLT_INSTALLABLE("AuraAddedSystem", Ecs::Auras::AuraAddedSystem);
VARNHOLT_INSTALLABLE("AuraIncrementLifetimeSystem", Ecs::Auras::AuraIncrementLifetimeSystem);
VARNHOLT_INSTALLABLE("AuraDestroyedSystem", Ecs::Auras::AuraDestroyedSystem);
