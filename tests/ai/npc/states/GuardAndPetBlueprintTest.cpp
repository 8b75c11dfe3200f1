// A guard's and a pet's blueprints read from JSON and run by the brain update over the states as
// the scene binds them: the guard patrols, inspects a noise and searches, then stands alert and
// patrols again; the pet rests by its kennel, follows the player, fights on its leash and goes
// home. The words that stand for the blueprints' conditions ("Heard", "Enemy", ...) are raised by
// hand; the randomness is a seeded source, so the tests check where points may fall.

#include "StatesWorld.h"

#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmBrainUpdateSystems.h"
#include "ai/fsm/FsmContextExtensions.h"
#include "ai/fsm/FsmFactory.h"
#include "ai/fsm/FsmImplementationsDatabase.h"
#include "ai/fsm/FsmStateStrategy.h"
#include "ai/fsm/FsmStatesBuilder.h"
#include "ai/npc/builders/PetNpcBuilders.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/Behaviours/WaypointPointEntry.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/states/CalmStates.h"
#include "ai/npc/states/NpcStateReaders.h"
#include "ai/npc/states/PetStates.h"
#include "ai/npc/states/SubordinateStates.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateContext.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/di/Container.h"
#include "platform/engine/SeededRandom.h"
#include "support/ai/npc/builders/PetAnalyticsKit.h"
#include "support/core/ManualTime.h"
#include "world/structures/plan/LocationNavigator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace NpcStatesTests {
namespace {

using Ecs::Humans::Enums::EHumanState;
using Ecs::Npc::Behaviours::WaypointPointEntry;

// Wires a small state machine stack and walks two creatures through whole blueprints, one long
// scenario each. The constructor binds the state objects, registers the readers and parses the
// JSON; Start makes a brain and enters its root state; Say raises a word and runs one frame. State
// objects are single instances in the fixture, while what belongs to one creature lives on its
// entities. No path finder or command runner is present, so the tests move the creatures, raise
// the arrival flag and destroy commands themselves. Each step builds on the one before it, so the
// order within a scenario matters.
const char* const Guard = R"({"Root": 1, "States": [
    {"Kind": "Patrol", "Id": 1, "Name": "Patrol", "Transitions": [{"To": 2, "Trigger": "Heard"}]},
    {"Kind": "InspectNoiseSource", "Id": 2, "Name": "Inspect",
     "Transitions": [{"To": 3, "Trigger": "Inspected"}]},
    {"Kind": "Search", "Id": 3, "Name": "Search",
     "Settings": {"WaypointStructures": ["Yard"], "PlayerChance": 0.1, "PlayerRange": 2, "Pause": 2},
     "Transitions": [{"To": 4, "Trigger": "Alert"}]},
    {"Kind": "Vigilant", "Id": 4, "Name": "Alert", "Transitions": [{"To": 1, "Trigger": "Calm"}]}]})";

// Kennel leads only to Follow and nothing leads back to it. Fight returns to Follow, and Home has
// no transitions, so a pet sent there stays. The trigger words must match those passed to Say
// letter for letter.
const char* const Pet = R"({"Root": 1, "States": [
    {"Kind": "PetInKennel", "Id": 1, "Name": "Kennel", "Transitions": [{"To": 2, "Trigger": "Follow"}]},
    {"Kind": "SubordinateIdle", "Id": 2, "Name": "Follow",
     "Transitions": [{"To": 3, "Trigger": "Enemy"}, {"To": 4, "Trigger": "Leave"}]},
    {"Kind": "SubordinateAggressive", "Id": 3, "Name": "Fight", "Transitions": [{"To": 2, "Trigger": "Calm"}]},
    {"Kind": "SubordinateInactive", "Id": 4, "Name": "Home", "Settings": {"ShouldSendAnalytics": true}}]})";

