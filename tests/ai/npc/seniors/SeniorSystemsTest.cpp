// Followers in step with their senior, the execution scene and a nest's minions.

#include "ai/npc/seniors/SeniorSystems.h"
#include "SeniorsWorld.h"
#include "ai/npc/entities/NpcContextExtensions.h"
#include "ai/npc/seniors/ExecutionSystems.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Npc/NpcEntity.h"
#include "ui/hud/screens/ScreenWindows.h"

#include <gtest/gtest.h>

#include <vector>

namespace SeniorSystemsTest {
namespace {

using namespace SeniorsTests;
using Ecs::Games::EGameOperate;
using Ecs::Games::GameContextExtensions;
using Platform::Vector3;

// Masks out the Follow bit, so other operate bits may be set as well. An agent without the
// component doesn't follow.
bool Follows(const GameEntity& agent) {
    return agent.hasOperate() &&
           (static_cast<std::int32_t>(agent.operate().Type) & static_cast<std::int32_t>(EGameOperate::Follow)) != 0;
}

// Holds the two systems that answer a change of senior: one for the operate bits, one for the
// team. Each test gets a fresh world.
class SeniorSystems : public testing::Test, protected SeniorsWorld {
protected:
    void Run() {
        operate.Execute();
        team.Execute();
    }
    Ecs::Npc::NpcChangeOperateToSeniorSystem operate{game};
    Ecs::Npc::NpcChangeTeamToSeniorSystem team{{game, npc, database}};
};

TEST_F(SeniorSystems, APetFollowingThePlayerTakesItsTeamAndEnmitiesAndGivesThemBackAfter) {
    GameEntity& player = Player();
    GameEntity& dog = Dog();
    // Other operate bits stay as they are.
    dog.AddOperate(EGameOperate::Quest);
    GameContextExtensions::SetAsSeniorFor(player, dog);
    Run();
    EXPECT_TRUE(Follows(dog));
    // Compared as a whole value, not by mask, so a lost Quest bit or an extra one would both fail.
    EXPECT_EQ(dog.operate().Type, static_cast<EGameOperate>(static_cast<std::int32_t>(EGameOperate::Quest) |
                                                            static_cast<std::int32_t>(EGameOperate::Follow)));
    EXPECT_EQ(dog.team().Value, ETeam::Player);
    EXPECT_EQ(dog.hostileTeams().List, (std::vector<ETeam>{ETeam::Mutants, ETeam::Military}));

    // A dog has no list of hostile teams until the team system writes one, as the next test shows.
    // The Animals list after the release is therefore set anew, not a remembered value put back.
    GameContextExtensions::RemoveSubordinate(player, dog);
    Run();
    EXPECT_FALSE(Follows(dog));
    EXPECT_EQ(dog.operate().Type, EGameOperate::Quest);
    EXPECT_EQ(dog.team().Value, ETeam::Pet);
    EXPECT_EQ(dog.hostileTeams().List, std::vector<ETeam>{ETeam::Animals});
}

TEST_F(SeniorSystems, DuringAMutantAttackThePetsFollowBitChangesButNotItsTeam) {
    GameEntity& player = Player();
    GameEntity& dog = Dog();
    NpcEntity& record = Ecs::Npc::NpcContextExtensions::Create(npc.Context(), NpcId("Dog"));
    // Having this component is enough to hold the team back; it carries just a value-initialised
    // state. The bit system isn't affected by it.
    record.AddPetStateDuringMutantAttack(Ecs::Npc::EPetStateDuringMutantAttack{});
    GameContextExtensions::SetAsSeniorFor(player, dog);
    Run();
    EXPECT_TRUE(Follows(dog));
    EXPECT_EQ(dog.team().Value, ETeam::Pet);
    EXPECT_FALSE(dog.hasHostileTeams());

    record.RemovePetStateDuringMutantAttack();
    // Dropping and setting the senior again gives the systems a fresh change to react to. Both
    // happen before one Run, so the link that exists at that point decides.
    GameContextExtensions::RemoveSubordinate(player, dog);
    GameContextExtensions::SetAsSeniorFor(player, dog);
    Run();
    EXPECT_EQ(dog.team().Value, ETeam::Player) << "the record without the state: the team follows again";
}

TEST_F(SeniorSystems, ATeamWithoutAFriendshipRowThrowsItsMessage) {
    GameEntity& senior = Creature(5);
    // Survivors has no friendship row in the test database, so the hostile teams for this senior
    // can't be found.
    senior.AddTeam(ETeam::Survivors);
    GameEntity& dog = Dog();
    GameContextExtensions::SetAsSeniorFor(senior, dog);
    try {
        // Only the team system runs, which ties the exception to it. If nothing is thrown, FAIL
        // ends the test with its own message.
        team.Execute();
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()), "Friendship for id \"Survivors\" was not found!");
    }
}

