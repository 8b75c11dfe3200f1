// The follower's states: beside the senior, the chase of its enemies, the leash fight and going home.

#include "StatesWorld.h"

#include "ai/npc/builders/PetNpcBuilders.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/ENpcState.h"
#include "ai/npc/keys/EPetStateDuringMutantAttack.h"
#include "ai/npc/states/NpcStateSettings.h"
#include "ai/npc/states/SubordinateStates.h"
#include "commands/CommandContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Fsm/FsmEntity.h"
#include "ecs/FsmState/FsmStateEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/PathPoints.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/nav/ListPool.h"
#include "support/ai/npc/builders/PetAnalyticsKit.h"
#include "support/core/ManualTime.h"
#include "support/core/ScriptedRandom.h"
#include "world/structures/signals/location/ILocationPathfinder.h"
#include "world/structures/signals/location/OptimalExitFinder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace NpcStatesTests {
namespace SubordinateStatesTest {

namespace {

using Ecs::Games::EGameOperate;

// Height is left out: the squared x and z differences alone count, so points at different y can be
// zero apart.
float GroundDistance(const Vector3& a, const Vector3& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
}

// Beside the senior ---------------------------------------------------------------------------------

class SubordinateIdleStateTest : public testing::Test {
protected:
    // The members are built before this body runs, so the state entity was already given the
    // settings. The cooldown set here reaches it because both hold the same settings object.
    SubordinateIdleStateTest() {
        GameContextExtensions::SetAsSeniorFor(player, agent);
        settings->ChangePositionCooldown = 5.0f;
    }

    // One pass past the once-a-second gate; the angle, the radius and the distance it draws.
    void Pass(float angle = 0.0f, float distance = 0.0f) {
        // The values must be pushed in the order the state draws them: angle, radius, distance.
        // Calls here keep the defaults, so a triple left undrawn by one pass equals the triple of
        // the next and cannot shift a later result.
        world.random.PushFloat(angle);
        world.random.PushFloat(1.0f);
        world.random.PushFloat(distance);
        // The clock moves before the update. With no time passed, the once-a-second gate would
        // still be closed and nothing would be drawn.
        world.Advance(1.0);
        idle.Update(brain, state, agent);
    }
    // Two updates are needed before a spot can appear: one at second 0, which draws nothing, and
    // one at second 1, which draws the first three numbers.
    void FirstPass() {
        idle.Update(brain, state, agent); // starts the gates
        Pass();
    }

