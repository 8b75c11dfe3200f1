// The calm states: the waypoint patrol, the search, the noise inspection and the alert stand.

#include "StatesWorld.h"

#include "ai/npc/keys/Behaviours/WaypointPointEntry.h"
#include "ai/npc/states/CalmStates.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/PathPoints.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SeededRandom.h"
#include "platform/nav/ListPool.h"
#include "support/core/ManualTime.h"
#include "support/core/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace NpcStatesTests {
namespace {

using Ecs::Npc::Behaviours::WaypointPointEntry;

// Patrol --------------------------------------------------------------------------------------------

class PatrolStateTest : public testing::Test {
protected:
    // Every update in these tests stands for half a second of game time; the stuck counts below
    // are worked out from it.
    PatrolStateTest() { world.time.SetUnscaledDelta(0.5f); }

    // Three waypoints along the floor; the first one's pause is the test's.
    void Route(float firstPause) {
        // The points lie at x 1, 6 and 11 and the agent starts at 1.2, so the first is the
        // nearest. The other two have no pause.
        agent.ReplaceWaypoint(std::vector<WaypointPointEntry>{
            {{1.0f, 0.0f, 2.0f}, firstPause}, {{6.0f, 0.0f, 2.0f}, 0.0f}, {{11.0f, 0.0f, 2.0f}, 0.0f}});
    }
    // Valid only between Enter and Exit, because leaving the state removes the patrol component.
    int Point() const { return agent.patrol().Point; }
    // Gives the agent a path, so that it counts as being on its way when the stuck tests step the
    // state.
    void Walking() { agent.AddPath(Ecs::Games::PathPoints(pool, pool.Claim(4))); }

