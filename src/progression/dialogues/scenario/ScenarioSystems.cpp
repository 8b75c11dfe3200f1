/*
 * Builds scenario machines when a location or map has loaded, then moves, updates and times them
 * frame by frame. Activation filters the database by the player's location and history and leaves
 * the last word to the builder. The brain step and the state update share one walk that finds each
 * active brain's current state by id; the step drives Exit and Enter on the strategy, the update
 * drives Update. The step has to run first if a newly entered state is to be updated in the same
 * frame. The two remaining systems work apart from the walk, on state cooldowns and on the
 * player's offers.
 */
#include "progression/dialogues/scenario/ScenarioSystems.h"

#include "core/time/Clock.h"
#include "ecs/ContextProviders.h"
#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "ecs/ScenarioFsm/ScenarioFsmMatcher.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateContext.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"

#include <algorithm>
#include <string>

namespace Ecs::Scenario {

void ScenariosActivateSystem::ActivateScenarios() {
    SharedContext& shared = _shared.Context();
    // No player placed anywhere yet: no scenario can match a location.
    SharedEntity* player = shared.playerEntity();
    if (player == nullptr || !player->hasCurrentLocation()) return;
    // A copy, so a build that changes the completed list cannot disturb the loop below. Without
    // the component the list is empty and no one-time scenario is skipped.
    const std::vector<ScenarioId> completed =
        shared.hasCompletedOneTimeScenarios() ? shared.completedOneTimeScenarios().List : std::vector<ScenarioId>{};
    const Plan::LocationId location = Shared::SharedContextExtensions::GetPlayerLocation(shared);
    for (const Scenario& scenario : _database.Scenarios) {
        // A scenario with an empty Locations list matches nowhere and is never built here.
        if (std::find(scenario.Locations.begin(), scenario.Locations.end(), location) == scenario.Locations.end())
            continue;
        // Completion counts for one-time scenarios only; a repeatable one is built again even if
        // its id is in the list.
        if (scenario.IsOneTime && std::find(completed.begin(), completed.end(), scenario.Id) != completed.end())
            continue;
        if (scenario.RequireForestVisit && _statistics.GetEntry(std::string(VisitedForestKey)).Count == 0) continue;
        if (_builder.Accepts(scenario)) _builder.Build(scenario);
    }
}

// The group follows the CurrentState component, not the active flag, so stopped brains stay in it
// and Walk has to filter them out.
ScenarioBrainWalk::ScenarioBrainWalk(ScenarioFsmContext& brains, ScenarioFsmStateContext& states)
    : _states(states), _group(brains.GetGroup(ScenarioFsmMatcher::CurrentState())) {}

template <typename TStep>
void ScenarioBrainWalk::Walk(TStep&& step) {
    // A step may replace CurrentState, the component this group is matched on, so the loop runs
    // over a copy and not over the live group.
    ScenarioFsmPooledList::Scope brains(ScenarioFsmContextExtensions::GetPooledEntities(_group));
    for (ScenarioFsmEntity* brain : brains.List()) {
        // Tested at each brain's turn, because an earlier step of the same walk may have changed a
        // brain that is already in the copy.
        if (!brain->isActive() || !brain->hasCurrentState()) continue;
        ScenarioFsmStateEntity* state = GetEntityWithId(_states, brain->currentState().Value);
        if (state == nullptr) {
            brain->isActive(false);
            D::Error("[ScenarioFsmBrainUpdateSystem]", "Scenario machine", brain->id().Value.ToString(),
                     "stops: its state", brain->currentState().Value.ToString(), "is gone");
            continue;
        }
        try {
            step(*brain, *state);
        } catch (...) {
            // Left active, the brain would throw again every frame and the brains after it would
            // never be stepped.
            brain->isActive(false);
            // The rethrow also ends this walk. If the second of three brains throws, the third is
            // not stepped this frame; from the next frame the first and third run without the
            // second.
            throw;
        }
    }
}

ScenarioFsmBrainUpdateSystem::ScenarioFsmBrainUpdateSystem(const ScenarioFsmBrainUpdateSystemNeeds& needs,
                                                           ScenarioFsmContext& brains, ScenarioFsmStateContext& states)
    : ScenarioBrainWalk(brains, states), Keeps(needs) {}

void ScenarioFsmBrainUpdateSystem::Execute() {
    Walk([this](ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) { Step(brain, state); });
}

void ScenarioFsmBrainUpdateSystem::Step(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current) {
    const IScenarioFsmTransition* fired = nullptr;
    if (brain.hasTransitionTriggers() && !brain.transitionTriggers().List.empty()) {
        auto& triggers = brain.transitionTriggers().List;
        // Emptied however the pass ends: every posted trigger is consumed in this step.
        struct ClearTriggers {
            std::vector<std::string>& list;
            ~ClearTriggers() { list.clear(); }
        } clear{triggers};
        // A state without trigger transitions still lets the triggers be cleared, so none of them
        // waits for a later state.
        if (current.hasScenarioFsmTriggerTransitions()) {
            auto& byName = current.scenarioFsmTriggerTransitions().Dictionary;
            // By index: a condition may post another trigger while the pass runs.
            for (std::size_t i = 0; i < triggers.size(); ++i) {
                const ScenarioFsmTransitionRef* transition = byName.Find(triggers[i]);
                if (transition == nullptr) continue;
                // A condition on a trigger is given no destination, unlike the polled ones further
                // down, so it must not rely on having one.
                if ((*transition)->Condition().Check(brain, current, nullptr)) {
                    fired = transition->get();
                    // Triggers behind the winner are dropped unread: with two posted and the first
                    // one firing, the second is never looked up.
                    break;
                }
            }
        }
    }
    // The switch waits until the trigger list has been cleared. A trigger posted by Exit or Enter
    // therefore survives and is read in the brain's next step.
    if (fired != nullptr) {
        Switch(brain, current, *fired);
        return;
    }
    if (!current.hasScenarioFsmTransitions()) return;
    for (const ScenarioFsmTransitionRef& transition : current.scenarioFsmTransitions().List) {
        // A missing destination does not skip the transition: its condition is still asked, with
        // null, and only if it holds does Switch throw.
        ScenarioFsmStateEntity* destination = GetEntityWithId(_states, transition->Destination());
        if (transition->Condition().Check(brain, current, destination)) {
            Switch(brain, current, *transition);
            return;
        }
    }
}

void ScenarioFsmBrainUpdateSystem::Switch(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& current,
                                          const IScenarioFsmTransition& transition) {
    // Looked up before anything changes, so a missing destination throws while the brain is still
    // in its old state and Exit has not run.
    ScenarioFsmStateEntity* destination = GetEntityWithId(_states, transition.Destination());
    if (destination == nullptr)
        throw Platform::Exception("[ScenarioFsmBrainUpdateSystem] State " + transition.Destination().ToString() +
                                  " of scenario machine " + brain.id().Value.ToString() + " was not found");
    if (brain.hasCurrentState()) {
        // Going from state 3 to state 5, Exit sees 3 as both previous and current, and Enter sees
        // previous 3 and current 5. A transition back to the same state runs Exit and Enter on
        // that one entity.
        brain.ReplacePreviousState(brain.currentState().Value);
        _fsmStateStrategy.Exit(brain, current);
    }
    // Stamped before Enter, so the entered state can already read its own start time.
    destination->ReplaceTransitionChangedAt(static_cast<float>(_time.RealtimeSinceStartup()));
    brain.ReplaceCurrentState(destination->id().Value);
    _fsmStateStrategy.Enter(brain, *destination);
}

ScenarioFsmStateUpdateSystem::ScenarioFsmStateUpdateSystem(const ScenarioFsmStateUpdateSystemNeeds& needs,
                                                           ScenarioFsmContext& brains, ScenarioFsmStateContext& states)
    : ScenarioBrainWalk(brains, states), Keeps(needs) {}

void ScenarioFsmStateUpdateSystem::Execute() {
    Walk([this](ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) { _fsmStateStrategy.Update(brain, state); });
}

UpdateScenarioStateCooldownSystem::UpdateScenarioStateCooldownSystem(
    const UpdateScenarioStateCooldownSystemNeeds& needs, ScenarioFsmStateContext& states)
    : AReactiveSystem(states.CreateCollector(ScenarioFsmStateMatcher::StateCooldown())), Keeps(needs) {}

// A cooldown can be removed between collection and reaction, and React reads the value without
// testing for it.
bool UpdateScenarioStateCooldownSystem::Filter(ScenarioFsmStateEntity* entity) { return entity->hasStateCooldown(); }

void UpdateScenarioStateCooldownSystem::React(std::vector<ScenarioFsmStateEntity*>& entities) {
    const float delta = _time.DeltaTime();
    for (ScenarioFsmStateEntity* state : entities) {
        // With 0.05 left and frames of 0.02, the value goes to about 0.03, then 0.01, and the
        // third pass removes it.
        const float left = state->stateCooldown().Value - delta;
        if (left <= 0)
            state->RemoveStateCooldown();
        else
            state->ReplaceStateCooldown(left);
    }
}

void UpdateSituationalOfferTimestampSystem::Execute() {
    SharedEntity* player = _shared.playerEntity();
    if (player == nullptr || !player->hasSituationalOffersData()) return;
    auto& offers = player->situationalOffersData().List;
    bool removed = false;
    // Runs from the back, so an erase shifts only entries that were already checked. With three
    // offers the index takes 2, 1 and 0, and the test before the decrement keeps the unsigned
    // index from wrapping inside the loop.
    for (std::size_t i = offers.size(); i-- > 0;) {
        if (offers[i].ResetTimestamp > _clock.Timestamp()) continue;
        offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    if (removed) player->ReplaceSituationalOffersData(offers);
}

} // namespace Ecs::Scenario
