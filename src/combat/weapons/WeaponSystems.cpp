/*
 * Runs the weapon state machine and the timed events of weapon clips. A state request is passed to
 * the machine and then removed. Due events move from an agent's schedule to its execute list,
 * whose announcement sets off the delivery to the processors, and the list is emptied afterwards.
 * A separate pass refreshes the agents that are in a state.
 */
#include "combat/weapons/WeaponSystems.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameComponentsLookup.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/ecs/Group.h"
#include "platform/engine/Time.h"

#include <limits>
#include <utility>

namespace Ecs::Games::Weapons {

using Platform::Ecs::GroupEvent;

// Change -------------------------------------------------------------------------------------------

AgentChangeWeaponStateSystem::AgentChangeWeaponStateSystem(const AgentChangeWeaponStateSystemNeeds& needs,
                                                           GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::NextAnimationWeaponState(), GroupEvent::Added)), Keeps(needs) {}

// A request can be gone between its collection and the reaction; such an agent is dropped here
// because React reads the value unchecked.
bool AgentChangeWeaponStateSystem::Filter(GameEntity* entity) { return entity->hasNextAnimationWeaponState(); }

void AgentChangeWeaponStateSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        _fsm.SetState(*agent, agent->nextAnimationWeaponState().Value);
        // Removing the request makes it count once, and the next one is an addition again, even
        // for the same state.
        agent->RemoveNextAnimationWeaponState();
    }
}

// Schedule -----------------------------------------------------------------------------------------

AgentApplyAnimationEventsSystem::AgentApplyAnimationEventsSystem(const AgentApplyAnimationEventsSystemNeeds& needs)
    : Keeps(needs), _group(needs._game.GetGroup(GameMatcher::AnimationEvents())) {}

void AgentApplyAnimationEventsSystem::Execute() {
    const double now = _time.RealtimeSinceStartup();
    // The loop works on a copy of the group because it adds and replaces components on the agents.
    _group.GetEntities(_buffer);
    for (GameEntity* agent : _buffer) {
        if (!agent->hasAnimationEvents()) continue;
        AnimationEventsComponent& schedule = agent->animationEvents();
        if (schedule.List.empty()) continue;
        // A schedule of no length is all due at its first pass (0 / 0 would hold it back a frame).
        const double progress = schedule.Duration > 0.0f ? (now - static_cast<double>(schedule.StartAt)) /
                                                               static_cast<double>(schedule.Duration)
                                                         : std::numeric_limits<double>::infinity();
        // Positions are fractions of the duration. With a duration of 2 and a start at 100,
        // progress at 100.5 is 0.25: an event at 0.25 is due, while one at 0.9 waits, given a
        // Tolerance from 0 to below 0.65. Counting stops at the first event that is not due, so
        // the list must be sorted by position.
        std::size_t due = 0;
        while (due < schedule.List.size() &&
               static_cast<double>(schedule.List[due].second) - progress <= static_cast<double>(Tolerance)) {
            ++due;
        }
        if (due == 0) continue;
        if (!agent->hasAnimationExecuteEvent()) agent->AddAnimationExecuteEvent({});
        AnimationExecuteEventComponent& execute = agent->animationExecuteEvent();
        // Appending keeps events that are still undelivered ahead of the new ones. The moved-from
        // entries are erased right after.
        for (std::size_t i = 0; i < due; ++i) execute.List.push_back(std::move(schedule.List[i].first));
        schedule.List.erase(schedule.List.begin(), schedule.List.begin() + static_cast<std::ptrdiff_t>(due));
        // Announced in place: the same objects, so the lists keep their room.
        agent->ReplaceComponent(GameComponentsLookup::AnimationEvents, &schedule);
        // This announcement wakes AgentPassAnimationExecuteEventToStateSystem; filling the list
        // alone would not.
        agent->ReplaceComponent(GameComponentsLookup::AnimationExecuteEvent, &agent->animationExecuteEvent());
    }
    _buffer.clear();
}

// Delivery -----------------------------------------------------------------------------------------

AgentPassAnimationExecuteEventToStateSystem::AgentPassAnimationExecuteEventToStateSystem(
    const AgentPassAnimationExecuteEventToStateSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::AnimationExecuteEvent(), GroupEvent::Added)), Keeps(needs) {}

void AgentPassAnimationExecuteEventToStateSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        for (IAnimationExecuteEventProcessor* processor : _processors) {
            if (processor->Apply(*agent)) processor->Process(*agent);
        }
        // Cleared only after the last processor, so each of them can see the whole batch. The
        // component itself stays, and it is checked again in case a processor removed it.
        if (agent->hasAnimationExecuteEvent()) agent->animationExecuteEvent().List.clear();
    }
}

// Refresh ------------------------------------------------------------------------------------------

AgentWeaponFsmSystem::AgentWeaponFsmSystem(const AgentWeaponFsmSystemNeeds& needs)
    : Keeps(needs), _group(needs._game.GetGroup(GameMatcher::AnimationWeaponState())) {}

void AgentWeaponFsmSystem::Execute() {
    _group.GetEntities(_buffer);
    for (GameEntity* agent : _buffer) {
        // None means no state has been entered, so there is nothing to refresh.
        if (agent->hasAnimationWeaponState() && agent->animationWeaponState().Current != Shared::EWeaponType::None) {
            _fsm.Refresh(*agent);
        }
    }
    _buffer.clear();
}

} // namespace Ecs::Games::Weapons
