/*
 * Builds one state machine at a time out of a brain entity and state entities. Start takes the
 * brain, NewState and Record add states, the transition calls link them, and Flush or Abandon ends
 * the build. Callers name states by node id, while transitions and the start state keep the
 * instance id of the state entity, so a state must be recorded before anything can point to it.
 * _created lists the states to undo, and _states finds them by node id.
 */
#pragma once

// The member functions of AStatesBuilder, for the one source of each builder that instantiates them.

#include "ai/fsm/AStatesBuilder.h"
#include "core/ids/InstanceIdGenerator.h"
#include "platform/core/Exception.h"

#include <string>
#include <utility>

namespace Ecs::Fsm {

template <class TDerived, class TKinds>
void AStatesBuilder<TDerived, TKinds>::CheckIdle() const {
    if (_brain != nullptr) throw Platform::Exception("Current data != null");
}

// From here on the builder may destroy the brain: Abandon does so unless Flush has handed it over
// first.
template <class TDerived, class TKinds>
TDerived& AStatesBuilder<TDerived, TKinds>::Start(Brain& brain) {
    CheckIdle();
    _brain = &brain;
    return Self();
}

template <class TDerived, class TKinds>
typename TKinds::Brain& AStatesBuilder<TDerived, TKinds>::Current() const {
    if (_brain == nullptr)
        throw Platform::Exception(std::string(TKinds::Owner) + " No state machine is under construction");
    return *_brain;
}

template <class TDerived, class TKinds>
typename TKinds::State& AStatesBuilder<TDerived, TKinds>::Recorded(std::uint32_t id) const {
    auto found = _states.find(id);
    if (found == _states.end())
        throw Platform::Exception(std::string(TKinds::Owner) + " No state with id " + std::to_string(id));
    return *found->second;
}

template <class TDerived, class TKinds>
void AStatesBuilder<TDerived, TKinds>::CheckNewState(std::uint32_t id) const {
    // Called only for its check that a brain is under construction; the result is not needed.
    Current();
    if (_states.contains(id))
        throw Platform::Exception(std::string(TKinds::Owner) + " A state with id " + std::to_string(id) +
                                  " exists already");
}

template <class TDerived, class TKinds>
typename TKinds::State& AStatesBuilder<TDerived, TKinds>::NewState(typename TKinds::StateContext& context,
                                                                   std::uint32_t id, const std::string& name) {
    CheckNewState(id);
    Brain& brain = Current();
    // Room first, so recording the state cannot fail once it exists.
    _states.reserve(_states.size() + 1);
    _created.reserve(_created.size() + 1);
    State& state = *context.CreateEntity();
    // Listed before its components are added, so that Abandon still destroys the state if one of
    // the calls below throws.
    _created.push_back(&state);
    state.AddId(Gaming::InstanceIdGenerator::GetNext());
    state.AddStateId(id);
    state.AddStateName(name);
    // The parent is the brain's instance id, so the brain must have its id before its first state
    // is made.
    state.AddParent(brain.id().Value);
    return state;
}

template <class TDerived, class TKinds>
void AStatesBuilder<TDerived, TKinds>::Record(std::uint32_t id, State& state) {
    // emplace keeps the first state under an id and ignores a second; CheckNewState is what
    // refuses the repeat with an error.
    _states.emplace(id, &state);
}

template <class TDerived, class TKinds>
TDerived& AStatesBuilder<TDerived, TKinds>::AddTransition(std::uint32_t from, std::uint32_t to, Condition condition) {
    // Looked up first, so an unknown destination throws before the source state is touched.
    State& destination = Recorded(to);
    return AddTransition(from, TKinds::MakeTransition(destination.id().Value, std::move(condition), false));
}

template <class TDerived, class TKinds>
TDerived& AStatesBuilder<TDerived, TKinds>::AddTransition(std::uint32_t from, Transition transition) {
    TKinds::Transitions(Recorded(from)).push_back(std::move(transition));
    return Self();
}

template <class TDerived, class TKinds>
TDerived& AStatesBuilder<TDerived, TKinds>::AddTriggerTransition(std::uint32_t from, std::uint32_t to,
                                                                 const std::string& trigger, Condition condition) {
    State& destination = Recorded(to);
    TKinds::Triggers(Recorded(from))
        .Set(trigger, TKinds::MakeTransition(destination.id().Value, std::move(condition), false));
    return Self();
}

template <class TDerived, class TKinds>
TDerived& AStatesBuilder<TDerived, TKinds>::AddTransitionFromAny(std::uint32_t to, const Condition& condition) {
    State& destination = Recorded(to);
    Transition transition = TKinds::MakeTransition(destination.id().Value, condition, true);
    // Reaches only the states made so far: with states 1, 2 and 3 and destination 2, states 1 and
    // 3 get the transition, and a state 4 made afterwards does not. Call it once all states exist.
    for (State* state : _created) {
        if (state != &destination) TKinds::Transitions(*state).push_back(transition);
    }
    return Self();
}

template <class TDerived, class TKinds>
TDerived& AStatesBuilder<TDerived, TKinds>::AddTriggerTransitionFromAny(std::uint32_t to, const std::string& trigger,
                                                                        const Condition& condition) {
    State& destination = Recorded(to);
    Transition transition = TKinds::MakeTransition(destination.id().Value, condition, true);
    for (State* state : _created) {
        // Set replaces what a state already holds under the trigger, including one from
        // AddTriggerTransition, so the later call wins.
        if (state != &destination) TKinds::Triggers(*state).Set(trigger, transition);
    }
    return Self();
}

template <class TDerived, class TKinds>
TDerived& AStatesBuilder<TDerived, TKinds>::SetStartState(std::uint32_t id) {
    Brain& brain = Current();
    // Searched here and not through Recorded, so that the message says it is the start state that
    // is missing.
    auto found = _states.find(id);
    if (found == _states.end())
        throw Platform::Exception(std::string(TKinds::Owner) + " The start state " + std::to_string(id) +
                                  " is not a state");
    brain.AddCurrentState(found->second->id().Value);
    return Self();
}

template <class TDerived, class TKinds>
typename TKinds::Brain& AStatesBuilder<TDerived, TKinds>::Flush() {
    Brain& brain = Current();
    // Only the builder's records are dropped; the brain and its states live on, and a later
    // Abandon no longer reaches them.
    _brain = nullptr;
    _states.clear();
    _created.clear();
    return brain;
}

template <class TDerived, class TKinds>
void AStatesBuilder<TDerived, TKinds>::Abandon() {
    // Does not go through Current, so it may be called while idle, where it finds nothing to
    // destroy. The records are cleared last because they hold the only pointers used here.
    for (State* state : _created) state->Destroy();
    if (_brain != nullptr) _brain->Destroy();
    _brain = nullptr;
    _states.clear();
    _created.clear();
}

} // namespace Ecs::Fsm
