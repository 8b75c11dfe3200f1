/*
 * Moves an agent from one weapon state to the next and feeds the current state its due animation
 * events. SetState exits the old state first, while Refresh asks the state whether it is done;
 * both can end in ApplyNext, which updates the agent's weapon components and parameters before
 * entering the new state. A separate processor raises registered triggers from the same event
 * list.
 */
#include "combat/weapons/WeaponFsm.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <cstddef>
#include <string>
#include <utility>

namespace Ecs::Games::Weapons {

using Shared::EWeaponType;

WeaponFsm::WeaponFsm(const WeaponFsmNeeds& needs, std::vector<IWeaponState*> states) : Keeps(needs) {
    for (IWeaponState* state : states) {
        const auto index = static_cast<std::size_t>(state->Type());
        // The type's number is the index. A negative one would turn into a huge index, so this
        // single check covers both ends.
        if (index >= _states.size()) {
            throw Platform::Exception("[WeaponFsm] A weapon state of an unknown type " + ToString(state->Type()));
        }
        _states[index] = state;
    }
}

bool WeaponFsm::Apply(GameEntity& agent) { return agent.hasWeaponActive(); }

void WeaponFsm::Process(GameEntity& agent) {
    // Looked up once: if an event changes the weapon, the rest of the list still goes to the state
    // that was current at the start.
    IWeaponState& state = StateOf(agent.animationWeaponState().Current);
    // By index and re-read: a processor may add to the list while it runs.
    for (std::size_t i = 0; agent.hasAnimationExecuteEvent() && i < agent.animationExecuteEvent().List.size(); ++i) {
        state.ProcessEvent(agent, agent.animationExecuteEvent().List[i]);
    }
}

void WeaponFsm::SetState(GameEntity& agent, EWeaponType type) {
    const EWeaponType current =
        agent.hasAnimationWeaponState() ? agent.animationWeaponState().Current : EWeaponType::None;
    if (current != EWeaponType::None) StateOf(current).Exit(agent);
    ApplyNext(agent, type);
}

void WeaponFsm::Refresh(GameEntity& agent) {
    const AnimationWeaponStateComponent& weaponState = agent.animationWeaponState();
    const EWeaponState answer = StateOf(weaponState.Current).Refresh(agent);
    switch (answer) {
    case EWeaponState::Active:
        return;
    case EWeaponState::Done:
        // ApplyNext takes the type by value, so replacing the component behind weaponState cannot
        // alter it midway. With nothing queued, the finished state stays current.
        if (weaponState.Next != EWeaponType::None) ApplyNext(agent, weaponState.Next);
        return;
    case EWeaponState::None:
        break;
    }
    throw Platform::ArgumentOutOfRangeException("answer", "[WeaponFsm] Refresh answered " + ToString(answer));
}

IWeaponState& WeaponFsm::StateOf(EWeaponType type) const {
    const auto index = static_cast<std::size_t>(type);
    // Dispose empties the slots, so a lookup after it throws as well.
    IWeaponState* state = index < _states.size() ? _states[index] : nullptr;
    if (state == nullptr) throw Platform::Exception("[WeaponFsm] No weapon state for " + ToString(type));
    return *state;
}

void WeaponFsm::ApplyNext(GameEntity& agent, EWeaponType next) {
    agent.ReplaceAnimationWeaponState(next, EWeaponType::None);
    // Without a pending weapon the one in hand stays active rather than reading a weapon that is not there.
    if (agent.hasWeaponNext()) {
        const auto [id, type] = std::pair(agent.weaponNext().Id, agent.weaponNext().Type);
        agent.ReplaceWeaponActive(id.Id, id.Target, type);
        agent.RemoveWeaponNext();
    } else {
        D::Warning("[WeaponFsm] " + GameContextExtensions::GetAgentId(&agent) + " changes to " + ToString(next) +
                   " with no pending weapon");
    }
    // Set before Enter, so the new state starts with parameters that match the active weapon.
    _parameters.SetParameters(agent);
    StateOf(next).Enter(agent);
}

bool AnimationExecuteTriggerEventProcessor::Apply(GameEntity& agent) { return agent.hasAnimationTriggerEvents(); }

void AnimationExecuteTriggerEventProcessor::Process(GameEntity& agent) {
    if (!agent.hasAnimationExecuteEvent()) return;
    auto& triggers = agent.animationTriggerEvents().Dictionary;
    for (const std::string& name : agent.animationExecuteEvent().List) {
        // A name that nobody registered is passed over, not added, and a raised trigger is not
        // lowered here.
        if (bool* raised = triggers.Find(name)) *raised = true;
    }
}

void WeaponParametersSetter::SetParameters(GameEntity& agent) {
    // ApplyNext calls this even when no weapon was pending; an agent with no active weapon keeps
    // the parameters it had.
    if (!agent.hasWeaponActive()) return;
    const auto& row = _weapons.Get(agent.weaponActive().Id.Target);
    agent.ReplaceWeaponParameters(row->Range, row->DamageRange, PursueMultiplier, row->Duration);
}

} // namespace Ecs::Games::Weapons