// Followers of a dead senior can't be picked; once it is revived, each takes its own kind's team from
// the table, not the one it had before. Followers the table can't speak for, or that are gone, are
// left as they are.
TEST(SeniorDead, FollowersTurnUnselectableAndTakeTheirRowsTeamBackAtRevival) {
    SeniorsWorld world;
    Ecs::Npc::SeniorDeadSetSubordinatesUnselectableSystem system({world.game, world.database});
    GameEntity& senior = world.Creature(5);
    GameEntity& dog = world.Dog(2);
    // Set to something other than the Pet of its row, so the revival shows which of the two is
    // used.
    dog.ReplaceTeam(ETeam::Player);
    GameEntity& stranger = world.Creature(3);
    // A kind the table doesn't know. The next creature has no NPC id at all, which is the other
    // way to have no row.
    stranger.AddNpc(NpcId("Ghost"));
    stranger.AddTeam(ETeam::Mutants);
    GameEntity& bare = world.Creature(4);
    bare.AddTeam(ETeam::Survivors);
    // 99 names no creature, and the system has to get past it.
    senior.AddSubordinates({InstanceId(2), InstanceId(3), InstanceId(4), InstanceId(99)});

    senior.isDead(true);
    system.Execute();
    for (const GameEntity* follower : {&dog, &stranger, &bare}) EXPECT_EQ(follower->team().Value, ETeam::Unselectable);

    senior.isDead(false);
    system.Execute();
    EXPECT_EQ(dog.team().Value, ETeam::Pet);
    // With no row there is nothing to go back to: both stay Unselectable after the revival, and
    // their earlier teams, Mutants and Survivors, are not restored.
    EXPECT_EQ(stranger.team().Value, ETeam::Unselectable);
    EXPECT_EQ(bare.team().Value, ETeam::Unselectable);

    // A creature that dies without followers is no senior here.
    GameEntity& loner = world.Creature(6);
    loner.isDead(true);
    // A team that differs from both Pet and Unselectable, so a stray write to the dog by this run
    // would show.
    dog.ReplaceTeam(ETeam::Player);
    system.Execute();
    EXPECT_EQ(dog.team().Value, ETeam::Player);
}

TEST(SubordinatesStealth, FollowersCopyCrouchAndStealthOnlyWhenTheLeadersStealthChanges) {
    SeniorsWorld world;
    Ecs::Npc::SubordinatesUpdateStealthSystem system({world.game});
    GameEntity& player = world.Player();
    GameEntity& dog = world.Dog(2);
    GameEntity& second = world.Dog(3);
    GameContextExtensions::SetAsSeniorFor(player, dog);
    GameContextExtensions::SetAsSeniorFor(player, second);
    // An id that names nobody is passed over.
    player.ReplaceSubordinates({InstanceId(2), InstanceId(99), InstanceId(3)});

    player.isCrouch(true);
    system.Execute();
    EXPECT_FALSE(dog.isCrouch()) << "crouching alone is not copied";

    // The change of stealth is what starts the copying, and it brings the crouch set earlier along
    // with it.
    player.isStealth(true);
    system.Execute();
    for (GameEntity* follower : {&dog, &second}) {
        EXPECT_TRUE(follower->isCrouch());
        EXPECT_TRUE(follower->isStealth());
    }

    // The leader stands up while still in stealth, so the followers keep the old crouch. They
    // catch up only at the next stealth change below.
    player.isCrouch(false);
    system.Execute();
    EXPECT_TRUE(dog.isCrouch());

    player.isStealth(false);
    system.Execute();
    for (GameEntity* follower : {&dog, &second}) {
        EXPECT_FALSE(follower->isCrouch());
        EXPECT_FALSE(follower->isStealth());
    }

    // A leader without followers changes nothing.
    GameEntity& loner = world.Creature(7);
    // The component is there but its list is empty, so the system has nobody to walk through.
    loner.AddSubordinates({});
    loner.isStealth(true);
    system.Execute();
    EXPECT_FALSE(dog.isStealth());
}

