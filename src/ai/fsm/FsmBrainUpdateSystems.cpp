/*
 * Drives creature state machines each frame: one walk picks and performs transitions, a second
 * updates the current states, and a reactive pass counts state cooldowns down. Both walks go
 * through Walk, which filters the brains and looks up creature and state before calling the step.
 * Exit and Enter run inside the first walk, so a state entered there can get its first Update in
 * the same frame.
 */
#include "ai/fsm/FsmBrainUpdateSystems.h"

#include "ai/fsm/FsmContextExtensions.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmMatcher.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateMatcher.h"
#include "ecs/Game/GameContext.h"
#include "services/logging/D.h"

namespace Ecs::Fsm {

FsmBrainWalk::FsmBrainWalk(FsmContext& fsm, GameContext& game, FsmStateContext& states)
    : _fsm(fsm), _game(game), _states(states), _group(fsm.GetGroup(FsmMatcher::CurrentState())) {}

// A brain stores only ids, so both entities are looked up again on each walk. A brain without an
// owner counts as one whose creature is gone; None then only fills the log text. The two out
// pointers are both usable only when this returns true.
bool FsmBrainWalk::Resolve(FsmEntity& fsm, FsmStateEntity*& state, GameEntity*& agent) const {
    const ::InstanceId owner = fsm.hasOwner() ? fsm.owner().Id : ::InstanceId::None();
    agent = fsm.hasOwner() ? GetEntityWithId(_game, owner) : nullptr;
    state = GetEntityWithId(_states, fsm.currentState().Value);
    if (agent != nullptr && state != nullptr) return true;
    // With Active cleared, Walk skips the brain from now on, so the error is not logged again
    // every frame.
    fsm.isActive(false);
    D::Error("[FsmBrainUpdateSystem]", "State machine", fsm.id().Value.ToString(), "stops: its creature",
             owner.ToString(), agent != nullptr ? "is here" : "is gone", "and its state",
             fsm.currentState().Value.ToString(), state != nullptr ? "is here" : "is gone");
    return false;
}

template <typename TStep>
void FsmBrainWalk::Walk(TStep&& step) {
    if (_game.isNpcPaused()) return;
    // A step may change the group's members, so the loop runs over a copy.
    FsmPooledList::Scope brains(FsmContextExtensions::GetPooledEntities(_group));
    for (FsmEntity* fsm : brains.List()) {
        // Tested at each brain's turn, so one switched off by an earlier step is skipped. Its
        // queued words stay, since only Update empties the list.
        if (!fsm->isActive() || !fsm->hasCurrentState()) continue;
        FsmStateEntity* state = nullptr;
        GameEntity* agent = nullptr;
        if (!Resolve(*fsm, state, agent)) continue;
        try {
            step(*fsm, *state, *agent);
        } catch (...) {
            // Left active, the brain would throw again every frame and the brains after it would
            // never run.
            fsm->isActive(false);
            throw;
        }
    }
}

FsmBrainUpdateSystem::FsmBrainUpdateSystem(const FsmBrainUpdateSystemNeeds& needs, FsmContext& fsm, GameContext& game,
                                           FsmStateContext& states)
    : FsmBrainWalk(fsm, game, states), Keeps(needs) {}

void FsmBrainUpdateSystem::Execute() {
    Walk([this](FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) { Update(fsm, state, agent); });
}

void FsmBrainUpdateSystem::Update(FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) {
    auto& triggers = fsm.transitionTriggers().List;
    const IFsmTransition* fired = nullptr;
    if (!triggers.empty()) {
        // Emptied however the pass ends: a word never waits for a later frame.
        struct ClearTriggers {
            std::vector<std::string>& list;
            ~ClearTriggers() { list.clear(); }
        } clear{triggers};
        auto& byWord = state.fsmTriggerTransitions().Dictionary;
        // By index: a condition may queue another word while the pass runs.
        for (std::size_t i = 0; i < triggers.size(); ++i) {
            // A word without a transition in this state is passed over: with "hit" and "done"
            // queued and only "done" mapped, "done" is still tested.
            const FsmTransitionRef* transition = byWord.Find(triggers[i]);
            if (transition == nullptr) continue;
            // Conditions reached by a word get null as destination, unlike those of the ordered
            // pass below.
            if ((*transition)->Condition().Check(fsm, state, nullptr, agent)) {
                fired = transition->get();
                break;
            }
        }
    }
    // The queue was emptied when the block above ended, so words that Exit or Enter queue during
    // the switch wait for the next update.
    if (fired != nullptr) {
        Switch(fsm, state, agent, *fired);
        return;
    }
    for (const FsmTransitionRef& transition : state.fsmTransitions().List) {
        // May be null; the condition is asked all the same, and Switch throws if it passes.
        FsmStateEntity* destination = GetEntityWithId(_states, transition->Destination());
        if (transition->Condition().Check(fsm, state, destination, agent)) {
            Switch(fsm, state, agent, *transition);
            return;
        }
    }
}

void FsmBrainUpdateSystem::Switch(FsmEntity& fsm, FsmStateEntity& current, GameEntity& agent,
                                  const IFsmTransition& transition) {
    // Looked up before anything changes, so a missing destination throws while the brain still has
    // its old state and Exit has not run.
    FsmStateEntity* destination = GetEntityWithId(_states, transition.Destination());
    if (destination == nullptr)
        throw Platform::Exception("[FsmBrainUpdateSystem] State " + transition.Destination().ToString() +
                                  " of state machine " + fsm.id().Value.ToString() + " was not found");
    if (fsm.hasCurrentState()) {
        // During Exit, previous and current both name the state being left; by Enter, current is
        // already the new one.
        fsm.ReplacePreviousState(fsm.currentState().Value);
        _strategy.Exit(fsm, current, agent);
    }
    destination->ReplaceTransitionChangedAt(static_cast<float>(_time.RealtimeSinceStartup()));
    fsm.ReplaceCurrentState(destination->id().Value);
    _strategy.Enter(fsm, *destination, agent);
}

FsmStateUpdateSystem::FsmStateUpdateSystem(const FsmStateUpdateSystemNeeds& needs, FsmContext& fsm, GameContext& game,
                                           FsmStateContext& states)
    : FsmBrainWalk(fsm, game, states), Keeps(needs) {}

void FsmStateUpdateSystem::Execute() {
    Walk([this](FsmEntity& fsm, FsmStateEntity& state, GameEntity& agent) { _strategy.Update(fsm, state, agent); });
}

UpdateStateCooldownSystem::UpdateStateCooldownSystem(const UpdateStateCooldownSystemNeeds& needs,
                                                     FsmStateContext& states)
    : AReactiveSystem(states.CreateCollector(FsmStateMatcher::StateCooldown())), Keeps(needs) {}

// A cooldown may be gone by the time its state is handled, and React reads the value unchecked.
bool UpdateStateCooldownSystem::Filter(FsmStateEntity* entity) { return entity->hasStateCooldown(); }

void UpdateStateCooldownSystem::React(std::vector<FsmStateEntity*>& entities) {
    const float delta = _time.DeltaTime();
    for (FsmStateEntity* state : entities) {
        const float left = state->stateCooldown().Value - delta;
        // Zero is never stored: 0.5 with frames of 0.25 becomes 0.25, then the component is
        // removed.
        if (left <= 0)
            state->RemoveStateCooldown();
        else
            state->ReplaceStateCooldown(left);
    }
}

} // namespace Ecs::Fsm
