#include "ai/fsm/FsmStatesBuilder.h"

#include "ai/fsm/ConditionTransition.h"
#include "ai/fsm/FsmContextExtensions.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "platform/core/Exception.h"

#include <utility>

namespace Ecs::Fsm {

FsmStatesBuilder& FsmStatesBuilder::Create() {
    if (_fsm != nullptr) throw Platform::Exception("Current data != null");
    _fsm = &FsmContextExtensions::Create(_fsmContext);
    return *this;
}

FsmEntity& FsmStatesBuilder::Current() const {
    if (_fsm == nullptr) throw Platform::Exception("[FsmStatesBuilder] No state machine is under construction");
    return *_fsm;
}

FsmStateEntity& FsmStatesBuilder::Recorded(std::uint32_t id) const {
    auto found = _states.find(id);
    if (found == _states.end()) throw Platform::Exception("[FsmStatesBuilder] No state with id " + std::to_string(id));
    return *found->second;
}

FsmStateEntity& FsmStatesBuilder::CreateState(std::uint32_t id, const std::string& name, EFsmState type) {
    FsmEntity& fsm = Current();
    if (_states.contains(id))
        throw Platform::Exception("[FsmStatesBuilder] A state with id " + std::to_string(id) + " exists already");
    IFsmState& implementation = _implementations[type];
    _states.reserve(_states.size() + 1);
    _created.reserve(_created.size() + 1);
    FsmStateEntity& state = *_stateContext.CreateEntity();
    _created.push_back(&state);
    _states.emplace(id, &state);
    state.AddId(Gaming::InstanceIdGenerator::GetNext());
    state.AddStateId(id);
    state.AddStateName(name);
    state.AddParent(fsm.id().Value);
    state.AddStateImplementation(&implementation);
    state.AddFsmTransitions({});
    state.AddFsmTriggerTransitions({});
    return state;
}

FsmStatesBuilder& FsmStatesBuilder::AddTransition(std::uint32_t from, std::uint32_t to, Condition condition) {
    FsmStateEntity& destination = Recorded(to);
    return AddTransition(from,
                         std::make_shared<ConditionTransition>(destination.id().Value, std::move(condition), false));
}

FsmStatesBuilder& FsmStatesBuilder::AddTransition(std::uint32_t from, FsmTransitionRef transition) {
    Recorded(from).fsmTransitions().List.push_back(std::move(transition));
    return *this;
}

FsmStatesBuilder& FsmStatesBuilder::AddTriggerTransition(std::uint32_t from, std::uint32_t to,
                                                         const std::string& trigger, Condition condition) {
    FsmStateEntity& destination = Recorded(to);
    Recorded(from).fsmTriggerTransitions().Dictionary.Set(
        trigger, std::make_shared<ConditionTransition>(destination.id().Value, std::move(condition), false));
    return *this;
}

FsmStatesBuilder& FsmStatesBuilder::AddTransitionFromAny(std::uint32_t to, const Condition& condition) {
    FsmStateEntity& destination = Recorded(to);
    auto transition = std::make_shared<ConditionTransition>(destination.id().Value, condition, true);
    for (FsmStateEntity* state : _created) {
        if (state != &destination) state->fsmTransitions().List.push_back(transition);
    }
    return *this;
}

FsmStatesBuilder& FsmStatesBuilder::AddTriggerTransitionFromAny(std::uint32_t to, const std::string& trigger,
                                                                const Condition& condition) {
    FsmStateEntity& destination = Recorded(to);
    auto transition = std::make_shared<ConditionTransition>(destination.id().Value, condition, true);
    for (FsmStateEntity* state : _created) {
        if (state != &destination) state->fsmTriggerTransitions().Dictionary.Set(trigger, transition);
    }
    return *this;
}

FsmStatesBuilder& FsmStatesBuilder::SetStartState(std::uint32_t id) {
    FsmEntity& fsm = Current();
    auto found = _states.find(id);
    if (found == _states.end())
        throw Platform::Exception("[FsmStatesBuilder] The start state " + std::to_string(id) + " is not a state");
    fsm.AddCurrentState(found->second->id().Value);
    return *this;
}

FsmEntity& FsmStatesBuilder::Flush() {
    FsmEntity& fsm = Current();
    _fsm = nullptr;
    _states.clear();
    _created.clear();
    return fsm;
}

void FsmStatesBuilder::Abandon() {
    for (FsmStateEntity* state : _created) state->Destroy();
    if (_fsm != nullptr) _fsm->Destroy();
    _fsm = nullptr;
    _states.clear();
    _created.clear();
}

} // namespace Ecs::Fsm