// Covers both answers to the execution flag of a creature: the movie window with its scene marks,
// and the followers' visibility.
class Execution : public testing::Test, protected SeniorsWorld {
protected:
    // Both systems watch the same flag, so every Run here passes a change through the window part
    // and then the follower part.
    void Run() {
        movie.Execute();
        visibility.Execute();
    }
    DuderoContext& dudero = contexts.dudero();
    Ecs::Npc::ExecutionMovieModeSystem movie{{dudero, opener}, game};
    Ecs::Npc::ExecutionSubordinateVisibilitySystem visibility{{game}};
};

TEST_F(Execution, TheBlowOpensMovieModeHidingArrowAndPathAndItsEndGoesBackOneWindow) {
    // Arrow and path are both created and switched on first, so that being hidden and shown again
    // can be seen.
    dudero.SetSceneArrow(true, Vector3{});
    DuderoEntity& arrow = *dudero.sceneArrowEntity();
    arrow.isActive(true);
    dudero.isScenePath(true);
    DuderoEntity& path = *dudero.scenePathEntity();
    path.isActive(true);
    GameEntity& target = Creature(10);

    target.isExecuted(true);
    Run();
    // An assertion that stops the test, since the next lines read the first opened window.
    ASSERT_EQ(opener.calls, std::vector<std::string>{"Open"});
    EXPECT_TRUE(opener.opened[0].type == Ui::WindowTypeKey::Of<Ui::MovieModeWindow>());
    EXPECT_EQ(opener.opened[0].openType, Tarvesk::Windows::EOpenWindowType::Default);
    EXPECT_FALSE(arrow.isActive());
    EXPECT_FALSE(path.isActive());
    EXPECT_TRUE(dudero.isBlockPointAt());

    target.isExecuted(false);
    Run();
    // The opener keeps a running list, so the earlier Open is still in it; one Back was added, not
    // a second Open.
    EXPECT_EQ(opener.calls, (std::vector<std::string>{"Open", "Back"}));
    EXPECT_TRUE(arrow.isActive());
    EXPECT_TRUE(path.isActive());
    EXPECT_FALSE(dudero.isBlockPointAt());
}

TEST_F(Execution, WithoutTheArrowOnlyTheWindowChangesAndAMissingPathIsNoFault) {
    GameEntity& target = Creature(10);
    target.isExecuted(true);
    Run();
    // With no arrow in the scene the pointing block isn't set either, though the window has
    // opened.
    EXPECT_FALSE(dudero.isBlockPointAt());
    // The arrow appears in the middle of the execution and no path is ever made, so the end has to
    // show the one and manage without the other.
    dudero.SetSceneArrow(true, Vector3{});
    target.isExecuted(false);
    Run();
    EXPECT_EQ(opener.calls, (std::vector<std::string>{"Open", "Back"}));
    EXPECT_TRUE(dudero.sceneArrowEntity()->isActive());
    EXPECT_FALSE(dudero.isBlockPointAt());
}

