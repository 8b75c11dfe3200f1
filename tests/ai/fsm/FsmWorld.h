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

    std::vector<std::string> Take();
};

// A stateless creature state of one kind that writes every call into the journal.
class RecordingState final : public IFsmState {
public:
    using Injection = Platform::Di::Interfaces<IFsmState>;

    RecordingState(EFsmState kind, Journal& journal);

    EFsmState StateId() const override;
    void Enter(FsmEntity&, FsmStateEntity& state, GameEntity&) override;
    void Update(FsmEntity&, FsmStateEntity& state, GameEntity&) override;
    void Exit(FsmEntity&, FsmStateEntity& state, GameEntity&) override;

private:
    void Record(const char* what, FsmStateEntity& state);

    EFsmState _kind;
    Journal& _journal;
};

// Holds while the journal's switch of its name is on.
class SwitchCondition final : public FsmTransitionCondition {
public:
    SwitchCondition(Journal& journal, std::string name);
    bool Check(FsmEntity&, FsmStateEntity&, FsmStateEntity* destination, GameEntity&) const override;

private:
    Journal& _journal;
    std::string _name;
};

// A variable value that only carries a number, for the variables map.
class NumberValue final : public ABlackboardVariableValue {
public:
    explicit NumberValue(double value);
    EBlackboardType Type() const override;
    BlackboardObject Get(ScenarioFsmEntity&, const std::string&) const override;
    void Set(ScenarioFsmEntity&, const std::string&, const BlackboardObject&) const override;

private:
    double _value;
};

// A condition of the other machine: a creature blueprint must not hold one.
class ScenarioCondition final : public ABaseFsmTransitionCondition {};

class FsmWorld {
public:
    static constexpr EFsmState RecordedKinds[] = {EFsmState::Idle, EFsmState::Patrol, EFsmState::Pursue,
                                                  EFsmState::Attack, EFsmState::Search};

    FsmWorld();

    // Settings of the recorded kinds: no fields.
    class Settings final : public FsmStateBlueprint {
    public:
        explicit Settings(EFsmState kind);
        EFsmState Type() const override;

    private:
        EFsmState _kind;
    };

    // Blueprints from JSON texts by name; throws as loading content does.
    std::unique_ptr<FsmBlueprintsDatabase> Parse(std::vector<std::pair<std::string, std::string>> texts) const;
    FsmBlueprintRef Blueprint(const std::string& text, const std::string& name = "Test");

    GameEntity& Creature(int id);

    // Builds, owns, activates and enters the root state, as the NPC builder does for a head brain.
    FsmEntity& Start(const FsmBlueprintRef& blueprint, GameEntity& agent);

    FsmStateEntity& State(FsmEntity& brain);
    std::string StateName(FsmEntity& brain);
    FsmStateEntity& StateNamed(FsmEntity& brain, const std::string& name);

    // One frame in binding order: brain update, state update, then the cooldowns.
    void Frame(float delta = 0.1f);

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