    // Declaration order matters from here on: the references point into the world, the state
    // entity needs the settings, and the idle state is built over the world's contexts, random
    // source and clock.
    StatesWorld world;
    Platform::Nav::ListPool pool;
    GameEntity& player = world.Player({5.0f, 0.0f, 2.0f});
    // The follower stands 1.9 units from the senior at x 5. The spot one unit from the senior on
    // its side is x 6.0, so the step would be 0.9, just under the one-unit limit.
    GameEntity& agent = world.Creature(1, {6.9f, 0.0f, 2.0f}, ETeam::Player, "Dog");
    FsmEntity& brain = world.Brain(agent);
    std::shared_ptr<SubordinateIdleStateSettings> settings = std::make_shared<SubordinateIdleStateSettings>();
    FsmStateEntity& state = world.State(settings);
    // The scene has no member for the follower's states, so each fixture or test here builds its
    // own from the scene's parts.
    SubordinateIdleState idle{{world.game, world.commands, world.random, world.time}};
};

TEST_F(SubordinateIdleStateTest, ASpotUnderAUnitAwayMovesOnlyAFollowerThatIsWalking) {
    FirstPass();
    EXPECT_FALSE(agent.hasDestination()) << "standing: a spot 0.9 units away is ignored";

    // The walking case gets its own scene, so gates and draws begin anew. Being local, the scene
    // ends before the fixture's pool, from which the walker's path is claimed.
    StatesWorld fresh;
    GameEntity& senior = fresh.Player({5.0f, 0.0f, 2.0f});
    GameEntity& walker = fresh.Creature(1, {6.9f, 0.0f, 2.0f}, ETeam::Player, "Dog");
    GameContextExtensions::SetAsSeniorFor(senior, walker);
    // Having a path is what makes the follower count as walking. The positions are those of the
    // standing case, so the spot is again 0.9 units away, yet here it is accepted.
    walker.AddPath(Ecs::Games::PathPoints(pool, pool.Claim(4)));
    FsmEntity& walkerBrain = fresh.Brain(walker);
    FsmStateEntity& walkerState = fresh.State(std::make_shared<SubordinateIdleStateSettings>());
    SubordinateIdleState walking{{fresh.game, fresh.commands, fresh.random, fresh.time}};
    walking.Update(walkerBrain, walkerState, walker);
    // The same angle, radius and distance that the fixture's pass pushes by default, written out
    // because that helper works on the fixture's own world.
    for (float value : {0.0f, 1.0f, 0.0f}) fresh.random.PushFloat(value);
    fresh.Advance(1.0);
    walking.Update(walkerBrain, walkerState, walker);
    ASSERT_TRUE(walker.hasDestination()) << "walking: the spot replaces the destination";
    // RandomOffsetRange (0, 0): exactly one unit from the senior, on the follower's side.
    EXPECT_NEAR(walker.destination().Position.x, 6.0f, 1e-5f);
    EXPECT_NEAR(walker.destination().Position.z, 2.0f, 1e-5f);
}

TEST_F(SubordinateIdleStateTest, ASeniorMovingHalfAUnitIsFollowedOnlyOnceTheCooldownHasPassed) {
    // At x 9 the follower is 3 units from the spot at x 6, well past the one-unit limit, so even a
    // standing follower gets a destination.
    agent.ReplacePosition({9.0f, 0.0f, 2.0f});
    FirstPass();
    ASSERT_TRUE(agent.hasDestination());
    EXPECT_NEAR(GroundDistance(agent.destination().Position, player.position().Vector), 1.0f, 1e-5f);
    const Vector3 first = agent.destination().Position;

    // The senior's move shifts the ideal spot from x 6.0 to x 6.5. An update that drew again would
    // therefore show up in the destination.
    player.ReplacePosition({5.5f, 0.0f, 2.0f});
    Pass();
    EXPECT_EQ(agent.destination().Position, first) << "moved 0.5 within the cooldown: the spot stays";
    // The three calls are those of the first spot, so the cooldown is checked before any number is
    // drawn.
    EXPECT_EQ(world.random.FloatCalls(), 3) << "nothing drawn";

    // The spot was drawn at second 1 and one pass has followed. Three more reach second 5, four
    // seconds after the draw and still inside the cooldown of five.
    for (int second = 0; second < 3; ++second) Pass();
    EXPECT_EQ(agent.destination().Position, first);
    // These passes reach seconds 6 and 7, so the result is the same whether or not exactly five
    // seconds counts as passed. The new spot is 5.5 + 1 = 6.5.
    Pass();
    Pass();
    EXPECT_NEAR(agent.destination().Position.x, 6.5f, 1e-5f) << "the cooldown has passed: a fresh spot";
}

TEST_F(SubordinateIdleStateTest, AnOwnedCommandOrNoSeniorLeavesTheSpot) {
    // This command has no owner component, so the search for the follower's commands must cope
    // with it and not take it as the follower's.
    world.commands.CreateEntity(); // a stray command of nobody
    agent.ReplacePosition({9.0f, 0.0f, 2.0f});
    idle.Update(brain, state, agent);
    // The command is added after the gates have started and the follower is far enough away, so
    // the owned command is what holds the spot back. Zero random calls show that the state stops
    // before drawing.
    Ecs::Handlers::CommandContextExtensions::CreateCommand(world.commands, agent.id().Value, Plan::EActionType::Goto);
    world.Advance(1.0);
    idle.Update(brain, state, agent);
    EXPECT_FALSE(agent.hasDestination());
    EXPECT_EQ(world.random.FloatCalls(), 0);

    StatesWorld fresh;
    GameEntity& alone = fresh.Creature(1, {6.9f, 0.0f, 2.0f}, ETeam::Player, "Dog");
    // The senior id is added directly because the helper needs a senior entity. No entity is
    // created here for 777, so the lookup finds nobody and the update must end quietly.
    alone.AddSenior(InstanceId(777));
    FsmEntity& aloneBrain = fresh.Brain(alone);
    FsmStateEntity& aloneState = fresh.State(std::make_shared<SubordinateIdleStateSettings>());
    SubordinateIdleState lonely{{fresh.game, fresh.commands, fresh.random, fresh.time}};
    lonely.Update(aloneBrain, aloneState, alone);
    fresh.Advance(1.0);
    lonely.Update(aloneBrain, aloneState, alone);
    EXPECT_FALSE(alone.hasDestination()) << "a senior that is gone: nothing this frame";
}

// Entering the chase sets both the hostile flag and the vigilant target. Entering idle has to
// clear both, or the follower would stand beside its senior still marked as fighting.
TEST_F(SubordinateIdleStateTest, EnteringForgetsTheChase) {
    agent.isHostile(true);
    agent.AddVigilantTarget(InstanceId(5));
    idle.Enter(brain, state, agent);
    EXPECT_FALSE(agent.isHostile());
    EXPECT_FALSE(agent.hasVigilantTarget());
}

// The chase and the leash ---------------------------------------------------------------------------

class SubordinateFightTest : public testing::Test {
protected:
    // The senior is hostile to no team, so hostility has to come from the enemies' own lists,
    // which name the player's team. Emptying one enemy's list is then enough to rule it out as a
    // target.
    SubordinateFightTest() {
        GameContextExtensions::SetAsSeniorFor(player, agent);
        player.ReplaceHostileTeams(std::vector<ETeam>{});
        // With the senior at x 5 the follower is 1 unit from it and the enemies 3 to 5, all within
        // 6. The leash test later moves the senior to x -2, which puts the follower 8 away.
        agent.AddSubordinateFightDistance(6.0f);
        for (GameEntity* enemy : {&own, &struck, &attacker})
            enemy->ReplaceHostileTeams(std::vector<ETeam>{ETeam::Player});
        // Only this enemy is aimed at the senior, so it is the only one the last step of the
        // chase's search can find.
        attacker.ReplaceVigilantTarget(player.id().Value);
        attacker.AddAttackTarget(player.id().Value);
    }
    // Call this only while the follower has a vigilant target, since it reads the component
    // without checking.
    InstanceId Chased() const { return agent.vigilantTarget().Id; }