    StatesWorld world;
    Platform::Nav::ListPool pool;
    GameEntity& agent = world.Creature(1, {1.2f, 0.0f, 2.0f});
    FsmEntity& brain = world.Brain(agent);
    FsmStateEntity& state = world.State(std::make_shared<PatrolStateSettings>());
    // Reads the world's clock, so advancing the world or changing its time scale acts on the
    // patrol directly.
    PatrolState patrol{world.time};
};

// At 0.01 the agent moves on in the same update; from 0.02 a deadline is set instead. With a pause
// of 1 the deadline is 11: the clock at 10.5 still waits, and at 11.0001 it moves on.
TEST_F(PatrolStateTest, AReachedWaypointPausesOnlyFromTwoHundredthsOfASecond) {
    struct Case {
        float pause;
        bool pauses;
    };
    for (const Case c : {Case{0.01f, false}, Case{0.02f, true}, Case{1.0f, true}}) {
        SCOPED_TRACE(c.pause);
        Route(c.pause);
        // The agent is reused between cases. Leaving first makes the next Enter choose the nearest
        // waypoint again instead of keeping the old progress.
        if (agent.hasPatrol()) patrol.Exit(brain, state, agent);
        patrol.Enter(brain, state, agent);
        ASSERT_EQ(Point(), 0) << "the nearest waypoint first";
        // No movement system runs here, so the test sets the arrival by hand.
        agent.isDestinationReached(true);
        patrol.Update(brain, state, agent);
        if (!c.pauses) {
            EXPECT_EQ(Point(), 1);
            EXPECT_EQ(agent.destination().Position, (Vector3{6.0f, 0.0f, 2.0f}));
            EXPECT_FALSE(agent.hasWaypointPause());
            continue;
        }
        EXPECT_EQ(Point(), 0);
        ASSERT_TRUE(agent.hasWaypointPause());
        EXPECT_NEAR(agent.waypointPause().Timestamp, 10.0f + c.pause, 1e-5f);
        world.Advance(c.pause * 0.5);
        patrol.Update(brain, state, agent);
        EXPECT_EQ(Point(), 0) << "still pausing";
        // The extra 0.0001 carries the clock past the deadline, so rounding cannot leave it just
        // short.
        world.Advance(c.pause * 0.5 + 1e-4);
        patrol.Update(brain, state, agent);
        EXPECT_EQ(Point(), 1) << "the pause is over";
        EXPECT_FALSE(agent.hasWaypointPause());
        agent.isDestinationReached(false);
        // The next case expects its deadline to count from 10, so the clock goes back there.
        world.time.SetRealtimeSinceStartup(10.0);
    }
}

// An interruption is treated like an arrival: the pause of the current waypoint runs first, and
// the flag stays set until the next destination is chosen.
TEST_F(PatrolStateTest, AnInterruptedWalkWaitsOutThePauseBeforeMovingOn) {
    Route(1.0f);
    patrol.Enter(brain, state, agent);
    agent.isMovementInterrupted(true);
    patrol.Update(brain, state, agent);
    EXPECT_EQ(Point(), 0);
    EXPECT_TRUE(agent.isMovementInterrupted());
    world.Advance(1.0);
    patrol.Update(brain, state, agent);
    EXPECT_EQ(Point(), 1);
    EXPECT_FALSE(agent.isMovementInterrupted()) << "the next waypoint clears the interruption";
}

// The agent never moves, so each update adds its 0.5 to the standing time. Giving up resets the
// count, which leaves the next waypoint its full allowance.
TEST_F(PatrolStateTest, StandingStillForTheStuckDurationOfGameTimeGivesUpTheWaypoint) {
    Route(0.0f);
    patrol.Enter(brain, state, agent);
    Walking();
    // 0.5 s a frame: 2.5 s of standing after five frames, given up on the sixth.
    for (int frame = 0; frame < 5; ++frame) patrol.Update(brain, state, agent);
    EXPECT_EQ(Point(), 0);
    EXPECT_FLOAT_EQ(agent.previousPosition().StayDuration, 2.5f);
    patrol.Update(brain, state, agent);
    EXPECT_EQ(Point(), 1);
    EXPECT_FLOAT_EQ(agent.previousPosition().StayDuration, 0.0f);
}

// Standing time follows scaled time, and a step counts as movement only when its squared length is
// over 0.0049.
TEST_F(PatrolStateTest, RealTimeAloneAndSmallStepsDoNotCountAsMovingOrBeingStuck) {
    Route(0.0f);
    patrol.Enter(brain, state, agent);
    Walking();
    // With a scale of 0 the updates add nothing, although 20 seconds of real time pass in the
    // loop.
    world.time.TimeScale(0.0f);
    for (int frame = 0; frame < 20; ++frame) {
        world.Advance(1.0);
        patrol.Update(brain, state, agent);
    }
    EXPECT_EQ(Point(), 0) << "a paused game is not a stuck creature";
    world.time.TimeScale(1.0f);
    patrol.Update(brain, state, agent);
    // A step of 0.06 is within the squared 0.0049: still standing.
    agent.ReplacePosition(agent.position().Vector + Vector3{0.06f, 0.0f, 0.0f});
    patrol.Update(brain, state, agent);
    // One standing update after the scale is restored and one with the small step, 0.5 each. The
    // step's square is 0.0036, below the limit.
    EXPECT_FLOAT_EQ(agent.previousPosition().StayDuration, 1.0f);
    // A step of 0.1 has a square of 0.01, which is over the limit.
    agent.ReplacePosition(agent.position().Vector + Vector3{0.1f, 0.0f, 0.0f});
    patrol.Update(brain, state, agent);
    EXPECT_FLOAT_EQ(agent.previousPosition().StayDuration, 0.0f) << "a real step starts the count again";
    EXPECT_EQ(agent.previousPosition().Position, agent.position().Vector);
}

// Exit removes both the progress and the remembered position, so nothing from the first visit can
// steer the second.
TEST_F(PatrolStateTest, LeavingAndComingBackStartsFromTheNearestWaypoint) {
    Route(0.0f);
    patrol.Enter(brain, state, agent);
    agent.isDestinationReached(true);
    patrol.Update(brain, state, agent);
    ASSERT_EQ(Point(), 1);
    patrol.Exit(brain, state, agent);
    EXPECT_FALSE(agent.hasPatrol());
    EXPECT_FALSE(agent.hasPreviousPosition());
    // From x 10 the last waypoint is 1 away and the middle one 4, so index 2 is the nearest.
    agent.ReplacePosition({10.0f, 0.0f, 2.0f});
    patrol.Enter(brain, state, agent);
    EXPECT_EQ(Point(), 2) << "not the next one after 1";
    EXPECT_EQ(agent.destination().Position, (Vector3{11.0f, 0.0f, 2.0f}));
}

// Update and Exit must cope with an agent that never received a patrol component. The single
// warning covers all three calls, so only one of them may report.
TEST_F(PatrolStateTest, WithoutWaypointsItStandsAndSaysSoOnceOnEntry) {
    Platform::LogCapture log;
    patrol.Enter(brain, state, agent);
    agent.isDestinationReached(true);
    patrol.Update(brain, state, agent);
    patrol.Exit(brain, state, agent);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_FALSE(agent.hasPatrol());
    EXPECT_FALSE(agent.hasDestination());
}

// Search --------------------------------------------------------------------------------------------

class SearchStateTest : public testing::Test {
protected:
    // Member initialisers have run by now, so the settings and the world can be used. Tests also
    // change the settings later and rely on the state sharing this object.
    SearchStateTest() {
        settings->WaypointStructures = {"Yard"};
        settings->PlayerRange = 3.0f;
        Structure("Yard", {{{2.0f, 0.0f, 1.0f}, 0.0f}, {{4.0f, 0.0f, 3.0f}, 0.0f}});
    }
    // The name is what links a structure to the settings: a search looks for the entries of
    // WaypointStructures.
    void Structure(const std::string& name, std::vector<WaypointPointEntry> points) {
        StructureEntity& structure = *world.structures.CreateEntity();
        structure.AddName(name);
        structure.AddWaypoint(std::move(points));
    }

