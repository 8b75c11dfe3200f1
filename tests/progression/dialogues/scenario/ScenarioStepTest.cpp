/*
 * Runs scenario brains frame by frame and compares what their states and conditions logged with
 * what should have happened. The step tests build a brain from a JSON blueprint, post triggers and
 * set switches in the journal, execute the step and update systems, then read back the calls, the
 * checks and the state reached. The cooldown and situational offer tests drive one system each, by
 * a set frame time or a fixed clock. The activation tests replace the builder with a recording
 * one, so the list of built ids shows which scenarios passed the filters.
 */
#include "progression/dialogues/scenario/ScenarioWorld.h"

#include "core/time/Clock.h"
#include "economy/offers/keys/SituationalOfferData.h"
#include "ecs/ContextProviders.h"
#include "ecs/ScenarioFsmState/ScenarioFsmStateEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "progression/dialogues/scenario/ScenarioSystems.h"
#include "support/core/CountingScope.h"
#include "support/services/analytics/NullStatistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ScenarioTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A waits with two trigger arrows (T1 to B, T2 to C) and two condition arrows (to B under c1, to C
// under c2); B and C are plain states.
constexpr const char* StepBlueprint = R"({"Root": 1, "Type": "Scenario", "States": [
    {"Kind": "Idle", "Id": 1, "Name": "A", "Transitions": [
        {"To": 2, "Trigger": "T1", "Conditions": [{"Kind": "Switch", "Switch": "t1"}]},
        {"To": 3, "Trigger": "T2", "Conditions": [{"Kind": "Switch", "Switch": "t2"}]},
        {"To": 2, "Conditions": [{"Kind": "Switch", "Switch": "c1"}]},
        {"To": 3, "Conditions": [{"Kind": "Switch", "Switch": "c2"}]}]},
    {"Kind": "Idle", "Id": 2, "Name": "B"},
    {"Kind": "Idle", "Id": 3, "Name": "C"}]})";

// The base class is constructed first, so the contexts, strategy and time handed to the two
// systems already exist when they are built.
struct StepWorld : ScenarioWorld {
    StepWorld() : step({strategy, time}, brains, states), update({strategy}, brains, states) {}

    // Building a brain enters its root state, which the journal logs. Taking the journal here
    // drops those calls, so a test sees just what its own frames cause.
    ScenarioFsmEntity& Start(const std::string& text = StepBlueprint) {
        ScenarioFsmEntity& brain = builder->Build(Make(Blueprint(text)));
        journal.Take();
        return brain;
    }
    // Step must come before update. A brain that switches then gets the Update of its new state in
    // the same frame, and a trigger posted during Update waits for the next step.
    void Frame() {
        step.Execute();
        update.Execute();
    }

    ScenarioFsmBrainUpdateSystem step;
    ScenarioFsmStateUpdateSystem update;
};

TEST(ScenarioStep, TriggersAndConditionsInOneFrame) {
    struct Row {
        const char* name;
        std::vector<std::string> posted;
        std::map<std::string, bool> switches;
        std::string lands;
        // Switch names in the order they were evaluated. Comparing the whole list also proves
        // which conditions were skipped, which the final state alone can't show.
        std::vector<std::string> checks;
    };
    // Posting order beats arrow order: with T2 posted before T1 and both switches on, the brain
    // goes to C, although the T1 arrow stands first in the blueprint. "Unknown" matches no arrow
    // and so adds no check; after it the untriggered arrows are tried, c1 and then c2.
    const Row rows[] = {
        {"two holding triggers: the first posted, no condition tried",
         {"T2", "T1"},
         {{"t1", true}, {"t2", true}, {"c1", true}},
         "C",
         {"t2"}},
        {"a failing trigger goes on to the next", {"T1", "T2"}, {{"t2", true}}, "C", {"t1", "t2"}},
        {"failing triggers, then the conditions that frame",
         {"T1", "Unknown"},
         {{"c2", true}},
         "C",
         {"t1", "c1", "c2"}},
        {"of two holding conditions the later is never evaluated", {}, {{"c1", true}, {"c2", true}}, "B", {"c1"}},
        {"nothing holds: the brain stays", {"T2"}, {}, "A", {"t2", "c1", "c2"}},
    };
    for (const Row& row : rows) {
        StepWorld world;
        ScenarioFsmEntity& brain = world.Start();
        for (const std::string& trigger : row.posted) ScenarioFsmContextExtensions::AddTrigger(brain, trigger);
        // A switch absent from the map counts as off, so a row names just those that hold.
        world.journal.switches = row.switches;
        world.step.Execute();
        EXPECT_EQ(world.State(brain).stateName().Value, row.lands) << row.name;
        EXPECT_EQ(world.journal.checks, row.checks) << row.name;
        // Triggers go even when they weren't tried. In the first row T2 already decides the move,
        // yet T1 must not be left to fire a frame later.
        EXPECT_THAT(brain.transitionTriggers().List, IsEmpty()) << row.name << ": every trigger consumed";
    }
}

