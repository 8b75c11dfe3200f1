/*
 * Builds a small state-machine scene and lets tests step it by hand. The constructor prepares the
 * entity indices, binds the state objects and registers the content readers; a test then parses a
 * blueprint, starts a brain for a creature and advances frames. Recording states and switch
 * conditions share the world's journal, which both collects what happened and steers it through
 * its switches and throw lists. Brains, their states and nested machines live in the same
 * contexts, so lookups go by brain id and not by name alone.
 */
#include "FsmWorld.h"

namespace FsmTests {

// Empties only the call list, so the next expectation sees just what came after; switches, throw
// lists and seen destinations stay.
std::vector<std::string> Journal::Take() { return std::exchange(calls, {}); }

RecordingState::RecordingState(EFsmState kind, Journal& journal) : _kind(kind), _journal(journal) {}

EFsmState RecordingState::StateId() const { return _kind; }

void RecordingState::Enter(FsmEntity&, FsmStateEntity& state, GameEntity&) {
    // Recorded before the throw, so a failing Enter still shows in the journal.
    Record("Enter", state);
    if (_journal.throwOnEnter.contains(state.stateName().Value)) throw Platform::Exception("enter failed");
}

void RecordingState::Update(FsmEntity&, FsmStateEntity& state, GameEntity&) {
    Record("Update", state);
    if (_journal.throwOnUpdate.contains(state.stateName().Value)) throw Platform::Exception("update failed");
}

void RecordingState::Exit(FsmEntity&, FsmStateEntity& state, GameEntity&) { Record("Exit", state); }

void RecordingState::Record(const char* what, FsmStateEntity& state) {
    _journal.calls.push_back(std::string(what) + " " + state.stateName().Value);
}

SwitchCondition::SwitchCondition(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

bool SwitchCondition::Check(FsmEntity&, FsmStateEntity&, FsmStateEntity* destination, GameEntity&) const {
    _journal.sawDestination.push_back(destination != nullptr);
    // Read anew at each check, so a test can flip a switch between frames; operator[] adds a
    // missing name as false.
    return _journal.switches[_name];
}

NumberValue::NumberValue(double value) : _value(value) {}

EBlackboardType NumberValue::Type() const { return EBlackboardType::Double; }

BlackboardObject NumberValue::Get(ScenarioFsmEntity&, const std::string&) const { return _value; }

// Drops the new value: the number stays as constructed.
void NumberValue::Set(ScenarioFsmEntity&, const std::string&, const BlackboardObject&) const {}

FsmWorld::FsmWorld() {
    // Set up before any entity exists, as the lookups by id and parent below rely on indices.
    fsm.InitializeEntityIndices();
    states.InitializeEntityIndices();
    game.InitializeEntityIndices();
    for (EFsmState kind : RecordedKinds) {
        // The container is given a reference, so each recorder needs a fixed address; when the
        // vector grows, only the pointers move.
        recorders.push_back(std::make_unique<RecordingState>(kind, journal));
        container.BindInstance(*recorders.back());
    }
    container.BindInstance(runFsm);
    container.BindInstance(log);
    // The implementations member was made before this body ran, with the container still empty, so
    // state objects must not be looked up before this point.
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
    // The reader and its conditions refer to this world's journal, so they must not outlive the
    // world.
    readers.Condition("Switch", [this](FsmFieldsReading& reading) {
        std::string name;
        reading.Fields().Required("Switch", name);
        return std::make_shared<SwitchCondition>(journal, name);
    });
}

FsmWorld::Settings::Settings(EFsmState kind) : _kind(kind) {}

EFsmState FsmWorld::Settings::Type() const { return _kind; }

std::unique_ptr<FsmBlueprintsDatabase> FsmWorld::Parse(std::vector<std::pair<std::string, std::string>> texts) const {
    return FsmBlueprintsDatabase::Parse(texts, readers);
}

FsmBlueprintRef FsmWorld::Blueprint(const std::string& text, const std::string& name) {
    // A database per call lets several texts use the default name side by side.
    databases.push_back(Parse({{name, text}}));
    return databases.back()->Find(name);
}

GameEntity& FsmWorld::Creature(int id) {
    GameEntity& agent = *game.CreateEntity();
    agent.AddId(InstanceId(id));
    return agent;
}

FsmEntity& FsmWorld::Start(const FsmBlueprintRef& blueprint, GameEntity& agent) {
    FsmEntity& brain = factory.Create(blueprint);
    // Owner, head mark and activation precede Enter, so a brain whose Enter throws can still be
    // found by its owner.
    brain.AddOwner(agent.id().Value);
    brain.isHeadFsm(true);
    brain.isActive(true);
    FsmStateEntity& root = State(brain);
    root.ReplaceTransitionChangedAt(static_cast<float>(time.RealtimeSinceStartup()));
    strategy.Enter(brain, root, agent);
    return brain;
}

FsmStateEntity& FsmWorld::State(FsmEntity& brain) { return *GetEntityWithId(states, brain.currentState().Value); }

std::string FsmWorld::StateName(FsmEntity& brain) { return State(brain).stateName().Value; }

FsmStateEntity& FsmWorld::StateNamed(FsmEntity& brain, const std::string& name) {
    // Searching one brain's children lets an outer and an inner machine use equal names.
    for (FsmStateEntity* state : GetEntitiesWithParent(states, brain.id().Value))
        if (state->stateName().Value == name) return *state;
    throw Platform::Exception("no state " + name);
}

void FsmWorld::Frame(float delta) {
    // Both clocks move before the systems run, so they see the new time. Since brains go before
    // states, a state entered in this frame also gets its first Update in it.
    time.SetUnscaledDelta(delta);
    time.SetRealtimeSinceStartup(time.RealtimeSinceStartup() + delta);
    brainUpdate.Execute();
    stateUpdate.Execute();
    cooldown.Execute();
}

} // namespace FsmTests
