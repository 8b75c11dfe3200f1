#pragma once

// The component kinds of ability graphs: a wait of real time, a log line, carried variables and a
// condition (which the installer leaves out). Each kind has its settings record (read from the
// node's Json), its factory and its shared executor.

#include "ai/abilities/AbilityRuntime.h"
#include "combat/keys/Abilities/AbilityVariable.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

#include <memory>
#include <string>
#include <vector>

namespace Ecs::Abilities {

// The settings of one component node; a uid of -1 asks for a fresh one, any other is registered.
class AAbilityComponentData {
public:
    AAbilityComponentData(AbilityComponentId id, std::int32_t uid);
    virtual ~AAbilityComponentData() = default;

    const AbilityComponentId& Id() const { return _id; }
    std::int32_t Uid() const { return _uid; }
    const std::string& Name() const { return _name; }
    void Name(std::string name) { _name = std::move(name); }

    virtual void Save(AbilityStateComponent& node) const = 0;
    // An empty Json reads as the kind's defaults; text that is no JSON object is a DataException.
    virtual void Load(const AbilityStateComponent& node) = 0;

private:
    AbilityComponentId _id;
    std::int32_t _uid;
    std::string _name;
};

class WaitAbilityComponentData final : public AAbilityComponentData {
public:
    static AbilityComponentId Kind() { return AbilityComponentId("Wait"); }

    explicit WaitAbilityComponentData(std::int32_t uid = -1);

    float Delay = 1.0f;
    bool BlockComponentFlow = true;
    PortData OnComplete;

    void Save(AbilityStateComponent& node) const override;
    void Load(const AbilityStateComponent& node) override;
};

class LogAbilityComponentData final : public AAbilityComponentData {
public:
    static AbilityComponentId Kind() { return AbilityComponentId("Log"); }

    explicit LogAbilityComponentData(std::int32_t uid = -1) : AAbilityComponentData(Kind(), uid) {}

    std::string Message;

    void Save(AbilityStateComponent& node) const override;
    void Load(const AbilityStateComponent& node) override;
};

class VariablesAbilityComponentData final : public AAbilityComponentData {
public:
    static AbilityComponentId Kind() { return AbilityComponentId("Variables"); }

    explicit VariablesAbilityComponentData(std::int32_t uid = -1) : AAbilityComponentData(Kind(), uid) {}

    std::vector<AbilityVariable> Variables;

    // Logs each variable's name and type first.
    void Save(AbilityStateComponent& node) const override;
    // A Json without a list reads as none.
    void Load(const AbilityStateComponent& node) override;
};

// Its message is written but never read back: a built condition has no Text.
class ConditionAbilityComponentData final : public AAbilityComponentData {
public:
    static AbilityComponentId Kind() { return AbilityComponentId("Condition"); }

    explicit ConditionAbilityComponentData(std::int32_t uid = -1) : AAbilityComponentData(Kind(), uid) {}

    std::string Message;

    void Save(AbilityStateComponent& node) const override;
    void Load(const AbilityStateComponent&) override {}
};

// Makes a kind's settings record from the node, the entity with the common components, then lets
// the kind add its own.
class AAbilityComponentFactory : public IAbilityComponentFactory {
public:
    AbilityStateComponentEntity* Create(const AbilityState& node, const AbilityStateComponent& data) override;

protected:
    AAbilityComponentFactory(AbilityStateComponentContext& components, IAbilityComponentExecutor& executor)
        : _components(components), _executor(executor) {}

    virtual std::unique_ptr<AAbilityComponentData> MakeData(std::int32_t uid) const = 0;
    virtual void Fill(const AbilityState& node, const AAbilityComponentData& data,
                      AbilityStateComponentEntity& entity) = 0;

    AbilityStateComponentContext& _components;

private:
    IAbilityComponentExecutor& _executor;
};

// Done once more real time than its Cooldown has passed since it started; the time scale does
// not slow it.
class WaitExecutor final : public IAbilityComponentExecutor {
public:
    explicit WaitExecutor(const Platform::Engine::ITime& time) : _time(time) {}

    void Enter(AbilityStateEntity& state, AbilityStateComponentEntity& component) override;
    void Exit(AbilityStateEntity&, AbilityStateComponentEntity&) override {}
    bool UntilComplete(AbilityStateEntity& state, AbilityStateComponentEntity& component) override;
    void Interrupt(AbilityStateEntity&, AbilityStateComponentEntity&) override {}

private:
    const Platform::Engine::ITime& _time;
};

// Done in the frame the component's key went down; a component without a key waits on.
class WaitKeyboardExecutor final : public IAbilityComponentExecutor {
public:
    explicit WaitKeyboardExecutor(const Behaviours::IInput& input) : _input(input) {}