    StatesWorld world;
    GameEntity& agent = world.Creature(1, {6.0f, 0.0f, 2.0f});
    std::shared_ptr<SearchStateSettings> settings = std::make_shared<SearchStateSettings>();
    FsmEntity& brain = world.Brain(agent);
    FsmStateEntity& state = world.State(settings);
};

// Measures a proportion, so it uses a real generator with a fixed seed and not a script. With 4000
// draws at one in ten the standard deviation is about 0.005, so the tolerance of 0.02 is about
// four of them.
TEST_F(SearchStateTest, AboutOnePointInTenLiesAroundThePlayerOnTheGroundWithinRange) {
    // The player stands at height 1 while the agent and the search points are at 0, so the height
    // check below can tell whose ground was used.
    const GameEntity& player = world.Player({8.0f, 1.0f, 2.0f});
    Platform::Engine::SeededRandom random(42);
    SearchState search{world.game, world.structures, random, world.time};
    int nearPlayer = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        search.Enter(brain, state, agent);
        const Vector3 point = agent.destination().Position;
        // Search points are copied exactly, so anything that equals neither of the yard's two
        // waypoints was drawn around the player.
        const bool searchPoint = point == Vector3{2.0f, 0.0f, 1.0f} || point == Vector3{4.0f, 0.0f, 3.0f};
        if (searchPoint) continue;
        ++nearPlayer;
        const Vector3 offset = point - player.position().Vector;
        EXPECT_FLOAT_EQ(offset.y, 0.0f) << "on the player's ground";
        // The distance may go one beyond the range, here 3 + 1 = 4, plus a little for rounding.
        EXPECT_LE(std::sqrt(offset.x * offset.x + offset.z * offset.z), settings->PlayerRange + 1.0f + 1e-4f);
    }
    EXPECT_NEAR(static_cast<double>(nearPlayer) / draws, 0.1, 0.02);
}

// The script supplies the choice, two values for the direction and then the distance. A first draw
// of 0.05 is under a tenth and so picks the player; from x 8 the distance of 4 along +x ends at
// 12.
TEST_F(SearchStateTest, ThePlayerDistanceIsDrawnFromAQuarterToOneBeyondTheRange) {
    world.Player({8.0f, 0.0f, 2.0f});
    SearchState search{world.game, world.structures, world.random, world.time};
    // Near the player; straight along +x (height 0, angle 0); the farthest distance.
    for (float f : {0.05f, 0.0f, 0.0f, 4.0f}) world.random.PushFloat(f);
    search.Enter(brain, state, agent);
    // The scripted source remembers the bounds of its latest draw, which is the distance: from
    // 0.25 to the range of 3 plus 1.
    EXPECT_FLOAT_EQ(world.random.LastMin(), 0.25f);
    EXPECT_FLOAT_EQ(world.random.LastMax(), 4.0f);
    EXPECT_NEAR(agent.destination().Position.x, 12.0f, 1e-4f);
    EXPECT_NEAR(agent.destination().Position.z, 2.0f, 1e-4f);
}