TEST_F(Execution, FollowersLeavePlayAndViewWhileTheLastCollectedTargetIsExecuted) {
    GameEntity& player = Player();
    GameEntity& dog = Dog();
    dog.isActive(true);
    dog.isVisible(true);
    GameContextExtensions::SetAsSeniorFor(player, dog);
    // Adds an id without a creature; the dog, listed before it, must still be handled.
    player.ReplaceSubordinates({InstanceId(2), InstanceId(99)});
    GameEntity& first = Creature(10);
    GameEntity& second = Creature(11);

    first.isExecuted(true);
    Run();
    EXPECT_FALSE(dog.isActive());
    EXPECT_FALSE(dog.isVisible());

    // In one run the last collected creature decides, even while another one is executed.
    second.isExecuted(true);
    // Collected in this order: second, then first. The last one, first, is no longer executed, so
    // the dog returns although second still is.
    first.isExecuted(false);
    Run();
    EXPECT_TRUE(second.isExecuted());
    EXPECT_TRUE(dog.isActive());
    EXPECT_TRUE(dog.isVisible());

    // Now first is the only one collected and it is executed, so the dog leaves again.
    first.isExecuted(true);
    Run();
    EXPECT_FALSE(dog.isActive());
}

TEST_F(Execution, APlayerWithoutFollowersOrNoPlayerLeavesEveryoneAlone) {
    GameEntity& dog = Dog();
    dog.isActive(true);
    GameEntity& target = Creature(10);
    target.isExecuted(true);
    Run(); // no player
    GameEntity& player = Player();
    player.AddSubordinates({});
    // Off and on again without a run between: the flag ends as it was, but the system has a change
    // to look at, this time with a player present.
    target.isExecuted(false);
    target.isExecuted(true);
    Run();
    // The dog was never put among the player's followers, so neither run may touch it.
    EXPECT_TRUE(dog.isActive());
}

// A minion takes the nest's position only if it exists, is alive and has no attack target.
TEST(MinionsGoto, AliveIdleMinionsGoWhereTheNestPointsAndBusyOnesKeepTheirWay) {
    SeniorsWorld world;
    Ecs::Npc::MinionsGotoSystem system({world.game});
    GameEntity& nest = world.Creature(1);
    nest.isOverlord(true);
    GameEntity& idle = world.Creature(2);
    GameEntity& dead = world.Creature(3);
    dead.isDead(true);
    // Its own destination, different from the nest's, lets the test tell "left alone" from "sent".
    // The attacking one gets its own too.
    dead.AddDestination(Vector3{1, 0, 1});
    GameEntity& attacking = world.Creature(4);
    // No creature has the id 50; carrying the component is what makes the minion busy.
    attacking.AddAttackTarget(InstanceId(50));
    attacking.AddDestination(Vector3{2, 0, 2});
    // 99 names nobody and stands before 4 in the list, so minion 4 being sent later also shows
    // that the walk goes on past a missing one.
    nest.AddMinions({InstanceId(2), InstanceId(3), InstanceId(99), InstanceId(4)});

    nest.AddMinionsPosition(Vector3{8, 0, 8});
    system.Execute();
    EXPECT_EQ(idle.destination().Position, (Vector3{8, 0, 8}));
    EXPECT_EQ(dead.destination().Position, (Vector3{1, 0, 1}));
    EXPECT_EQ(attacking.destination().Position, (Vector3{2, 0, 2}));

    // Only a later setting reaches the minion that stopped attacking.
    attacking.RemoveAttackTarget();
    // Runs without a new position: the end of an attack alone doesn't send the minion, which keeps
    // 2, 0, 2 until the nest is set to 9, 0, 9.
    system.Execute();
    EXPECT_EQ(attacking.destination().Position, (Vector3{2, 0, 2}));
    nest.ReplaceMinionsPosition(Vector3{9, 0, 9});
    system.Execute();
    EXPECT_EQ(attacking.destination().Position, (Vector3{9, 0, 9}));

    // A creature that is no overlord sends nobody.
    GameEntity& other = world.Creature(5);
    // Shares minion 2 with the nest but isn't marked as overlord, so idle must keep the 9, 0, 9 it
    // got from the nest's second setting.
    other.AddMinions({InstanceId(2)});
    other.AddMinionsPosition(Vector3{-5, 0, -5});
    system.Execute();
    EXPECT_EQ(idle.destination().Position, (Vector3{9, 0, 9}));
}

} // namespace

} // namespace SeniorSystemsTest