    StatesWorld world;
    GameEntity& player = world.Player({5.0f, 0.0f, 2.0f});
    GameEntity& agent = world.Creature(1, {6.0f, 0.0f, 2.0f}, ETeam::Player, "Dog");
    GameEntity& own = world.Creature(10, {8.0f, 0.0f, 2.0f});
    GameEntity& struck = world.Creature(11, {9.0f, 0.0f, 2.0f});
    GameEntity& attacker = world.Creature(12, {10.0f, 0.0f, 2.0f});
    FsmEntity& brain = world.Brain(agent);
    FsmStateEntity& chaseState = world.State(std::make_shared<SubordinatePursueStateSettings>());
    FsmStateEntity& leashState = world.State(std::make_shared<SubordinateAggressiveStateSettings>());
    SubordinatePursueTargetState chase{{world.game, world.commands, world.time}};
    SubordinateAggressiveState leash{{world.game, world.umpire, world.commands}};
};

// All three candidates are valid at the start, so the first result shows precedence. Each later
// step removes the current winner and the next in line must appear: own, struck, attacker, then
// null.
TEST_F(SubordinateFightTest, TheChaseTakesItsOwnTargetThenTheSeniorsStrikeThenAnAttacker) {
    agent.AddVigilantTarget(own.id().Value);
    brain.AddFsmSeniorAttacked(struck.id().Value);
    EXPECT_EQ(chase.FindTarget(brain, agent), &own);

    own.ReplaceHostileTeams(std::vector<ETeam>{});
    EXPECT_EQ(chase.FindTarget(brain, agent), &struck) << "its own is no longer hostile to the senior";

    brain.RemoveFsmSeniorAttacked();
    EXPECT_EQ(chase.FindTarget(brain, agent), &attacker);

    attacker.isDead(true);
    EXPECT_EQ(chase.FindTarget(brain, agent), nullptr);

    // Entering without a target still raises the hostile flag, but it neither issues a command nor
    // overwrites the vigilant target, which has named the first enemy since the start.
    chase.Enter(brain, chaseState, agent);
    EXPECT_TRUE(agent.isHostile());
    EXPECT_TRUE(world.CommandsOf(agent).empty()) << "no target: no command";
    EXPECT_EQ(Chased(), own.id().Value) << "and the old target is kept";
}

// The follower has no target of its own here, so the senior's strike decides, ahead of the
// attacker that is also present. The Goto command carries the target's position at the moment of
// entry.
TEST_F(SubordinateFightTest, TheChaseWalksToTheTargetAndMarksIt) {
    brain.AddFsmSeniorAttacked(struck.id().Value);
    chase.Enter(brain, chaseState, agent);
    const std::vector<CommandEntity*> owned = world.CommandsOf(agent);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]->interactAction().Type, Plan::EActionType::Goto);
    EXPECT_EQ(owned[0]->position().Vector, struck.position().Vector);
    EXPECT_EQ(Chased(), struck.id().Value);
}

