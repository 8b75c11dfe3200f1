#pragma once

// The area filters, the area damage dealer and the damage-side systems, as the gameplay scene binds
// them. The composition includes this file into its registry (composition/InstallableClasses.h).

#include "combat/area/AoeDamageDealer.h"
#include "combat/area/AreaDamageFilters.h"
#include "combat/area/AreaFilters.h"
#include "combat/area/DamageSystems.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("AddLifestealCombatSystem", Ecs::Combat::AddLifestealCombatSystem);
VARNHOLT_INSTALLABLE("ReceiveDamageEventCombatSystem", Ecs::Combat::ReceiveDamageEventCombatSystem);
VARNHOLT_INSTALLABLE("DamageOverTimeSystem", Ecs::Combat::DamageOverTimeSystem);
VARNHOLT_INSTALLABLE("ClampAreaPowerCalculator", Ecs::Combat::ClampAreaPowerCalculator);
VARNHOLT_INSTALLABLE("AoeDamageDealer", Ecs::Combat::AoeDamageDealer);
VARNHOLT_INSTALLABLE("TargetAreaDamageFilter", Ecs::Combat::TargetAreaDamageFilter);
VARNHOLT_INSTALLABLE("ConeAreaDamageFilter", Ecs::Combat::ConeAreaDamageFilter);
VARNHOLT_INSTALLABLE("CircleAreaDamageFilter", Ecs::Combat::CircleAreaDamageFilter);
VARNHOLT_INSTALLABLE("BoxAreaDamageFilter", Ecs::Combat::BoxAreaDamageFilter);
VARNHOLT_INSTALLABLE("AliveAndNotSomeAreaComponentsFilter", Ecs::Combat::AliveAndNotSomeAreaComponentsFilter);