// Distance over the ground; height is left out, so a difference in y cannot upset the checks on
// ranges.
float Ground(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// The commands not yet done with, oldest first (ids count up).
std::vector<CommandEntity*> Live(const std::vector<CommandEntity*>& commands) {
    std::vector<CommandEntity*> live;
    // Commands flagged as destroyed are left out, so a cancelled one is not counted as still
    // pending.
    for (CommandEntity* command : commands)
        if (!command->isDestroyed()) live.push_back(command);
    // Sorting by id lets a test rely on the index: entry 0 was made before entry 1, whatever order
    // the context returned them in.
    std::sort(live.begin(), live.end(),
              [](const CommandEntity* a, const CommandEntity* b) { return a->id().Value < b->id().Value; });
    return live;
}

// Member order is part of the wiring: the states hold references into the worlds, and the
// container, implementations, builder, factory and systems each use members declared above them.
// Members are destroyed in reverse order, so users go before what they refer to.
class GuardAndPetBlueprintTest : public testing::Test {
protected:
    GuardAndPetBlueprintTest() {
        // The instances are the fixture's own members, so the tests and the state machine work on
        // the same objects. A new state kind in a blueprint needs its object in this list too.
        for (IFsmState* state :
             std::initializer_list<IFsmState*>{&patrol, &inspect, &search, &vigilant, &kennel, &follow, &fight, &home})
            container.BindInstance(*state);
        container.Build();
        RegisterFrameworkReaders(readers);
        RegisterNpcStateReaders(readers);
        // Parsing comes after both reader registrations, because the readers turn each "Kind" and
        // its "Settings" into state data.
        blueprints = FsmBlueprintsDatabase::Parse({{"Guard", Guard}, {"Pet", Pet}}, readers);
        world.time.SetUnscaledDelta(0.1f);
    }

    // Creates a brain for the named blueprint and ties it to the agent by owner id. The owner and
    // the flags are set before the root state is entered, so the brain is complete when the state
    // first sees it.
    FsmEntity& Start(const std::string& blueprint, GameEntity& agent) {
        FsmEntity& brain = factory.Create(blueprints->Find(blueprint));
        brain.AddOwner(agent.id().Value);
        brain.isHeadFsm(true);
        brain.isActive(true);
        // The root state is entered by hand, so its effects can be checked before the first frame;
        // the guard test reads a destination straight after Start.
        strategy.Enter(brain, Current(brain), agent);
        return brain;
    }
    // Looks the state up by id at each call. Keep no result across a Say, because a transition
    // changes the id and the old reference would name the state just left.
    FsmStateEntity& Current(FsmEntity& brain) { return *GetEntityWithId(world.fsmStates, brain.currentState().Value); }
    std::string StateName(FsmEntity& brain) { return Current(brain).stateName().Value; }

    // The clock moves first so that both systems see the new time, then the brain update runs
    // before the state update. Passing other seconds lets a test cross a pause in one step.
    void Frame(double seconds = 0.1) {
        world.Advance(seconds);
        brainUpdate.Execute();
        stateUpdate.Execute();
    }
    // The word is added before the frame that handles it, so the brain is in the new state when
    // this returns. That frame also advances the clock by 0.1 seconds, which counts towards
    // running pauses.
    void Say(FsmEntity& brain, const std::string& word) {
        FsmContextExtensions::AddTrigger(brain, word);
        Frame();
    }

    StatesWorld world;
    ::Contexts project;
    Platform::Engine::SeededRandom random{172};
    // Reads buildings and structures from the project contexts, not from the StatesWorld. The
    // kennel must therefore be created in project, while the guard's yard belongs in
    // world.structures, where SearchState looks.
    Ecs::Structures::LocationNavigator navigator{
        {project.building(), project.structure(), project.actions(), project.game(), project.umpire()}};
    // The creature records also come from the project contexts, so the pet's record is made there
    // while the pet itself lives in world.game.
    Ecs::Npc::NpcContextProvider records{project};
    Support::Pets::PetAnalyticsKit petAnalytics{project.shared()};
    Ecs::Npc::PetAnalytics& analytics = petAnalytics.analytics;

    // The first four objects serve the guard's blueprint and the next four the pet's. Each gets
    // only the services it uses.
    PatrolState patrol{world.time};
    InspectNoiseSourceState inspect{world.game, world.commands, random};
    SearchState search{world.game, world.structures, random, world.time};
    VigilantState vigilant;
    PetInKennelState kennel{{navigator, world.commands, world.batches, world.time}};
    SubordinateIdleState follow{{world.game, world.commands, random, world.time}};
    SubordinateAggressiveState fight{{world.game, world.umpire, world.commands}};
    SubordinateInactiveState home{{records, world.game, analytics}};

    Platform::Di::Container container{"Scene"};
    FsmImplementationsDatabase implementations{container};
    FsmStatesBuilder builder{world.fsm, world.fsmStates, implementations};
    FsmFactory factory{builder};
    FsmStateStrategy strategy;
    FsmBrainUpdateSystem brainUpdate{{strategy, world.time}, world.fsm, world.game, world.fsmStates};
    FsmStateUpdateSystem stateUpdate{{strategy}, world.fsm, world.game, world.fsmStates};
    FsmBlueprintReaders readers;
    // Filled in the constructor body, since parsing needs readers that are already registered.
    std::unique_ptr<FsmBlueprintsDatabase> blueprints;
};

TEST_F(GuardAndPetBlueprintTest, AGuardPatrolsInspectsANoiseSearchesStandsAlertAndPatrolsAgain) {
    GameEntity& guard = world.Creature(1, {1.2f, 0.0f, 2.0f});
    // The number beside each point is its pause in seconds, so only the middle waypoint holds the
    // guard. From x 1.2 the first point is 0.2 away and the second 4.8.
    guard.ReplaceWaypoint(std::vector<WaypointPointEntry>{
        {{1.0f, 0.0f, 2.0f}, 0.0f}, {{6.0f, 0.0f, 2.0f}, 0.5f}, {{11.0f, 0.0f, 2.0f}, 0.0f}});
    const std::vector<Vector3> yard{{2.0f, 0.0f, 1.0f}, {4.0f, 0.0f, 3.0f}};
    StructureEntity& structure = *world.structures.CreateEntity();
    // The name must equal the one in the blueprint's "WaypointStructures"; the search finds its
    // points through it.
    structure.AddName("Yard");
    structure.AddWaypoint(std::vector<WaypointPointEntry>{{yard[0], 0.0f}, {yard[1], 0.0f}});
    FsmEntity& brain = Start("Guard", guard);
    ASSERT_EQ(StateName(brain), "Patrol");
    EXPECT_EQ(guard.destination().Position, (Vector3{1.0f, 0.0f, 2.0f})) << "the nearest waypoint first";

    // The path finder brings it to each waypoint in turn; the second one holds it half a second.
    guard.isDestinationReached(true);
    Frame();
    EXPECT_EQ(guard.destination().Position, (Vector3{6.0f, 0.0f, 2.0f}));
    // The arrival flag is lowered before the move and raised again after it, so the second arrival
    // is a separate event at the new position.
    guard.isDestinationReached(false);
    guard.ReplacePosition({6.0f, 0.0f, 2.0f});
    guard.isDestinationReached(true);
    Frame();
    // 0.3 seconds after the arrival frame is still inside the half second; the next 0.25 brings it
    // to 0.55 and releases the guard.
    Frame(0.3);
    EXPECT_EQ(guard.destination().Position, (Vector3{6.0f, 0.0f, 2.0f})) << "pausing at the waypoint";
    Frame(0.25);
    EXPECT_EQ(guard.destination().Position, (Vector3{11.0f, 0.0f, 2.0f}));
    guard.isDestinationReached(false);

    // A noise reaches its ears: the walk goes to within 1.5 units of it.
    GameEntity& noise =
        GameContextExtensions::CreateNoiseSource(world.game, 5.0f, 0.9f, {8.0f, 0.0f, 2.0f}, 10.0f, ETeam::Any, 10.0f);
    // Filled by hand because no hearing system runs here. The entry carries the noise's id, which
    // must later turn up in the inspected list.
    guard.ReplaceHearingList(std::vector<LastKnown>{{noise.id().Value, 0.9f, 0.0f, noise.position().Vector}});
    Say(brain, "Heard");
    ASSERT_EQ(StateName(brain), "Inspect");
    EXPECT_FALSE(guard.hasPatrol()) << "the patrol let go of its point";
    EXPECT_TRUE(guard.isVigilant());
    std::vector<CommandEntity*> walks = Live(world.CommandsOf(guard));
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(walks[0]->interactAction().Type, Plan::EActionType::Goto);
    // The point is drawn at random within the circle, so only its distance can be checked; the
    // small addition allows for float rounding.
    EXPECT_LE(Ground(walks[0]->position().Vector, noise.position().Vector), 1.5f + 1e-4f);
    Frame();
    EXPECT_FALSE(guard.hasInspectedNoiseSources()) << "still walking";
    // Destroying the command stands for the end of the walk. Only the update after it records the
    // noise as inspected.
    walks[0]->Destroy();
    Frame();
    ASSERT_TRUE(guard.hasInspectedNoiseSources());
    EXPECT_EQ(guard.inspectedNoiseSources().List.front(), noise.id().Value);

    // The search: a yard point (no player is in the scene), a new one every 2 s arrived or not.
    Say(brain, "Inspected");
    ASSERT_EQ(StateName(brain), "Search");
    EXPECT_FALSE(guard.isVigilant());
    // Exact comparison is fine here, because the destination is one of the listed points taken
    // over unchanged.
    const auto IsYardPoint = [&yard](const Vector3& point) { return point == yard[0] || point == yard[1]; };
    EXPECT_TRUE(IsYardPoint(guard.destination().Position));
    // The timestamp is compared instead of the destination, since the random choice may pick the
    // same yard point twice in a row.
    const float planned = guard.waypointPause().Timestamp;
    Frame(1.0);
    EXPECT_FLOAT_EQ(guard.waypointPause().Timestamp, planned);
    // 1.0 + 1.1 = 2.1 seconds have passed since the stamp was read, just over the blueprint's
    // pause of 2. The arrival flag is still down, so time alone causes the new plan.
    Frame(1.1);
    EXPECT_GT(guard.waypointPause().Timestamp, planned) << "a new point after the pause";
    EXPECT_TRUE(IsYardPoint(guard.destination().Position));

    // Alert, it forgets its grudge; calm again it patrols from the waypoint nearest to it.
    guard.AddAngry(InstanceId(9));
    // Both kinds of grudge are set, so that entering the alert state is shown to clear each of
    // them.
    guard.AddVigilantTarget(InstanceId(9));
    Say(brain, "Alert");
    ASSERT_EQ(StateName(brain), "Alert");
    EXPECT_FALSE(guard.hasWaypointPause()) << "the search dropped its timer";
    EXPECT_FALSE(guard.hasAngry() || guard.hasVigilantTarget());
    EXPECT_TRUE(guard.isVigilant());
    guard.ReplacePosition({10.0f, 0.0f, 2.0f});
    Say(brain, "Calm");
    ASSERT_EQ(StateName(brain), "Patrol");
    EXPECT_FALSE(guard.isVigilant());
    // Points count from zero. From x 10 the distances are 9, 4 and 1, so the last point is nearest
    // and the patrol does not start over from the first.
    EXPECT_EQ(guard.patrol().Point, 2);
    EXPECT_EQ(guard.destination().Position, (Vector3{11.0f, 0.0f, 2.0f}));
}

TEST_F(GuardAndPetBlueprintTest, APetRestsByItsKennelFollowsThePlayerFightsOnItsLeashAndGoesHome) {
    StructureEntity& house = *project.structure().CreateEntity();
    house.AddId(InstanceId(500));
    house.AddPosition({1.0f, 0.0f, 2.0f});
    BuildingEntity& building = *project.building().CreateEntity();
    building.AddBuildingId(Ecs::Building::BuildingId("Station.DogHouse"));
    // The building points to its structure by id, and the structure holds the position; without a
    // matching id the kennel could not be placed.
    building.AddStructureTarget(InstanceId(500));
    NpcEntity& record = *project.npc().CreateEntity();
    // Matches the "Dog" given to the creature below. This shared id is how the last state finds
    // the record to update.
    record.AddNpcId(NpcId("Dog"));
    record.AddNpcState(Ecs::Npc::ENpcState::Stay);
    GameEntity& player = world.Player({8.0f, 0.0f, 2.0f});
    player.ReplaceHostileTeams(std::vector<ETeam>{});
    GameEntity& pet = world.Creature(1, {5.0f, 0.0f, 2.0f}, ETeam::Player, "Dog");
    // The leash length used in the fight below.
    pet.AddSubordinateFightDistance(6.0f);

    // By the kennel: to the spot 2 units from it on the pet's side, then the sit, turned first.
    FsmEntity& brain = Start("Pet", pet);
    Frame();
    ASSERT_EQ(StateName(brain), "Kennel");
    // The kennel is at x 1 and the pet at x 5, so two units towards the pet gives x 3.
    EXPECT_EQ(pet.destination().Position, (Vector3{3.0f, 0.0f, 2.0f}));
    pet.ReplacePosition({3.0f, 0.0f, 2.0f});
    pet.isDestinationReached(true);
    Frame();
    std::vector<CommandEntity*> sit = Live(world.CommandsOf(pet));
    ASSERT_EQ(sit.size(), 2u);
    // The order matters: the turn is the older command, so the pet faces the right way before the
    // long animation holds it.
    EXPECT_EQ(sit[0]->action().Type, EHumanState::FaceAt);
    EXPECT_EQ(sit[1]->action().Type, EHumanState::LongAnimationPlain);
    pet.isDestinationReached(false);

    // Told to follow: the sit is cancelled and it takes a spot beside the player, on its side.
    GameContextExtensions::SetAsSeniorFor(player, pet);
    // The player was made the pet's senior just before this word, because the follow state takes
    // its place beside that senior.
    Say(brain, "Follow");
    ASSERT_EQ(StateName(brain), "Follow");
    EXPECT_TRUE(Live(world.CommandsOf(pet)).empty()) << "leaving the kennel cancels the sit";
    // A full second gives the follow state time to plan; the next check makes sure the old kennel
    // spot is no longer the destination.
    Frame(1.0);
    ASSERT_NE(pet.destination().Position, (Vector3{3.0f, 0.0f, 2.0f}));
    EXPECT_NEAR(Ground(pet.destination().Position, player.position().Vector), 1.0f, 1e-4f);
    EXPECT_LT(pet.destination().Position.x, player.position().Vector.x) << "on the pet's side";
    pet.ReplacePosition(pet.destination().Position);

    // A hostile creature near: the leash fight strikes it; the player walking off lets it go.
    GameEntity& enemy = world.Creature(20, {9.0f, 0.0f, 3.0f});
    // Two things make it an enemy: its hostile teams include the pet's team, and it is marked
    // hostile.
    enemy.ReplaceHostileTeams(std::vector<ETeam>{ETeam::Player});
    enemy.isHostile(true);
    Say(brain, "Enemy");
    ASSERT_EQ(StateName(brain), "Fight");
    std::vector<CommandEntity*> strikes = Live(world.CommandsOf(pet));
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_EQ(strikes[0]->interactAction().Type, Plan::EActionType::Attack);
    EXPECT_EQ(strikes[0]->target().Id, enemy.id().Value);
    strikes[0]->Destroy();
    player.ReplacePosition({0.5f, 0.0f, 0.5f});
    // The player is now 7 away in x and 1.5 in z, about 7.16 units and over the leash of 6. The
    // enemy is still only about 1.8 from the pet, so it is the leash that ends the fight and not
    // the enemy's distance.
    pet.ReplacePosition({7.5f, 0.0f, 2.0f});
    Frame();
    EXPECT_FALSE(pet.hasVigilantTarget()) << "beyond the leash";
    EXPECT_TRUE(Live(world.CommandsOf(pet)).empty());

    // Back beside the player, then sent home for good.
    Say(brain, "Calm");
    ASSERT_EQ(StateName(brain), "Follow");
    EXPECT_FALSE(pet.isHostile());
    Say(brain, "Leave");
    ASSERT_EQ(StateName(brain), "Home");
    EXPECT_EQ(record.npcState().Value, Ecs::Npc::ENpcState::Stay);
    // Home writes to the record as well as to the creature, so the place where the pet stays is
    // known after the creature is hidden.
    EXPECT_EQ(record.whereabouts().Point, "PetDefault");
    // One event exactly: the frame inside Say also runs after the state is entered and must not
    // send a second one.
    EXPECT_EQ(petAnalytics.Count("Pet.Return"), 1);
    EXPECT_FALSE(pet.hasSenior());
    // The link is cut at both ends; a leftover entry would keep the player leading a pet that has
    // gone home.
    EXPECT_TRUE(player.subordinates().List.empty());
    EXPECT_TRUE(pet.isHiddenForever());
}

} // namespace
} // namespace NpcStatesTests
