/*
 * Supplies the creature-specific steps of the generic states builder: making the brain, its state
 * entities and their transitions.
 */
#include "ai/fsm/FsmStatesBuilder.h"

#include "ai/fsm/AStatesBuilderDefinitions.h"
#include "ai/fsm/ConditionTransition.h"
#include "ai/fsm/FsmContextExtensions.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"

#include <utility>

namespace Ecs::Fsm {

FsmTransitionRef FsmBuildKinds::MakeTransition(::InstanceId destination, Condition condition, bool isAny) {
    return std::make_shared<ConditionTransition>(destination, std::move(condition), isAny);
}

auto& FsmBuildKinds::Transitions(State& state) { return state.fsmTransitions().List; }

auto& FsmBuildKinds::Triggers(State& state) { return state.fsmTriggerTransitions().Dictionary; }

// Must stay below the two accessors above: their return types are deduced, so their bodies have to
// be seen before the template uses them.
template class AStatesBuilder<FsmStatesBuilder, FsmBuildKinds>;

FsmStatesBuilder& FsmStatesBuilder::Create() {
    // Checked first, so a refused call creates no brain entity.
    CheckIdle();
    return Start(FsmContextExtensions::Create(_fsmContext));
}

FsmStateEntity& FsmStatesBuilder::CreateState(std::uint32_t id, const std::string& name, EFsmState type) {
    CheckNewState(id);
    // Looked up before the entity is made, because an unbound kind throws here.
    IFsmState& implementation = _implementations[type];
    FsmStateEntity& state = NewState(_stateContext, id, name);
    Record(id, state);
    state.AddStateImplementation(&implementation);
    // Both lists start empty but present, so Transitions and Triggers have something to refer to.
    state.AddFsmTransitions({});
    state.AddFsmTriggerTransitions({});
    return state;
}

} // namespace Ecs::Fsm
