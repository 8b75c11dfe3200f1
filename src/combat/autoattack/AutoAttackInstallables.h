#pragma once

// The auto attack and cooldown systems the gameplay scene binds. The composition includes this file
// into its registry (composition/InstallableClasses.h).

#include "combat/autoattack/AutoAttackSystems.h"
#include "combat/autoattack/CooldownSystems.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("CooldownAttackSystem", Ecs::Games::CooldownAttackSystem);
VARNHOLT_INSTALLABLE("PlayerAutoAttackSystem", Ecs::Games::PlayerAutoAttackSystem);
VARNHOLT_INSTALLABLE("CheckIsAutoAttackSystem", Ecs::Games::CheckIsAutoAttackSystem);
VARNHOLT_INSTALLABLE("AgentEndAttacksReplaceCooldownSystem", Ecs::Games::AgentEndAttacksReplaceCooldownSystem);
VARNHOLT_INSTALLABLE("AgentAutoAttackSystem", Ecs::Games::AgentAutoAttackSystem);
VARNHOLT_INSTALLABLE("PlayerAttackRadiusGizmoSystem", Ecs::Games::PlayerAttackRadiusGizmoSystem);
