#pragma once

class AbilityStateEntity;
class AbilityStateComponentEntity;

namespace Ecs::Abilities {

// The shared behaviour of one component kind, stepped by its state's execution.
class IAbilityComponentExecutor {
public:
    virtual ~IAbilityComponentExecutor() = default;

    virtual void Enter(AbilityStateEntity& state, AbilityStateComponentEntity& component) = 0;
    virtual void Exit(AbilityStateEntity& state, AbilityStateComponentEntity& component) = 0;
    // True once the component's work is done.
    virtual bool UntilComplete(AbilityStateEntity& state, AbilityStateComponentEntity& component) = 0;
    virtual void Interrupt(AbilityStateEntity& state, AbilityStateComponentEntity& component) = 0;
};

// Executors belong to the container, which outlives the entities: components only point at them.
using AbilityComponentExecutorRef = IAbilityComponentExecutor*;

} // namespace Ecs::Abilities