TEST_F(SubordinateFightTest, TheLeashFightAttacksWithinTheRadiusAndLetsGoBeyondIt) {
    agent.AddVigilantTarget(own.id().Value);
    leash.Update(brain, leashState, agent);
    std::vector<CommandEntity*> owned = world.CommandsOf(agent);
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]->interactAction().Type, Plan::EActionType::Attack);
    EXPECT_EQ(owned[0]->target().Id, own.id().Value);

    // An owned command blocks the next attack.
    agent.isHostile(true);
    // The follower is flagged hostile as well, so a search by that flag alone could return the
    // follower itself. The struck enemy is the other flagged creature and the one that must be
    // found.
    struck.isHostile(true);
    own.isDead(true);
    leash.Update(brain, leashState, agent);
    EXPECT_EQ(world.CommandsOf(agent).size(), 1u);
    EXPECT_FALSE(agent.hasVigilantTarget()) << "the dead target is dropped";

    // Marking the command destroyed is enough to unblock the state, even though no cleanup runs
    // here. The same update then picks a new target and issues the second attack.
    owned[0]->isDestroyed(true);
    leash.Update(brain, leashState, agent);
    ASSERT_TRUE(agent.hasVigilantTarget());
    EXPECT_EQ(Chased(), struck.id().Value) << "the first valid hostile creature, never itself";

    // The follower at x 6 is now 8 units from its senior, over the distance of 6. The target is
    // dropped although the follower still owns a live attack command.
    player.ReplacePosition({-2.0f, 0.0f, 2.0f});
    leash.Update(brain, leashState, agent);
    EXPECT_FALSE(agent.hasVigilantTarget()) << "beyond the fight radius";
    // The two are the command marked destroyed, which nothing here removes, and the attack on the
    // struck enemy. Letting go adds no third.
    EXPECT_EQ(world.CommandsOf(agent).size(), 2u);
}

// The retreat ----------------------------------------------------------------------------------------

class NoRoutes final : public Ecs::Structures::ILocationPathfinder {
public:
    // An empty path for every request means the exit finder can never offer an exit, which forces
    // the retreat onto its fallback.
    Ecs::Structures::LocationPath GetPath(const Vector3&, const InstanceId&,
                                          const Ecs::Structures::LocationAddress&) override {
        return {};
    }
};

TEST(SubordinateRetreatState, WithoutAnExitTheFollowerRunsForTheOriginAndReplansOnlyWhenAsked) {
    StatesWorld world;
    ::Contexts project;
    ::Shared::SharedContextProvider shared(project.shared());
    NoRoutes routes;
    Ecs::Structures::OptimalExitFinder exits({routes, world.structures, shared});
    // The finder is told that the location has loaded before the retreat first asks it for an
    // exit.
    exits.OnLocationLoaded();
    GameEntity& agent = world.Creature(1, {6.0f, 0.0f, 2.0f}, ETeam::Player, "Dog");
    FsmEntity& brain = world.Brain(agent);
    auto settings = std::make_shared<SubordinateRetreatStateSettings>();
    settings->Operates = {EGameOperate::Hostile, EGameOperate::InBattle};
    FsmStateEntity& state = world.State(settings);
    SubordinateRetreatState retreat{{exits, world.time}};
    retreat.Enter(brain, state, agent);
    EXPECT_EQ(agent.destination().Position, Vector3{}) << "no exit: the origin";
    // The operates listed in the settings are joined as bits into one value: 4 + 8 = 12.
    EXPECT_EQ(static_cast<int>(agent.operate().Type), 4 + 8);

    // A destination other than the origin serves as a marker: if the state planned again, it would
    // be overwritten. Ten seconds is longer than the 3.5 that suffice below, so the unset flag
    // holds it back, not the pause.
    agent.ReplaceDestination({1.0f, 0.0f, 1.0f});
    world.Advance(10.0);
    retreat.Update(brain, state, agent);
    EXPECT_EQ(agent.destination().Position, (Vector3{1.0f, 0.0f, 1.0f})) << "no re-plan unless asked";

    // The state entity shares this settings object, so the change takes effect without entering
    // the state again.
    settings->ShouldUpdateRetreatPath = true;
    retreat.Update(brain, state, agent); // starts the walk pause
    world.Advance(3.5);
    retreat.Update(brain, state, agent);
    EXPECT_EQ(agent.destination().Position, Vector3{});
}

