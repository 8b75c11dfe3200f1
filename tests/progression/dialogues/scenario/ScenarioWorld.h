/*
 * Turns blueprint text into scenario machines and records what they do. Blueprint parses the text
 * with the registered readers, Make wraps the result in a scenario, and a test hands that to the
 * builder, which creates the brain and state entities in the two contexts. The recording states
 * and switch conditions all write to one journal, and a test uses the same journal to steer them:
 * to open a condition, make a call throw or post a trigger in the middle of an update. The lookup
 * helpers then read the machine back by state name.
 */
#pragma once

// A headless scene for the scenario machines: the two contexts, recording state objects for a few
// kinds, the builder, factory and strategy, and the content readers with a test condition.

#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ecs/ScenarioFsm/ScenarioFsmContext.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateContext.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/scenario/ScenarioDatabase.h"
#include "progression/dialogues/scenario/ScenarioFsmConstruction.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"
#include "progression/dialogues/scenario/ScenarioStateSettings.h"
#include "support/core/ManualTime.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ScenarioTests {

using namespace Ecs::Scenario;

// What the recording states saw, in order: "Enter A", "Update A", "Exit A".
struct Journal {
    std::vector<std::string> calls;
    // A name that was never set reads as off, because the lookup inserts false for it.
    std::map<std::string, bool> switches;
    // The conditions evaluated, by switch name, in order.
    std::vector<std::string> checks;
    // A condition or state of this name throws when evaluated or called.
    std::string throwing;
    // Posted to the brain by the next Update of a recording state.
    std::string postOnUpdate;
    // Hands over the calls and leaves the list empty, so each assertion sees only what happened
    // since the last one. The recorded checks are not cleared.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
};

// One object serves every state of its kind, in every machine of the world. It therefore keeps
// nothing about a single state and takes the name from the entity it is given.
class RecordingState final : public IScenarioFsmState {
public:
    RecordingState(EScenarioFsmState kind, Journal& journal) : _kind(kind), _journal(journal) {}

    EScenarioFsmState StateId() const override { return _kind; }
    void Enter(ScenarioFsmEntity&, ScenarioFsmStateEntity& state) override { Record("Enter", state); }
    void Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override {
        // Recording comes first: if it throws, the pending trigger is not posted and stays in the
        // journal for a later update.
        Record("Update", state);
        // The exchange empties the field as it posts, so one setting gives one trigger however
        // many updates follow.
        if (!_journal.postOnUpdate.empty())
            ScenarioFsmContextExtensions::AddTrigger(brain, std::exchange(_journal.postOnUpdate, {}));
    }
    void Exit(ScenarioFsmEntity&, ScenarioFsmStateEntity& state) override { Record("Exit", state); }

private:
    void Record(const char* what, ScenarioFsmStateEntity& state) {
        // Written before the throw below, so a failing call still shows in the journal. With
        // throwing set to "A", the Enter, Update and Exit of A each throw until the field is
        // changed.
        _journal.calls.push_back(std::string(what) + " " + state.stateName().Value);
        if (_journal.throwing == state.stateName().Value) throw Platform::Exception("state " + _journal.throwing);
    }

    EScenarioFsmState _kind;
    Journal& _journal;
};

// Holds while the journal's switch of its name is on.
class SwitchCondition final : public ScenarioFsmTransitionCondition {
public:
    SwitchCondition(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    bool Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&, ScenarioFsmStateEntity*) const override {
        // The evaluation is noted before any throw or answer, so tests can check the order of
        // evaluation and where it stopped. Check is const, but the journal is held by reference
        // and can still be written.
        _journal.checks.push_back(_name);
        if (_journal.throwing == _name) throw Platform::Exception("condition " + _name);
        return _journal.switches[_name];
    }

private:
    Journal& _journal;
    std::string _name;
};

// A condition of the creature machine: no scenario blueprint may hold one.
class CreatureCondition final : public Ecs::Fsm::ABaseFsmTransitionCondition {};

// A world has to stay where it was constructed: the recorders refer to its journal, and the
// "Switch" reader holds its this pointer.
class ScenarioWorld {
public:
    static constexpr EScenarioFsmState RecordedKinds[] = {EScenarioFsmState::Idle, EScenarioFsmState::ArrowPointAt,
                                                          EScenarioFsmState::SaveStatistics,
                                                          EScenarioFsmState::ScenarioComplete};

