/*
 * Forwards each operation to the object in the entity's implementation component, which must be
 * attached before the first call, as FsmStatesBuilder::CreateState does.
 */
#include "ai/fsm/FsmStateStrategy.h"

#include "ecs/FsmState/FsmStateEntity.h"

namespace Ecs::Fsm {

void FsmStateStrategy::Enter(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) {
    state.stateImplementation().Reference->Enter(fsm, state, agent);
}

void FsmStateStrategy::Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) {
    state.stateImplementation().Reference->Update(fsm, state, agent);
}

void FsmStateStrategy::Exit(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) {
    state.stateImplementation().Reference->Exit(fsm, state, agent);
}

} // namespace Ecs::Fsm
