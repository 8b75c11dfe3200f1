/*
 * Hands each system type to VARNHOLT_INSTALLABLE together with a text key spelled like its class
 * name, without the namespace. It holds no logic of its own: the macro does the work, and the
 * three system headers supply the types it names.
 */
#pragma once

// The follower, execution and brain-trigger systems, as the gameplay scene binds them. The
// composition includes this file into its registry (composition/InstallableClasses.h).

#include "ai/npc/seniors/ExecutionSystems.h"
#include "ai/npc/seniors/FsmAttackTriggerSystems.h"
#include "ai/npc/seniors/SeniorSystems.h"
#include "composition/catalog/Installable.h"

// The compiler can't compare the key with the type, so renaming a class means changing both
// arguments to keep them alike.
VARNHOLT_INSTALLABLE("NpcChangeOperateToSeniorSystem", Ecs::Npc::NpcChangeOperateToSeniorSystem);
VARNHOLT_INSTALLABLE("NpcChangeTeamToSeniorSystem", Ecs::Npc::NpcChangeTeamToSeniorSystem);
VARNHOLT_INSTALLABLE("SubordinatesUpdateStealthSystem", Ecs::Npc::SubordinatesUpdateStealthSystem);
VARNHOLT_INSTALLABLE("MinionsGotoSystem", Ecs::Npc::MinionsGotoSystem);
VARNHOLT_INSTALLABLE("ExecutionMovieModeSystem", Ecs::Npc::ExecutionMovieModeSystem);
VARNHOLT_INSTALLABLE("ExecutionSubordinateVisibilitySystem", Ecs::Npc::ExecutionSubordinateVisibilitySystem);
VARNHOLT_INSTALLABLE("FsmAttackedAddTriggerSystem", Ecs::Fsm::FsmAttackedAddTriggerSystem);
VARNHOLT_INSTALLABLE("FsmSeniorAttackedRemoveSystem", Ecs::Fsm::FsmSeniorAttackedRemoveSystem);
VARNHOLT_INSTALLABLE("FsmSeniorRemovedOnMutantAttackSystem", Ecs::Fsm::FsmSeniorRemovedOnMutantAttackSystem);