    ScenarioWorld() {
        // The lookups by id and by parent used below go through these indices, so they are set up
        // before any entity is created.
        brains.InitializeEntityIndices();
        states.InitializeEntityIndices();
        // Only borrowed pointers; the recorders vector owns the objects and has to live as long as
        // the states builder uses them.
        std::vector<IScenarioFsmState*> bound;
        for (EScenarioFsmState kind : RecordedKinds) {
            recorders.push_back(std::make_unique<RecordingState>(kind, journal));
            bound.push_back(recorders.back().get());
        }
        // These three are made in this order because each takes a reference to the one before:
        // states builder, factory, builder.
        statesBuilder =
            std::make_unique<ScenarioFsmStatesBuilder>(ScenarioFsmStatesBuilderNeeds{brains, states}, bound);
        factory = std::make_unique<ScenarioFsmFactory>(*statesBuilder);
        builder = std::make_unique<ScenarioFsmBuilder>(*factory, states, strategy, time);
        RegisterScenarioReaders(readers, nullptr);
        // Reads a condition such as {"Kind": "Switch", "Switch": "Ready"}, which holds while
        // switches["Ready"] is true. A missing "Switch" field is an error, as the field is
        // required.
        readers.Condition("Switch", [this](Ecs::Fsm::FsmFieldsReading& reading) {
            std::string name;
            reading.Fields().Required("Switch", name);
            return std::make_shared<SwitchCondition>(journal, name);
        });
        // Registered so that the text can name it and the reader can produce it; a refusal then
        // concerns its type, not an unknown name.
        readers.Condition("CreatureCondition",
                          [](Ecs::Fsm::FsmFieldsReading&) { return std::make_shared<CreatureCondition>(); });
    }

    std::unique_ptr<Ecs::Fsm::FsmBlueprintsDatabase>
    Parse(std::vector<std::pair<std::string, std::string>> texts) const {
        return Ecs::Fsm::FsmBlueprintsDatabase::Parse(texts, readers);
    }
    // Each call parses a database of its own, so the same name can be used again with other text.
    // The database is kept until the world is destroyed.
    Ecs::Fsm::FsmBlueprintRef Blueprint(const std::string& text, const std::string& name = "Test") {
        databases.push_back(Parse({{name, text}}));
        return databases.back()->Find(name);
    }
    Scenario Make(const Ecs::Fsm::FsmBlueprintRef& blueprint, const std::string& id = "Tutorial") {
        Scenario scenario;
        scenario.Id = ScenarioId(id);
        scenario.Blueprint = blueprint;
        return scenario;
    }

    // The brain needs a current state whose entity still exists, as the lookup result is
    // dereferenced unchecked.
    ScenarioFsmStateEntity& State(ScenarioFsmEntity& brain) {
        return *GetEntityWithId(states, brain.currentState().Value);
    }
    // Searches only the states whose parent is this brain, so machines with equal state names do
    // not mix. An unknown name throws, which gives a clearer failure than a null pointer would.
    ScenarioFsmStateEntity& StateNamed(ScenarioFsmEntity& brain, const std::string& name) {
        for (ScenarioFsmStateEntity* state : GetEntitiesWithParent(states, brain.id().Value))
            if (state->stateName().Value == name) return *state;
        throw Platform::Exception("no state " + name);
    }
    std::string NameOf(::InstanceId id) { return GetEntityWithId(states, id)->stateName().Value; }
    // "B" for a state's own transition to B, "Any>B" for a copied one, in list order.
    std::vector<std::string> Transitions(ScenarioFsmEntity& brain, const std::string& name) {
        std::vector<std::string> out;
        for (const auto& transition : StateNamed(brain, name).scenarioFsmTransitions().List)
            out.push_back((transition->IsAny() ? "Any>" : "") + NameOf(transition->Destination()));
        return out;
    }
    // Counts by walking the context, so the states of every machine in the world are included, not
    // those of one brain.
    int Count(ScenarioFsmStateContext& context) {
        int count = 0;
        for (ScenarioFsmStateEntity* entity : context) {
            (void)entity;
            ++count;
        }
        return count;
    }
    int Count(ScenarioFsmContext& context) {
        int count = 0;
        for (ScenarioFsmEntity* entity : context) {
            (void)entity;
            ++count;
        }
        return count;
    }

    // Declared first and so destroyed last, after the recorders that refer to it.
    Journal journal;
    ScenarioFsmContext brains;
    ScenarioFsmStateContext states;
    CoreTests::ManualTime time;
    ScenarioFsmStateStrategy strategy;
    std::vector<std::unique_ptr<RecordingState>> recorders;
    std::unique_ptr<ScenarioFsmStatesBuilder> statesBuilder;
    std::unique_ptr<ScenarioFsmFactory> factory;
    std::unique_ptr<ScenarioFsmBuilder> builder;
    Ecs::Fsm::FsmBlueprintReaders readers;
    std::vector<std::unique_ptr<Ecs::Fsm::FsmBlueprintsDatabase>> databases;
};

} // namespace ScenarioTests