TEST(ScenarioStep, AnInactiveBrainKeepsItsTriggersAndIsNotUpdated) {
    StepWorld world;
    ScenarioFsmEntity& brain = world.Start();
    brain.isActive(false);
    ScenarioFsmContextExtensions::AddTrigger(brain, "T1");
    // With t1 on, the posted T1 would take an active brain to B, so staying in A is due to the
    // inactive flag alone.
    world.journal.switches["t1"] = true;
    world.Frame();
    EXPECT_THAT(brain.transitionTriggers().List, ElementsAre("T1"));
    EXPECT_THAT(world.journal.Take(), IsEmpty());
    EXPECT_EQ(world.State(brain).stateName().Value, "A");
}

TEST(ScenarioStep, ASwitchExitsEntersAndUpdatesInOneFrame) {
    StepWorld world;
    world.time.SetRealtimeSinceStartup(7.25);
    ScenarioFsmEntity& brain = world.Start();
    // Kept before the frame because the switch overwrites the current state; the same id must then
    // turn up as the previous one.
    const ::InstanceId a = brain.currentState().Value;
    world.journal.switches["c1"] = true;
    world.Frame();
    EXPECT_THAT(world.journal.Take(), ElementsAre("Exit A", "Enter B", "Update B"));
    EXPECT_EQ(brain.previousState().Value, a);
    EXPECT_FLOAT_EQ(world.State(brain).transitionChangedAt().Timestamp, 7.25f);
    // c1 is still on, but B has no arrows, so the second frame brings an Update without another
    // Exit or Enter.
    world.Frame();
    EXPECT_THAT(world.journal.Take(), ElementsAre("Update B"));
}

TEST(ScenarioStep, ASelfTransitionExitsAndEntersTheSameState) {
    StepWorld world;
    // The arrow has no conditions, so the posted trigger alone is enough to take it.
    ScenarioFsmEntity& brain = world.Start(R"({"Root": 1, "Type": "Scenario", "States": [
        {"Kind": "Idle", "Id": 1, "Name": "A", "Transitions": [{"To": 1, "Trigger": "Again"}]}]})");
    const ::InstanceId a = brain.currentState().Value;
    ScenarioFsmContextExtensions::AddTrigger(brain, "Again");
    world.step.Execute();
    EXPECT_THAT(world.journal.Take(), ElementsAre("Exit A", "Enter A"));
    EXPECT_EQ(brain.previousState().Value, a);
    EXPECT_EQ(brain.currentState().Value, a);
}

TEST(ScenarioStep, ATriggerPostedByUpdateIsSeenInTheNextFrame) {
    StepWorld world;
    ScenarioFsmEntity& brain = world.Start();
    // t1 holds from the start, so what keeps the brain in A during the first frame is that T1
    // arrives after the step has run. The second frame's step finds it in the list and moves to B.
    world.journal.switches["t1"] = true;
    world.journal.postOnUpdate = "T1";
    world.Frame();
    EXPECT_EQ(world.State(brain).stateName().Value, "A");
    EXPECT_THAT(brain.transitionTriggers().List, ElementsAre("T1"));
    world.Frame();
    EXPECT_EQ(world.State(brain).stateName().Value, "B");
}

TEST(ScenarioStep, AFailingBrainStopsAloneAndTheOthersGoOn) {
    struct Row {
        const char* name;
        // Matched against both switch names and state names: "c1" fails while a condition is
        // checked, "A" and "B" fail inside a state's own call.
        std::string throwing;
        // Picks the system that reaches the failing call. Conditions, Exit and Enter run in the
        // step, Update in the update system.
        bool inStep;
    };
    for (const Row& row : {Row{"a condition", "c1", true}, Row{"a state's Enter", "B", true},
                           Row{"a state's Exit", "A", true}, Row{"a state's Update", "A", false}}) {
        StepWorld world;
        ScenarioFsmEntity& failing = world.Start();
        // Both brains share the blueprint and the journal, so this one would fail at the same
        // point if it were reached. That it stays active shows that the exception left Execute at
        // the first failure.
        ScenarioFsmEntity& other = world.Start();
        world.journal.switches["c1"] = true;
        world.journal.throwing = row.throwing;
        // The failing brain comes first in the group's order.
        EXPECT_THROW(row.inStep ? world.step.Execute() : world.update.Execute(), Platform::Exception) << row.name;
        EXPECT_FALSE(failing.isActive()) << row.name;
        // Without this the second brain would throw in the next frame as well.
        world.journal.throwing.clear();
        world.journal.Take();
        world.Frame();
        EXPECT_TRUE(other.isActive()) << row.name;
        EXPECT_EQ(world.State(other).stateName().Value, "B") << row.name << ": stepped in the next frame";
    }
}

