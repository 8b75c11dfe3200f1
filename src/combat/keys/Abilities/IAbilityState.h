#pragma once

#include "combat/keys/Abilities/EAbilityStateExecution.h"
#include "core/ids/InstanceId.h"

class AbilityStateEntity;

namespace Ecs::Abilities {

// The shared execution of every state of one kind (sequence or parallel); what differs per state
// lives in its components.
class IAbilityState {
public:
    virtual ~IAbilityState() = default;

    virtual EAbilityStateExecution Id() const = 0;
    virtual void Enter(AbilityStateEntity& state) = 0;
    virtual void Exit(AbilityStateEntity& state) = 0;
    virtual void Cancel(AbilityStateEntity& state) = 0;
    // The state's own id to keep running, another state's id to move there, or no id.
    virtual ::InstanceId Execute(AbilityStateEntity& state) = 0;
};

// Executions belong to the container, which outlives the entities: components only point at them.
using AbilityStateRef = IAbilityState*;

} // namespace Ecs::Abilities
