/*
 * Starts, resumes and suspends a state machine nested in a node of another one. The first Enter
 * builds the inner machine and stores its id on the state entity; later calls find it again
 * through that id, so this object holds no data per node. Exit deactivates the machine but leaves
 * its current state recorded, which is what a later Enter can resume from.
 */
#include "ai/fsm/states/RunFsmState.h"

#include "ai/fsm/states/NestedStateSettings.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"

namespace Ecs::Fsm {

namespace {

const RunFsmStateSettings& SettingsOf(FsmStateEntity& state) {
    const auto* settings = state.hasFsmStateBlueprint()
                               ? dynamic_cast<const RunFsmStateSettings*>(state.fsmStateBlueprint().Reference.get())
                               : nullptr;
    if (settings == nullptr)
        throw Platform::Exception("[RunFsmState] State " + state.id().Value.ToString() + " has no nested settings");
    return *settings;
}

} // namespace

FsmEntity& RunFsmState::Inner(FsmStateEntity& state) const {
    // Looked up by id at each use, as the inner entity can be destroyed while the state entity
    // still names it.
    FsmEntity* inner = GetEntityWithId(_fsm, state.fsmId().Value);
    if (inner == nullptr)
        throw Platform::Exception("[RunFsmState] The nested state machine " + state.fsmId().Value.ToString() +
                                  " is gone");
    return *inner;
}

void RunFsmState::Enter(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    const RunFsmStateSettings& settings = SettingsOf(state);
    if (!state.hasFsmId()) {
        FsmEntity& inner = _factory.Create(settings.Blueprint);
        // Stored before Begin, so if Begin throws, the next entry reuses this machine instead of
        // building a second one. The owner is likewise set before any inner state is entered.
        state.AddFsmId(inner.id().Value);
        inner.AddOwner(agent.id().Value);
        Begin(inner, settings.State, agent);
        return;
    }
    // With State "Idle" and the machine left in "Attack", a resuming node enters "Attack" again,
    // any other enters "Idle". The first entry above uses State in both cases.
    Begin(Inner(state), settings.ContinueAfterReturn ? std::string() : settings.State, agent);
}

void RunFsmState::Begin(FsmEntity& inner, const std::string& stateName, GameEntity& agent) {
    inner.isActive(true);
    FsmStateEntity* state = nullptr;
    if (stateName.empty()) {
        state = GetEntityWithId(_states, inner.currentState().Value);
    } else {
        for (FsmStateEntity* candidate : GetEntitiesWithParent(_states, inner.id().Value)) {
            // Of several states with the same name, the first one found wins.
            if (candidate->stateName().Value == stateName) {
                state = candidate;
                break;
            }
        }
        if (state == nullptr)
            throw Platform::Exception("Can't find state with name '" + stateName + "' for fsm " +
                                      inner.id().Value.ToString() + "!");
        inner.ReplaceCurrentState(state->id().Value);
    }
    if (state == nullptr)
        throw Platform::Exception("[RunFsmState] The current state of " + inner.id().Value.ToString() + " is gone");
    // Stamped before Enter, so the state sees the time of this entry, even when it is resumed.
    state->ReplaceTransitionChangedAt(static_cast<float>(_time.RealtimeSinceStartup()));
    state->stateImplementation().Reference->Enter(inner, *state, agent);
}

void RunFsmState::Exit(FsmEntity&, FsmStateEntity& state, GameEntity& agent) {
    // No id means the node was never entered, so there is nothing to stop.
    if (!state.hasFsmId()) return;
    FsmEntity& inner = Inner(state);
    inner.isActive(false);
    FsmStateEntity* current = GetEntityWithId(_states, inner.currentState().Value);
    // Unlike Begin, a missing current state is tolerated: the machine is already inactive.
    if (current != nullptr) current->stateImplementation().Reference->Exit(inner, *current, agent);
}

} // namespace Ecs::Fsm