TEST(ScenarioCooldown, CountsDownByTheScaledFrameTime) {
    StepWorld world;
    UpdateScenarioStateCooldownSystem cooldown({world.time}, world.states);
    ScenarioFsmEntity& brain = world.Start();
    ScenarioFsmStateEntity& state = world.State(brain);
    state.AddStateCooldown(1.0f);
    // No time scale is set here, so each frame takes off the full 0.4: 1.0, 0.6, 0.2, then -0.2,
    // at which point the component is removed.
    world.time.SetUnscaledDelta(0.4f);
    std::vector<float> seen;
    for (int frame = 0; frame < 4; ++frame) {
        cooldown.Execute();
        // -1 stands for a missing component. The fourth frame checks that the system copes with a
        // state that no longer has a cooldown.
        seen.push_back(state.hasStateCooldown() ? state.stateCooldown().Value : -1.0f);
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NEAR(seen[0], 0.6f, 1e-5);
    EXPECT_NEAR(seen[1], 0.2f, 1e-5);
    EXPECT_EQ(seen[2], -1.0f) << "removed at 0 or less";
    EXPECT_EQ(seen[3], -1.0f);
}

class FixedClock final : public Ecs::IClock {
public:
    float Time() const override { return 0; }
    // Counts its calls so that a test can tell how often the time was asked for; the counter is
    // mutable because the interface makes this method const.
    std::int64_t Timestamp() const override {
        ++reads;
        return now;
    }
    double RealtimeTimestamp() const override { return static_cast<double>(now); }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        // The cast drops the fraction: a duration of 1.9 at 1000 gives 1001.
        return now + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }

    std::int64_t now = 1000;
    mutable int reads = 0;
};

TEST(SituationalOfferReset, DropsRunOutEntriesAndReplacesOnce) {
    using Ecs::Shared::SituationalOfferData;
    using TradeImplementation::Assets::OfferId;
    SharedContext shared;
    FixedClock clock;
    Ecs::Scenario::UpdateSituationalOfferTimestampSystem system(
        UpdateSituationalOfferTimestampSystemNeeds{shared, clock});
    system.Execute(); // no player: nothing to do

    SharedEntity& player = *shared.CreateEntity();
    player.isPlayer(true);
    system.Execute(); // no list
    // The times lie just before, at and just after the clock's 1000, so the test pins down the
    // boundary: 999 and 1000 go, 1001 stays.
    player.AddSituationalOffersData(
        std::vector<SituationalOfferData>{{OfferId("Early"), 999}, {OfferId("Now"), 1000}, {OfferId("Later"), 1001}});
    int replaced = 0;
    // Subscribed after the list was added, so the count covers just the replacements made by the
    // system. Dropping two entries must still raise one event.
    player.OnComponentReplaced().Subscribe([&](auto&&...) { ++replaced; });
    clock.reads = 0;
    system.Execute();
    std::vector<std::string> left;
    for (const auto& entry : player.situationalOffersData().List) left.push_back(entry.OfferId.Value());
    EXPECT_THAT(left, ElementsAre("Later")) << "an entry equal to now goes";
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(clock.reads, 3) << "the clock is read for each entry";
    system.Execute();
    EXPECT_EQ(replaced, 1) << "nothing went: no replace";
}

TEST(ScenarioStep, AWarmedStepAndUpdateAllocateNothing) {
    StepWorld world;
    std::vector<ScenarioFsmEntity*> all;
    for (int i = 0; i < 20; ++i) all.push_back(&world.Start());
    // The first frame does the same work as the measured one, so buffers that grow on first use
    // have grown before counting starts. The triggers for the second frame are also posted ahead
    // of the counter.
    for (ScenarioFsmEntity* brain : all) ScenarioFsmContextExtensions::AddTrigger(*brain, "Unknown");
    world.Frame();
    for (ScenarioFsmEntity* brain : all) ScenarioFsmContextExtensions::AddTrigger(*brain, "Unknown");
    // Keeps the journal's own vectors from growing while counted. Twenty brains log two checks
    // each, c1 and c2, so 40 entries fit easily, and clear() leaves the capacity in place.
    world.journal.calls.reserve(1000);
    world.journal.checks.reserve(1000);
    world.journal.calls.clear();
    world.journal.checks.clear();
    Support::Counting::Scope counter;
    world.Frame();
    EXPECT_EQ(counter.Count(), 0u);
}