// The float of 0 would choose the player, but there is none. The search then draws structure 0 and
// waypoint 1, the yard's second point.
TEST_F(SearchStateTest, WithoutAPlayerThePlayerDrawFallsBackToTheSearchPoints) {
    SearchState search{world.game, world.structures, world.random, world.time};
    world.random.PushFloat(0.0f);
    world.random.PushInt(0);
    world.random.PushInt(1);
    search.Enter(brain, state, agent);
    EXPECT_EQ(agent.destination().Position, (Vector3{4.0f, 0.0f, 3.0f}));
}

// Only the timer decides. With a pause of 1 and steps of 0.5, the three updates come 0.5, 1 and
// 1.5 after entry; the second makes a new plan and moves the deadline to 2, so the count is 1.
TEST_F(SearchStateTest, ANewPointComesEveryPauseArrivedOrNotAndEveryFrameAtPauseZero) {
    struct Case {
        float pause;
        double step;
        int replans;
    };
    for (const Case c : {Case{0.0f, 0.0, 3}, Case{1.0f, 0.5, 1}, Case{1.0f, 1.0, 3}}) {
        SCOPED_TRACE(testing::Message() << c.pause << " every " << c.step);
        settings->Pause = c.pause;
        // Each point: a search point, the one structure, its first waypoint.
        Support::Core::ScriptedRandom random;
        // One set of draws more than the number of replans, because Enter makes a plan as well.
        // The 0.5 is over the tenth that would choose the player.
        for (int i = 0; i <= c.replans; ++i) {
            random.PushFloat(0.5f);
            random.PushInt(0);
            random.PushInt(0);
        }
        SearchState search{world.game, world.structures, random, world.time};
        // Both flags are raised beforehand to show that choosing a new destination clears them;
        // otherwise the agent would seem to have arrived already.
        agent.isDestinationReached(true);
        agent.isMovementInterrupted(true);
        search.Enter(brain, state, agent);
        EXPECT_FALSE(agent.isDestinationReached() || agent.isMovementInterrupted());
        // Counted from the present time, as the clock is not put back between cases.
        EXPECT_NEAR(agent.waypointPause().Timestamp, world.time.RealtimeSinceStartup() + c.pause, 1e-5);
        for (int i = 0; i < 3; ++i) {
            world.Advance(c.step);
            search.Update(brain, state, agent);
        }
        // Each plan draws exactly one float when it goes to a search point, so the number of calls
        // is the number of plans.
        EXPECT_EQ(random.FloatCalls(), 1 + c.replans);
        search.Exit(brain, state, agent);
        EXPECT_FALSE(agent.hasWaypointPause());
    }
}

// The three cases are an empty list of names, a name that no structure has, and a structure whose
// waypoint list is empty. In each, the old destination must survive.
TEST_F(SearchStateTest, BrokenSearchPointsKeepTheDestinationAndAreReportedOncePerName) {
    struct Case {
        std::vector<std::string> structures;
        const char* names;
    };
    for (const Case& c : {Case{{}, "no search structures"}, Case{{"Nowhere"}, "Nowhere"}, Case{{"Bare"}, "Bare"}}) {
        SCOPED_TRACE(c.names);
        // A new world and a new search for each case, so a warning already given in one cannot
        // silence the next.
        StatesWorld fresh;
        GameEntity& searcher = fresh.Creature(1, {6.0f, 0.0f, 2.0f});
        searcher.ReplaceDestination(Vector3{7.0f, 0.0f, 1.0f});
        if (!c.structures.empty() && c.structures[0] == "Bare") {
            StructureEntity& bare = *fresh.structures.CreateEntity();
            bare.AddName(std::string("Bare"));
            bare.AddWaypoint(std::vector<WaypointPointEntry>{});
        }
        auto broken = std::make_shared<SearchStateSettings>();
        broken->WaypointStructures = c.structures;
        FsmEntity& searcherBrain = fresh.Brain(searcher);
        FsmStateEntity& searcherState = fresh.State(broken);
        Platform::Engine::SeededRandom random(7);
        SearchState search{fresh.game, fresh.structures, random, fresh.time};
        Platform::LogCapture log;
        // Entering three times with the same search object is what shows that the warning is not
        // repeated.
        for (int i = 0; i < 3; ++i) {
            search.Enter(searcherBrain, searcherState, searcher);
            EXPECT_EQ(searcher.destination().Position, (Vector3{7.0f, 0.0f, 1.0f}));
            EXPECT_TRUE(searcher.hasWaypointPause()) << "the re-plan timer still runs";
        }
        ASSERT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
        const std::string& line = log.Lines()[0].text;
        EXPECT_NE(line.find(c.names), std::string::npos) << line;
        // The warning also carries the state's id, so it can be traced to the state whose settings
        // are wrong.
        EXPECT_NE(line.find(searcherState.id().Value.ToString()), std::string::npos) << line;
    }
}