// Going home --------------------------------------------------------------------------------------

class SubordinateInactiveTest : public testing::Test {
protected:
    // The record starts as following and in the forest, and the follower starts visible, so each
    // change made by going home differs from the starting value. The record has the same NPC id as
    // the follower.
    SubordinateInactiveTest() {
        GameContextExtensions::SetAsSeniorFor(player, agent);
        record.AddNpcId(NpcId("Dog"));
        record.AddNpcState(Ecs::Npc::ENpcState::Follow);
        record.AddWhereabouts(Plan::LocationId(std::string("Location.Forest")), "");
        agent.isVisible(true);
    }

    StatesWorld world;
    ::Contexts project;
    // The NPC records live in project-wide contexts, apart from the scene's own. The state reaches
    // them through this provider and the follower through the scene's game context.
    Ecs::Npc::NpcContextProvider records{project};
    NpcEntity& record = *project.npc().CreateEntity();
    GameEntity& player = world.Player({5.0f, 0.0f, 2.0f});
    GameEntity& agent = world.Creature(1, {6.0f, 0.0f, 2.0f}, ETeam::Player, "Dog");
    FsmEntity& brain = world.Brain(agent);
};

TEST_F(SubordinateInactiveTest, GoingHomeSendsTheRecordHomeHidesTheFollowerAndSaysSo) {
    Support::Pets::PetAnalyticsKit kit(project.shared());
    kit.At("Location.Forest");
    Ecs::Npc::PetAnalytics& analytics = kit.analytics;
    auto settings = std::make_shared<SubordinateInactiveStateSettings>();
    settings->ShouldSendAnalytics = true;
    settings->Operates = {EGameOperate::Idle, EGameOperate::Injured};
    FsmStateEntity& state = world.State(settings);
    SubordinateInactiveState home{{records, world.game, analytics}};
    home.Enter(brain, state, agent);
    EXPECT_EQ(record.npcState().Value, Ecs::Npc::ENpcState::Stay);
    EXPECT_EQ(record.whereabouts().Point, "PetDefault");
    EXPECT_EQ(kit.Count("Pet.Return"), 1);
    EXPECT_EQ(kit.Count("Pet.Injured"), 1);
    EXPECT_EQ(kit.events.calls,
              std::vector<std::string>{R"(Log(Dog, {"Using": {"0": {"Injury": "Location.Forest"}}}))"});
    ASSERT_TRUE(player.hasSpeak());
    ASSERT_EQ(player.speak().Messages.size(), 1u);
    EXPECT_EQ(player.speak().Messages[0].Value, "Message.DogReturnedToBase");
    // The link is kept on both sides, so both must be undone: the follower loses its senior and
    // the senior's list loses the follower.
    EXPECT_FALSE(agent.hasSenior());
    EXPECT_TRUE(player.subordinates().List.empty());
    // Two operate bits are joined, 1 + 128 = 129.
    EXPECT_EQ(static_cast<int>(agent.operate().Type), 1 + 128);
    EXPECT_TRUE(agent.isHiddenForever());
    EXPECT_FALSE(agent.isVisible());
}

// This state takes the world canvas where the other takes analytics. Both send the record home and
// cut the link to the senior, but this one also marks the pet dead for the attack and moves it out
// of the player's team.
TEST_F(SubordinateInactiveTest, TheMutantAttackDropOutIsDeadAtHomeAndUnselectable) {
    FsmStateEntity& state = world.State(std::make_shared<SubordinateInactiveInMutantAttackStateSettings>());
    SubordinateInactiveInMutantAttackState dropOut{{records, world.game, world.worldCanvas}};
    dropOut.Enter(brain, state, agent);
    EXPECT_EQ(record.npcState().Value, Ecs::Npc::ENpcState::Stay);
    EXPECT_EQ(record.petStateDuringMutantAttack().Value, Ecs::Npc::EPetStateDuringMutantAttack::Dead);
    EXPECT_FALSE(agent.hasSenior());
    // The value is two bits, 8 + 16, with the settings left at their defaults.
    EXPECT_EQ(static_cast<int>(agent.operate().Type), 24);
    EXPECT_EQ(agent.team().Value, ETeam::Unselectable);
}

} // namespace

} // namespace SubordinateStatesTest
} // namespace NpcStatesTests
