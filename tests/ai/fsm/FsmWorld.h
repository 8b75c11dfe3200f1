#pragma once

// Hand-wired: recording states stand in for the game's state objects of every area.

// A headless scene for the state-machine framework: the three contexts, a container with recording
// state objects for a few kinds, the builder and factory, the per-frame systems and the content
// readers with test conditions.

#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmBrainUpdateSystems.h"
#include "ai/fsm/FsmContextExtensions.h"
#include "ai/fsm/FsmFactory.h"
#include "ai/fsm/FsmImplementationsDatabase.h"
#include "ai/fsm/FsmStatesBuilder.h"
#include "ai/fsm/states/LogState.h"
#include "ai/fsm/states/RunFsmState.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/Game/GameContext.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "support/core/ManualTime.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace FsmTests {

using namespace Ecs::Fsm;

// What the recording states and conditions saw, in order: "Enter A", "Update A", "Exit A".
struct Journal {
    std::vector<std::string> calls;
    // State names whose Enter or Update throws.
    std::set<std::string> throwOnEnter;
    std::set<std::string> throwOnUpdate;
    // Named switches the "Switch" condition reads; missing names read false.
    std::map<std::string, bool> switches;
    // Whether each trigger-free check of a "Switch" condition saw a destination.
    std::vector<bool> sawDestination;

    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

// A stateless creature state of one kind that writes every call into the journal.
class RecordingState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    RecordingState(EFsmState kind, Journal& journal) : _kind(kind), _journal(journal) {}

    EFsmState StateId() const override { return _kind; }
    void Enter(FsmEntity&, FsmStateEntity& state, GameEntity&) override {
        Record("Enter", state);
        if (_journal.throwOnEnter.contains(state.stateName().Value)) throw Platform::Exception("enter failed");
    }
    void Update(FsmEntity&, FsmStateEntity& state, GameEntity&) override {
        Record("Update", state);
        if (_journal.throwOnUpdate.contains(state.stateName().Value)) throw Platform::Exception("update failed");
    }
    void Exit(FsmEntity&, FsmStateEntity& state, GameEntity&) override { Record("Exit", state); }

private:
    void Record(const char* what, FsmStateEntity& state) {
        _journal.calls.push_back(std::string(what) + " " + state.stateName().Value);
    }

    EFsmState _kind;
    Journal& _journal;
};

// Holds while the journal's switch of its name is on.
class SwitchCondition final : public FsmTransitionCondition {
public:
    SwitchCondition(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    bool Check(FsmEntity&, FsmStateEntity&, FsmStateEntity* destination, GameEntity&) const override {
        _journal.sawDestination.push_back(destination != nullptr);
        return _journal.switches[_name];
    }

private:
    Journal& _journal;
    std::string _name;
};

// A variable value that only carries a number, for the variables map.
class NumberValue final : public ABlackboardVariableValue {
public:
    explicit NumberValue(double value) : _value(value) {}
    EBlackboardType Type() const override { return EBlackboardType::Double; }
    BlackboardObject Get(ScenarioFsmEntity&, const std::string&) const override { return _value; }
    void Set(ScenarioFsmEntity&, const std::string&, const BlackboardObject&) const override {}

private:
    double _value;
};

// A condition of the other machine: a creature blueprint must not hold one.
class ScenarioCondition final : public ABaseFsmTransitionCondition {};

class FsmWorld {
public:
    static constexpr EFsmState RecordedKinds[] = {EFsmState::Idle, EFsmState::Patrol, EFsmState::Pursue,
                                                  EFsmState::Attack, EFsmState::Search};

