// The follower, execution and brain-trigger systems, as the gameplay scene binds them. The

#include "ai/npc/seniors/ExecutionSystems.h"
#include "ai/npc/seniors/FsmAttackTriggerSystems.h"
#include "ai/npc/seniors/SeniorSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Fills the caller's registry with one Add call per system, in the order written: the class goes
// in as the template argument, its unqualified name as the string. A mistyped class fails to
// build, while a mistyped string still compiles.
void RegisterSeniors(Composition::Registry& registry) {
    registry.Add<Ecs::Npc::NpcChangeOperateToSeniorSystem>("NpcChangeOperateToSeniorSystem");
    registry.Add<Ecs::Npc::NpcChangeTeamToSeniorSystem>("NpcChangeTeamToSeniorSystem");
    registry.Add<Ecs::Npc::SubordinatesUpdateStealthSystem>("SubordinatesUpdateStealthSystem");
    registry.Add<Ecs::Npc::MinionsGotoSystem>("MinionsGotoSystem");
    registry.Add<Ecs::Npc::SeniorDeadSetSubordinatesUnselectableSystem>("SeniorDeadSetSubordinatesUnselectableSystem");
    registry.Add<Ecs::Npc::ExecutionMovieModeSystem>("ExecutionMovieModeSystem");
    registry.Add<Ecs::Npc::ExecutionSubordinateVisibilitySystem>("ExecutionSubordinateVisibilitySystem");
    // From here the types come from Ecs::Fsm. The key drops the namespace, so a class of the same
    // name in Ecs::Npc would produce the same key.
    registry.Add<Ecs::Fsm::FsmAttackedAddTriggerSystem>("FsmAttackedAddTriggerSystem");
    registry.Add<Ecs::Fsm::FsmSeniorAttackedRemoveSystem>("FsmSeniorAttackedRemoveSystem");
    registry.Add<Ecs::Fsm::FsmSeniorRemovedOnMutantAttackSystem>("FsmSeniorRemovedOnMutantAttackSystem");
}

} // namespace Registries
