#pragma once

// The running side of ability graphs: the component steps, the two state executions, the factory
// that turns an authored graph into entities and the system that steps each graph once a frame.

#include "ai/abilities/AbilityAssets.h"
#include "combat/keys/Abilities/IAbilityComponentExecutor.h"
#include "combat/keys/Abilities/IAbilityState.h"
#include "ecs/AbilityState/AbilityStateContext.h"
#include "ecs/AbilityState/AbilityStateEntity.h"
#include "ecs/AbilityState/AbilityStateMatcher.h"
#include "ecs/AbilityStateComponent/AbilityStateComponentContext.h"
#include "ecs/AbilityStateComponent/AbilityStateComponentEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Ecs::Abilities {

// One component's start, reset, exit and cancel, each found by its id; an unknown id does nothing.
struct AbilityStateComponentExtensions {
    static void Enter(AbilityStateComponentContext& components, AbilityStateEntity& state, const ::InstanceId& id);
    static void Reset(AbilityStateComponentContext& components, const ::InstanceId& id);
    static void Exit(AbilityStateComponentContext& components, AbilityStateEntity& state, const ::InstanceId& id);
    static void Cancel(AbilityStateComponentContext& components, AbilityStateEntity& state, const ::InstanceId& id);
};

// What both executions keep.
struct AbilityStateExecutionNeeds {
    AbilityStateComponentContext& _components;
};

// Runs a state's components one after the other; a component's transition is kept until the rest
// have run, and wins over the state's own completion link.
class AbilityStateSequenceExecution final : public IAbilityState,
                                            private Platform::Di::Keeps<AbilityStateExecutionNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAbilityState>;
    using Keeps::Keeps;

    EAbilityStateExecution Id() const override { return EAbilityStateExecution::Sequence; }
    void Enter(AbilityStateEntity& state) override;
    void Exit(AbilityStateEntity& state) override;
    void Cancel(AbilityStateEntity& state) override;
    ::InstanceId Execute(AbilityStateEntity& state) override;
};

// Runs a state's components together; the first to complete with a transition leaves the state.
class AbilityStateParallelExecution final : public IAbilityState,
                                            private Platform::Di::Keeps<AbilityStateExecutionNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAbilityState>;
    using Keeps::Keeps;

    EAbilityStateExecution Id() const override { return EAbilityStateExecution::Parallel; }
    void Enter(AbilityStateEntity& state) override;
    void Exit(AbilityStateEntity& state) override;
    void Cancel(AbilityStateEntity& state) override;
    ::InstanceId Execute(AbilityStateEntity& state) override;
};

// The factory's scratch state during one build; cleared after each.
struct AbilityFactoryContext {
    const AbilityAsset* Ability = nullptr;
    std::unordered_map<std::int32_t, AbilityStateEntity*> Links;
    std::vector<AbilityStateEntity*> States;

    AbilityFactoryContext() { States.reserve(10); }
    void Clear();
};

// Makes the component entity of one component node.
class IAbilityComponentFactory {
public:
    virtual ~IAbilityComponentFactory() = default;

    virtual AbilityComponentId Id() const = 0;
    virtual AbilityStateComponentEntity* Create(const AbilityState& node, const AbilityStateComponent& data) = 0;
};

// The component factories by kind; a later factory of one kind replaces the earlier.
class AbilityComponentFactoryFacade {
public:
    explicit AbilityComponentFactoryFacade(std::vector<IAbilityComponentFactory*> factories);

    // A DataException naming the kind when no factory makes it.
    AbilityStateComponentEntity* Create(const AbilityState& node, const AbilityStateComponent& data);

private:
    std::unordered_map<std::string, IAbilityComponentFactory*> _factories;
};

// What AbilityFactory keeps.
struct AbilityFactoryNeeds {
    const AbilitiesDatabaseAsset& _database;
    AbilityStateContext& _states;
    AbilityFactoryContext& _context;
    AbilityComponentFactoryFacade& _components;
    AbilityStateSequenceExecution& _sequence;
    AbilityStateParallelExecution& _parallel;
};

// Builds one graph instance: the master, a state entity per node but the start node, the start
// state first, then each state's components and completion link.
class AbilityFactory final : private Platform::Di::Keeps<AbilityFactoryNeeds> {
public:
    using Keeps::Keeps;

    // The master entity; a DataException, before any entity is made, for an unknown ability or a
    // graph without exactly one connected start.
    AbilityStateEntity& Create(const AbilityId& id);

private:
    std::int32_t StartUid(const AbilityAsset& ability) const;
};

// Builds nothing at start: no graph is made until something asks the factory.
class AbilityCreateSystem final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem> {
public:
    void Initialize() override {}
};

// What AbilityExecuteSystem keeps.
struct AbilityExecuteSystemNeeds {
    AbilityStateContext& _states;
};

// Steps the current state of every graph once a frame and moves the graph where it leads.
class AbilityExecuteSystem final : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem>,
                                   private Platform::Di::Keeps<AbilityExecuteSystemNeeds> {
public:
    explicit AbilityExecuteSystem(const AbilityExecuteSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<AbilityStateEntity>& _masters;
    std::vector<AbilityStateEntity*> _buffer;
};

} // namespace Ecs::Abilities