    FsmWorld() {
        fsm.InitializeEntityIndices();
        states.InitializeEntityIndices();
        game.InitializeEntityIndices();
        for (EFsmState kind : RecordedKinds) {
            recorders.push_back(std::make_unique<RecordingState>(kind, journal));
            container.BindInstance(*recorders.back());
        }
        container.BindInstance(runFsm);
        container.BindInstance(log);
        container.Build();

        RegisterFrameworkReaders(readers);
        for (EFsmState kind : RecordedKinds) {
            readers.Node(kind, [kind](FsmFieldsReading&) -> std::shared_ptr<FsmStateBlueprint> {
                return std::make_shared<Settings>(kind);
            });
        }
        readers.Value("Test", [](FsmFieldsReading& reading) {
            double value = 0;
            reading.Fields().Required("Value", value);
            return std::make_shared<NumberValue>(value);
        });
        readers.Condition("Switch", [this](FsmFieldsReading& reading) {
            std::string name;
            reading.Fields().Required("Switch", name);
            return std::make_shared<SwitchCondition>(journal, name);
        });
    }

    // Settings of the recorded kinds: no fields.
    class Settings final : public FsmStateBlueprint {
    public:
        explicit Settings(EFsmState kind) : _kind(kind) {}
        EFsmState Type() const override { return _kind; }

    private:
        EFsmState _kind;
    };

    // Blueprints from JSON texts by name; throws as loading content does.
    std::unique_ptr<FsmBlueprintsDatabase> Parse(std::vector<std::pair<std::string, std::string>> texts) const {
        return FsmBlueprintsDatabase::Parse(texts, readers);
    }
    FsmBlueprintRef Blueprint(const std::string& text, const std::string& name = "Test") {
        databases.push_back(Parse({{name, text}}));
        return databases.back()->Find(name);
    }

    GameEntity& Creature(int id) {
        GameEntity& agent = *game.CreateEntity();
        agent.AddId(InstanceId(id));
        return agent;
    }

    // Builds, owns, activates and enters the root state, as the NPC builder does for a head brain.
    FsmEntity& Start(const FsmBlueprintRef& blueprint, GameEntity& agent) {
        FsmEntity& brain = factory.Create(blueprint);
        brain.AddOwner(agent.id().Value);
        brain.isHeadFsm(true);
        brain.isActive(true);
        FsmStateEntity& root = State(brain);
        root.ReplaceTransitionChangedAt(static_cast<float>(time.RealtimeSinceStartup()));
        strategy.Enter(brain, root, agent);
        return brain;
    }

    FsmStateEntity& State(FsmEntity& brain) { return *GetEntityWithId(states, brain.currentState().Value); }
    std::string StateName(FsmEntity& brain) { return State(brain).stateName().Value; }
    FsmStateEntity& StateNamed(FsmEntity& brain, const std::string& name) {
        for (FsmStateEntity* state : GetEntitiesWithParent(states, brain.id().Value))
            if (state->stateName().Value == name) return *state;
        throw Platform::Exception("no state " + name);
    }

    // One frame in binding order: brain update, state update, then the cooldowns.
    void Frame(float delta = 0.1f) {
        time.SetUnscaledDelta(delta);
        time.SetRealtimeSinceStartup(time.RealtimeSinceStartup() + delta);
        brainUpdate.Execute();
        stateUpdate.Execute();
        cooldown.Execute();
    }

    Journal journal;
    FsmContext fsm;
    FsmStateContext states;
    GameContext game;
    CoreTests::ManualTime time;
    Platform::Di::Container container{"Scene"};
    std::vector<std::unique_ptr<RecordingState>> recorders;
    FsmImplementationsDatabase implementations{container};
    FsmStatesBuilder builder{fsm, states, implementations};
    FsmFactory factory{builder};
    FsmStateStrategy strategy;
    RunFsmState runFsm{factory, fsm, states, time};
    LogState log;
    FsmBrainUpdateSystem brainUpdate{{strategy, time}, fsm, game, states};
    FsmStateUpdateSystem stateUpdate{{strategy}, fsm, game, states};
    UpdateStateCooldownSystem cooldown{{time}, states};
    FsmBlueprintReaders readers;
    std::vector<std::unique_ptr<FsmBlueprintsDatabase>> databases;
};

} // namespace FsmTests
