/*
 * Pairs a name with a state class, one line for each of twelve states. RegisterNpcStates uses the
 * same strings for the same classes, so a renamed state stays in step only when both lists change.
 * The patrol, search, noise, vigilant, subordinate and pet states are listed there but not here.
 */
#pragma once

// The creature states, as the gameplay scene binds them. The composition includes this file into
// its registry (composition/InstallableClasses.h).

#include "ai/npc/states/CalmStates.h"
#include "ai/npc/states/CombatStates.h"
#include "ai/npc/states/RestStates.h"
#include "ai/npc/states/ScaredStates.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("ScaredState", Ecs::Fsm::ScaredState);
VARNHOLT_INSTALLABLE("TurningToEnemyState", Ecs::Fsm::TurningToEnemyState);
VARNHOLT_INSTALLABLE("PursueTargetState", Ecs::Fsm::PursueTargetState);
VARNHOLT_INSTALLABLE("AttackState", Ecs::Fsm::AttackState);
VARNHOLT_INSTALLABLE("AfterAttackState", Ecs::Fsm::AfterAttackState);
VARNHOLT_INSTALLABLE("UseAbilityState", Ecs::Fsm::UseAbilityState);
VARNHOLT_INSTALLABLE("SpawnMinionsState", Ecs::Fsm::SpawnMinionsState);
VARNHOLT_INSTALLABLE("SleepingState", Ecs::Fsm::SleepingState);
VARNHOLT_INSTALLABLE("WakingUpState", Ecs::Fsm::WakingUpState);
VARNHOLT_INSTALLABLE("ImmobilizedState", Ecs::Fsm::ImmobilizedState);
VARNHOLT_INSTALLABLE("DeadState", Ecs::Fsm::DeadState);
VARNHOLT_INSTALLABLE("IdleState", Ecs::Fsm::IdleState);