// Noise inspection ----------------------------------------------------------------------------------

class InspectNoiseSourceStateTest : public testing::Test {
protected:
    // The quiet noise comes first in the list, is nearer and has the larger number in its entry.
    // Choosing the other one therefore shows that the sources' own values, 0.2 and 0.9, decide.
    InspectNoiseSourceStateTest() {
        agent.ReplaceHearingList(std::vector<LastKnown>{{quiet.id().Value, 1.0f, 0.0f, quiet.position().Vector},
                                                        {loud.id().Value, 0.5f, 0.0f, loud.position().Vector}});
    }
    // The component is missing until the first noise is marked; an empty list stands for that, so
    // tests can compare at any moment.
    std::vector<InstanceId> Inspected() const {
        return agent.hasInspectedNoiseSources() ? agent.inspectedNoiseSources().List : std::vector<InstanceId>{};
    }

    StatesWorld world;
    GameEntity& agent = world.Creature(1, {2.0f, 0.0f, 2.0f});
    GameEntity& quiet =
        GameContextExtensions::CreateNoiseSource(world.game, 5.0f, 0.2f, {3.0f, 0.0f, 1.0f}, 10.0f, ETeam::Any, 10.0f);
    GameEntity& loud =
        GameContextExtensions::CreateNoiseSource(world.game, 5.0f, 0.9f, {8.0f, 0.0f, 2.0f}, 10.0f, ETeam::Any, 10.0f);
    std::shared_ptr<InspectNoiseSourceStateSettings> settings = std::make_shared<InspectNoiseSourceStateSettings>();
    FsmEntity& brain = world.Brain(agent);
    FsmStateEntity& state = world.State(settings);
    InspectNoiseSourceState inspect{world.game, world.commands, world.random};
};

TEST_F(InspectNoiseSourceStateTest, EnteringWalksToNearTheLoudestNoise) {
    // Angle 0, radius sqrt(1): the offset is the whole 1.5 along +x.
    world.random.PushFloat(0.0f);
    world.random.PushFloat(1.0f);
    inspect.Enter(brain, state, agent);
    EXPECT_TRUE(agent.isVigilant());
    const auto walks = world.CommandsOf(agent);
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_NEAR(walks[0]->position().Vector.x, 9.5f, 1e-4f);
    EXPECT_NEAR(walks[0]->position().Vector.z, 2.0f, 1e-4f);
}

// The walk command is still there when the target is seen, so the sight alone must end the walk.
// Path, movement desire and mark all change in the same update.
TEST_F(InspectNoiseSourceStateTest, ASightedTargetStopsTheWalkAndMarksTheNoiseInOneUpdate) {
    world.random.PushFloat(0.0f);
    world.random.PushFloat(0.0f);
    inspect.Enter(brain, state, agent);
    Platform::Nav::ListPool pool;
    agent.AddPath(Ecs::Games::PathPoints(pool, pool.Claim(4)));
    // A desire other than zero, so that its reset can be seen.
    agent.ReplaceMovementDesire(Vector2{1.0f, 0.0f});
    const GameEntity& player = world.Player({4.0f, 0.0f, 2.0f});
    StatesWorld::Sees(agent, {&player});
    inspect.Update(brain, state, agent);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_EQ(agent.movementDesire().Direction, Vector2{});
    EXPECT_EQ(Inspected(), (std::vector<InstanceId>{loud.id().Value}));
}