    void Enter(AbilityStateEntity&, AbilityStateComponentEntity&) override {}
    void Exit(AbilityStateEntity&, AbilityStateComponentEntity&) override {}
    bool UntilComplete(AbilityStateEntity&, AbilityStateComponentEntity& component) override {
        return component.hasKeyCode() && _input.GetKeyDown(component.keyCode().Value);
    }
    void Interrupt(AbilityStateEntity&, AbilityStateComponentEntity&) override {}

private:
    const Behaviours::IInput& _input;
};

// Done at once.
class VariablesExecutor final : public IAbilityComponentExecutor {
public:
    void Enter(AbilityStateEntity&, AbilityStateComponentEntity&) override {}
    void Exit(AbilityStateEntity&, AbilityStateComponentEntity&) override {}
    bool UntilComplete(AbilityStateEntity&, AbilityStateComponentEntity&) override { return true; }
    void Interrupt(AbilityStateEntity&, AbilityStateComponentEntity&) override {}
};

// Done at once.
class LogExecutor final : public IAbilityComponentExecutor {
public:
    void Enter(AbilityStateEntity&, AbilityStateComponentEntity&) override {}
    void Exit(AbilityStateEntity&, AbilityStateComponentEntity&) override {}
    bool UntilComplete(AbilityStateEntity&, AbilityStateComponentEntity&) override { return true; }
    void Interrupt(AbilityStateEntity&, AbilityStateComponentEntity&) override {}
};

// Logs the component's text and completes at once. It finds the variables of the state's parent,
// where its operands would come from, but nothing evaluates a condition yet.
class ConditionExecutor final : public IAbilityComponentExecutor {
public:
    explicit ConditionExecutor(AbilityStateContext& states) : _states(states) {}

    void Enter(AbilityStateEntity&, AbilityStateComponentEntity&) override {}
    void Exit(AbilityStateEntity&, AbilityStateComponentEntity&) override {}
    bool UntilComplete(AbilityStateEntity& state, AbilityStateComponentEntity& component) override;
    void Interrupt(AbilityStateEntity&, AbilityStateComponentEntity&) override {}

private:
    AbilityStateContext& _states;
};

class WaitAbilityComponentFactory final : public AAbilityComponentFactory {
public:
    using Injection = Platform::Di::Interfaces<IAbilityComponentFactory>;
    WaitAbilityComponentFactory(AbilityStateComponentContext& components, AbilityFactoryContext& context,
                                const Platform::Engine::ITime& time)
        : AAbilityComponentFactory(components, _wait), _context(context), _wait(time) {}

    AbilityComponentId Id() const override { return WaitAbilityComponentData::Kind(); }

protected:
    std::unique_ptr<AAbilityComponentData> MakeData(std::int32_t uid) const override;
    void Fill(const AbilityState& node, const AAbilityComponentData& data,
              AbilityStateComponentEntity& entity) override;

private:
    AbilityFactoryContext& _context;
    WaitExecutor _wait;
};

class LogAbilityComponentFactory final : public AAbilityComponentFactory {
public:
    using Injection = Platform::Di::Interfaces<IAbilityComponentFactory>;
    explicit LogAbilityComponentFactory(AbilityStateComponentContext& components)
        : AAbilityComponentFactory(components, _log) {}

    AbilityComponentId Id() const override { return LogAbilityComponentData::Kind(); }

protected:
    std::unique_ptr<AAbilityComponentData> MakeData(std::int32_t uid) const override;
    void Fill(const AbilityState& node, const AAbilityComponentData& data,
              AbilityStateComponentEntity& entity) override;

private:
    LogExecutor _log;
};

class VariablesAbilityComponentFactory final : public AAbilityComponentFactory {
public:
    using Injection = Platform::Di::Interfaces<IAbilityComponentFactory>;
    explicit VariablesAbilityComponentFactory(AbilityStateComponentContext& components)
        : AAbilityComponentFactory(components, _variables) {}

    AbilityComponentId Id() const override { return VariablesAbilityComponentData::Kind(); }

protected:
    std::unique_ptr<AAbilityComponentData> MakeData(std::int32_t uid) const override {
        return std::make_unique<VariablesAbilityComponentData>(uid);
    }
    void Fill(const AbilityState&, const AAbilityComponentData&, AbilityStateComponentEntity&) override {}

private:
    VariablesExecutor _variables;
};

// Adds nothing of its own; its executor is handed in.
class ConditionAbilityComponentFactory final : public AAbilityComponentFactory {
public:
    using Injection = Platform::Di::Interfaces<IAbilityComponentFactory>;
    ConditionAbilityComponentFactory(AbilityStateComponentContext& components, ConditionExecutor& executor)
        : AAbilityComponentFactory(components, executor) {}

    AbilityComponentId Id() const override { return ConditionAbilityComponentData::Kind(); }

protected:
    std::unique_ptr<AAbilityComponentData> MakeData(std::int32_t uid) const override {
        return std::make_unique<ConditionAbilityComponentData>(uid);
    }
    void Fill(const AbilityState&, const AAbilityComponentData&, AbilityStateComponentEntity&) override {}
};

// Binds the graph runtime: the executions, the factory with its scratch state and component
// factories, and the two systems; the condition kind is not among them. The graph records are the
// caller's to bind.
class AbilityInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

} // namespace Ecs::Abilities
