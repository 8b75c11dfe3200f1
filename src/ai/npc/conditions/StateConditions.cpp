/*
 * Answers from marks and timestamps on the brain and its states, and from pauses kept on the
 * agent. The time tests compare a stored stamp with the scene's clock, and a missing stamp gives
 * false.
 */
#include "ai/npc/conditions/StateConditions.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameEntity.h"

#include <algorithm>

namespace Ecs::Fsm {

bool WasStateEnteredCondition::Test(FsmEntity&, FsmStateEntity&, FsmStateEntity* destination, GameEntity&) const {
    // The entry stamp doubles as the record of a visit: a state without one has not been entered.
    return destination != nullptr && destination->hasTransitionChangedAt();
}

bool HasStateCooldownCondition::Test(FsmEntity&, FsmStateEntity& current, FsmStateEntity* destination,
                                     GameEntity&) const {
    // Only the destination can be null; the current state is always given.
    const FsmStateEntity* state = _destination ? destination : &current;
    return state != nullptr && state->hasStateCooldown();
}

bool HasSeniorAttackedCondition::Test(FsmEntity& fsm, FsmStateEntity&, FsmStateEntity*, GameEntity&) const {
    return fsm.hasFsmSeniorAttacked();
}

TimeoutCondition::TimeoutCondition(FsmDependencies& dependencies, float duration)
    : _scene(dependencies), _duration(std::max(duration, 0.0f)) {}

bool TimeoutCondition::Check(FsmEntity&, FsmStateEntity& current, FsmStateEntity*, GameEntity&) const {
    if (!current.hasTransitionChangedAt()) return false;
    // Strictly more: entered at 10 with duration 2, it fails at 12 and passes just after. Even a
    // duration of 0 needs the clock to move.
    return _scene.Now() - current.transitionChangedAt().Timestamp > _duration;
}

bool FsmDurationCondition::Test(FsmEntity& fsm, FsmStateEntity&, FsmStateEntity*, GameEntity&) const {
    if (!fsm.hasFsmStartTime()) return false;
    // Here the exact moment counts: started at 10 with 2 to pass, it holds at 12.
    return Scene().Now() - fsm.fsmStartTime().Timestamp >= _timePassed;
}

bool PauseCondition::Check(FsmEntity&, FsmStateEntity&, FsmStateEntity*, GameEntity& agent) const {
    using Games::GameContextExtensions;
    // Asking changes the agent, so how often this is checked matters. Conditions with the same
    // pause id on one agent share one pause.
    if (!GameContextExtensions::Pause(agent, _pauseId, _pauseDuration, false, _scene.Now())) return false;
    if (_resetAfterComplete) GameContextExtensions::RemovePause(agent, _pauseId);
    return true;
}

} // namespace Ecs::Fsm