// Records what it is asked to build; one id may throw.
class RecordingBuilder final : public IScenarioFsmBuilder {
public:
    explicit RecordingBuilder(ScenarioFsmContext& brains) : _brains(brains) {}
    bool Accepts(const Scenario&) override { return true; }
    ScenarioFsmEntity& Build(const Scenario& scenario) override {
        // Thrown before the id is recorded, so a failed build never shows up in the built list.
        if (scenario.Id.Value() == throwing) throw Platform::Exception("build " + throwing);
        built.push_back(scenario.Id.Value());
        return ScenarioFsmContextExtensions::Create(_brains);
    }

    std::vector<std::string> built;
    std::string throwing;

private:
    ScenarioFsmContext& _brains;
};

class ForestStatistics final : public Support::Analytics::NullStatistics {
public:
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        Zelk::Statistics::StatisticsEntry entry;
        // Other keys get a default entry, so a scenario that needs the forest passes just when
        // this exact key is asked for and visits is above zero.
        if (key == "Location.Visited.Forest.VisitTime") entry.Count = visits;
        return entry;
    }
    int visits = 0;
};

struct ActivationWorld {
    ActivationWorld()
        : builder(brains), database(Scenarios()),
          activate(ScenariosActivateSystemNeeds{sharedProvider, builder, database, statistics}) {
        brains.InitializeEntityIndices();
        SharedEntity& player = *shared.CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId(std::string("Location.Base")));
    }
    static std::vector<Scenario> Scenarios() {
        const auto make = [](const std::string& id, std::vector<std::string> locations, bool oneTime, bool forest) {
            Scenario scenario;
            scenario.Id = ScenarioId(id);
            for (const std::string& location : locations) scenario.Locations.emplace_back(location);
            scenario.IsOneTime = oneTime;
            scenario.RequireForestVisit = forest;
            return scenario;
        };
        // Each of the first three entries can be stopped by one filter: location, one-time
        // completion, forest visit. "Always" lists two locations, of which one is the player's, so
        // a single match is enough.
        return {make("Elsewhere", {"Location.Forest"}, false, false), make("Once", {"Location.Base"}, true, false),
                make("Forest", {"Location.Base"}, false, true),
                make("Always", {"Location.Forest", "Location.Base"}, false, false)};
    }
    // Returns what this one call built, since the record is emptied first. Both entry points are
    // expected to apply the same filters.
    std::vector<std::string> Activate(bool onMap = false) {
        builder.built.clear();
        if (onMap)
            activate.OnMapInitialized();
        else
            activate.OnLocationLoaded();
        return builder.built;
    }

    // Members are constructed in this order, whatever the initializer list says. The provider
    // needs shared, the builder needs brains, and the activating system takes references to
    // several of the others, so it has to stay last.
    ScenarioFsmContext brains;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    RecordingBuilder builder;
    ScenarioDatabase database;
    ForestStatistics statistics;
    ScenariosActivateSystem activate;
};

TEST(ScenarioActivation, BuildsWhatAppliesHereInListOrder) {
    ActivationWorld world;
    EXPECT_THAT(world.Activate(), ElementsAre("Once", "Always")) << "the location miss and the unvisited forest";
    world.shared.SetCompletedOneTimeScenarios({ScenarioId("Always"), ScenarioId("Once")});
    EXPECT_THAT(world.Activate(true), ElementsAre("Always")) << "a one-time scenario in the list is skipped; "
                                                                "one not marked one-time is not";
    // The completed list set above still holds, so "Once" stays out while the visit lets "Forest"
    // in.
    world.statistics.visits = 1;
    EXPECT_THAT(world.Activate(), ElementsAre("Forest", "Always"));
}

TEST(ScenarioActivation, ABuildThatThrowsEndsTheCall) {
    ActivationWorld world;
    // "Elsewhere" is filtered out by location, so "Once" is the first to reach the builder and
    // nothing has been recorded when it throws.
    world.builder.throwing = "Once";
    EXPECT_THROW(world.Activate(), Platform::Exception);
    EXPECT_THAT(world.builder.built, IsEmpty()) << "Always comes later in the list";
}

} // namespace
} // namespace ScenarioTests