// Marking does not check for an earlier entry: two updates after the walk leave the same id in the
// list twice. Code that reads the list has to accept duplicates.
TEST_F(InspectNoiseSourceStateTest, TheNoiseIsMarkedOnceTheWalkIsOverOnEveryFrameItRuns) {
    world.random.PushFloat(0.0f);
    world.random.PushFloat(0.0f);
    inspect.Enter(brain, state, agent);
    inspect.Update(brain, state, agent);
    EXPECT_TRUE(Inspected().empty()) << "still walking";
    // Removing the commands by hand stands for the finished walk, as nothing here carries commands
    // out.
    Ecs::Handlers::CommandContextExtensions::RemoveCommands(world.commands, agent);
    inspect.Update(brain, state, agent);
    inspect.Update(brain, state, agent);
    EXPECT_EQ(Inspected(), (std::vector<InstanceId>{loud.id().Value, loud.id().Value}));
}

// The pause is kept in the blackboard under the id from the settings, so Exit must remove exactly
// that entry, along with the alert flag.
TEST_F(InspectNoiseSourceStateTest, LeavingDropsTheAlertAndTheNamedPause) {
    settings->PauseId = 77;
    world.random.PushFloat(0.0f);
    world.random.PushFloat(0.0f);
    inspect.Enter(brain, state, agent);
    GameContextExtensions::Pause(agent, 77, 5.0f, true, 10.0f);
    inspect.Exit(brain, state, agent);
    EXPECT_FALSE(agent.isVigilant());
    EXPECT_EQ(agent.blackboard().Link->Floats.Find(77), nullptr);
}

// Replaces the two noises set up by the fixture with an empty list. Update must then neither walk
// nor mark, and must not add a second warning.
TEST_F(InspectNoiseSourceStateTest, WithoutAHeardNoiseItStandsAndSaysSoOnEntry) {
    agent.ReplaceHearingList(std::vector<LastKnown>{});
    Platform::LogCapture log;
    inspect.Enter(brain, state, agent);
    inspect.Update(brain, state, agent);
    EXPECT_TRUE(world.CommandsOf(agent).empty());
    EXPECT_TRUE(Inspected().empty());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
}

// Alert ---------------------------------------------------------------------------------------------

TEST(VigilantStateTest, EnteringStopsAndForgetsTargetAndGrudgeLeavingDropsThePause) {
    // Enter has to clear everything that would keep the creature busy: its path, hostility, fear,
    // anger and target. All of them are set beforehand, so each check can fail on its own.
    StatesWorld world;
    GameEntity& agent = world.Creature(1, {2.0f, 0.0f, 2.0f});
    auto settings = std::make_shared<VigilantStateSettings>();
    settings->VigilantPauseId = 12;
    FsmEntity& brain = world.Brain(agent);
    FsmStateEntity& state = world.State(settings);
    Platform::Nav::ListPool pool;
    agent.AddPath(Ecs::Games::PathPoints(pool, pool.Claim(4)));
    agent.isHostile(true);
    agent.isScared(true);
    agent.AddAngry(InstanceId(9));
    agent.AddVigilantTarget(InstanceId(9));
    VigilantState vigilant;
    vigilant.Enter(brain, state, agent);
    EXPECT_FALSE(agent.hasPath());
    EXPECT_TRUE(agent.isVigilant());
    EXPECT_FALSE(agent.isHostile() || agent.isScared());
    EXPECT_FALSE(agent.hasAngry() || agent.hasVigilantTarget());
    // Stored under the same id as VigilantPauseId, which is how Exit finds the pause it must drop.
    GameContextExtensions::Pause(agent, 12, 5.0f, true, 10.0f);
    vigilant.Exit(brain, state, agent);
    EXPECT_FALSE(agent.isVigilant());
    EXPECT_EQ(agent.blackboard().Link->Floats.Find(12), nullptr);
}

} // namespace
} // namespace NpcStatesTests
