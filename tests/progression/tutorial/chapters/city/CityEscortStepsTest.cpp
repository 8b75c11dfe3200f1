// The escort through the battle zones over the City world: Eva set on the player, Ellie walked from
// waypoint to waypoint with the arrow on her, the whereabouts written for the saves, the fights'
// teams, and the walls and blockers switched on the way.

#include "EscortWorld.h"

#include "ai/npc/NpcDatabase.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "progression/tutorial/chapters/city/CityEscortSteps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace CityEscortStepsTest {
namespace {

using namespace Ecs::Tutorial::City;
using namespace Tests::TutorialCity;
using Ecs::Umpire::ETeam;

// The bases are built before the constructor body runs, so the world's creatures already exist
// when Ellie is given her enemies there.
class CityEscortStepsTest : public ::testing::Test, public Tests::TutorialCity::EscortWorld {
protected:
    CityEscortStepsTest() {
        Ecs::Npc::NpcDatabase::Tables tables;
        // The one friendship row the fights need: a creature moved to the tutorial enemies takes
        // the player and the survivors as its enemies. Ellie starts with the mutants alone, so
        // tests can see whether that entry survives a fight.
        tables.Friendship.push_back({ETeam::EnemyTutorial, {ETeam::Player, ETeam::Survivors}});
        npcs = std::make_unique<Ecs::Npc::NpcDatabase>(std::move(tables));
        ellie->AddHostileTeams(std::vector<ETeam>{ETeam::Mutants});
    }

    // A sleeping mutant of the spawn group at x, on the neutral team.
    GameEntity& Sleeper(const std::string& group, float x) {
        // The running number gives each sleeper its own id, Mutant0, Mutant1 and so on, so a test
        // can tell from the arrow's target which one it points at.
        GameEntity& creature = Creature(Ecs::Npc::NpcId("Mutant" + std::to_string(sleepers++)), Vector3{x, 0.0f, 0.0f});
        creature.AddSpawnGroup(group);
        creature.AddTeam(ETeam::Neutral);
        return creature;
    }
    // How often the tutorial enemies stand among Ellie's enemies.
    long EllieHostileToEnemies() {
        // A missing list and a list without the entry both give 0. The entries are counted instead
        // of merely looked for, so one added twice shows up as 2.
        if (!ellie->hasHostileTeams()) return 0;
        const auto& list = ellie->hostileTeams().List;
        return std::count(list.begin(), list.end(), ETeam::EnemyTutorial);
    }
    // Held by pointer because the database is built in the constructor body, once its tables have
    // been filled. Steps receive it by dereference, so it must stay alive as long as they do.
    std::unique_ptr<Ecs::Npc::NpcDatabase> npcs;
    int sleepers = 0;
};

// --- Eva and Ellie on the way ---

TEST_F(CityEscortStepsTest, EvaIsSetOnThePlayerReadAtEntering) {
    // One step object is used for both halves, so the agent has to be looked up each time it is
    // asked for; an id stored at construction would still name Eva after she is gone.
    CityEvaFollowToPlayerTutorialStep step{game};
    EXPECT_EQ(step.Agent(), eva->id().Value);
    EXPECT_EQ(step.Target(), player->id().Value);
    EXPECT_EQ(Play(step), EPathProcessResult::Success);
    ASSERT_TRUE(eva->hasNpcPursueTarget());
    EXPECT_EQ(eva->npcPursueTarget().Id, player->id().Value);

    // Without Eva in the scene nothing is chased.
    eva->RemoveNpcPursueTarget();
    // Only the npc component is removed. The entity itself stays, so the last check can still read
    // it and see that no new target was written to it.
    eva->RemoveNpc();
    EXPECT_EQ(step.Agent(), InstanceId::None());
    EXPECT_EQ(Play(step), EPathProcessResult::Success);
    EXPECT_FALSE(eva->hasNpcPursueTarget());
}

TEST_F(CityEscortStepsTest, TheArrowIsOnEllieAfterEnteringAndGoneAfterLeaving) {
    Named(CityEscortNames::Waypoint1, Vector3{30.0f, 0.0f, 0.0f});
    CityEllieMoveToPointTutorialStep step{MoveNeeds(), dudero, structures};
    step.Enter();
    ASSERT_TRUE(ArrowOn());
    EXPECT_EQ(ArrowTarget(), "Ellie");
    ASSERT_TRUE(ellie->hasDestination());
    EXPECT_EQ(ellie->destination().Position, (Vector3{30.0f, 0.0f, 0.0f}));
    // Success comes on the first Execute although Ellie was only just given her destination, so
    // the tutorial moves on while she is still walking.
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success) << "Ellie is not waited for";
    step.Exit();
    EXPECT_FALSE(ArrowOn());

    // The waypoint is read at each use: moved in the plan, Ellie is sent to its new place.
    Named(CityEscortNames::Waypoint1).ReplacePosition(Vector3{40.0f, 0.0f, 0.0f});
    // The same step is entered a second time; a waypoint remembered from the first Enter would
    // send Ellie to x = 30 instead of 40.
    step.Enter();
    EXPECT_EQ(ellie->destination().Position, (Vector3{40.0f, 0.0f, 0.0f}));
}

TEST_F(CityEscortStepsTest, FollowingEllieSendsHerToTheFirstWaypointAgainAndWaitsForHer) {
    Named(CityEscortNames::Waypoint1, Vector3{12.0f, 0.0f, 0.0f});
    // Ellie starts with an old destination and its arrival flag set. Enter has to replace the
    // first and clear the second, or the old flag would count as having arrived at the new
    // waypoint.
    ellie->ReplaceDestination(Vector3{99.0f, 0.0f, 0.0f});
    ellie->isDestinationReached(true);
    CityFollowToEllieTutorialStep step{{game, navigator}, dudero, {structures}};
    step.Enter();
    EXPECT_EQ(ellie->destination().Position, (Vector3{12.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(ellie->isDestinationReached());
    EXPECT_EQ(ArrowTarget(), "Ellie");

    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress) << "the player is 10 away";
    // Two conditions must hold together: the player near Ellie and Ellie at her waypoint. Here the
    // first is met and the second is not, so the step still waits.
    MovePlayer(Vector3{8.0f, 0.0f, 0.0f});
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress) << "close, but Ellie has not arrived";
    ellie->isDestinationReached(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_FALSE(ArrowOn());
}

// Both walks that move the party's whereabouts write Ellie's and Eva's, in the City, for the saves.
TEST_F(CityEscortStepsTest, TheWhereaboutsOfEllieAndEvaAreWrittenAtBothZones) {
    NpcEntity& ellieRecord = NpcRecord(EllieId);
    NpcEntity& evaRecord = NpcRecord(EvaId);
    struct Case {
        const char* name;
        // A factory rather than a ready step, because the two steps are different types with
        // different needs. Each one is built inside the loop, right before it is entered.
        std::function<std::unique_ptr<ITutorialStep>()> make;
        std::string elliePoint;
        std::string evaPoint;
    };
    const std::vector<Case> cases{
        {"3028",
         [&] {
             return std::make_unique<CityEllieMoveToPoint2TutorialStep>(
                 MoveNeeds(), dudero, structures, CityEllieMoveToPoint2TutorialStepNeeds{npcProvider});
         },
         "Outdoor.EllieFirstKillMutantsPosition", "Outdoor.EvaFirstKillMutantsPosition"},
        {"3036",
         [&] {
             return std::make_unique<CityEllieMoveToPoint4TutorialStep>(
                 MoveNeeds(), dudero, structures, CityEllieMoveToPoint4TutorialStepNeeds{npcProvider});
         },
         "Helipad.Ground.Helipad_space.EllieHelicopterPosition", "Helipad.Ground.Helipad_space.EvaHelicopterPosition"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto step = c.make();
        // Nothing but Enter runs before the checks, so the whereabouts are written as the walk
        // begins and a save made on the way already holds the new place. In the second pass the
        // records still have the first zone's points, which must be replaced.
        step->Enter();
        ASSERT_TRUE(ellieRecord.hasWhereabouts());
        EXPECT_EQ(ellieRecord.whereabouts().Name.Value(), "Location.City");
        EXPECT_EQ(ellieRecord.whereabouts().Point, c.elliePoint);
        ASSERT_TRUE(evaRecord.hasWhereabouts());
        EXPECT_EQ(evaRecord.whereabouts().Name.Value(), "Location.City");
        EXPECT_EQ(evaRecord.whereabouts().Point, c.evaPoint);
        EXPECT_EQ(ArrowTarget(), "Ellie");
        step->Exit();
    }
}

// Leaving each zone Ellie calms down and the zone's blocker opens; the other blocker stays.
TEST_F(CityEscortStepsTest, LeavingAZoneCalmsEllieAndOpensOnlyItsBlocker) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ITutorialStep>()> make;
        std::string opened;
        std::string kept;
        std::string point;
    };
    const std::vector<Case> cases{
        {"3032", [&] { return std::make_unique<CityEllieMoveToPoint3TutorialStep>(MoveNeeds(), dudero, structures); },
         CityEscortNames::FirstBlocker, CityEscortNames::SecondBlocker, CityEscortNames::Waypoint3},
        {"3036",
         [&] {
             return std::make_unique<CityEllieMoveToPoint4TutorialStep>(
                 MoveNeeds(), dudero, structures, CityEllieMoveToPoint4TutorialStepNeeds{npcProvider});
         },
         CityEscortNames::SecondBlocker, CityEscortNames::FirstBlocker, CityEscortNames::ArmyPosition},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both blockers are closed again in every pass, since the first pass leaves its own one
        // open at 0. The rows swap the two names, so a step that opened both, or the wrong one,
        // fails.
        Named(c.opened).ReplaceSignal(1.0);
        Named(c.kept).ReplaceSignal(1.0);
        Named(c.point, Vector3{15.0f, 0.0f, 0.0f});
        ellie->isVigilant(true);
        ellie->isDestinationReached(false);
        // The pass before ended with Ellie at the waypoint, x = 15, so she is put back to her
        // start; otherwise she would already stand where this walk leads.
        ellie->ReplacePosition(EllieAt);
        auto step = c.make();
        step->Enter();
        EXPECT_FALSE(ellie->isVigilant());
        EXPECT_DOUBLE_EQ(SignalOf(c.opened), 0.0);
        EXPECT_DOUBLE_EQ(SignalOf(c.kept), 1.0);
        EXPECT_EQ(ellie->destination().Position, (Vector3{15.0f, 0.0f, 0.0f}));

        EXPECT_EQ(step->Execute(), EPathProcessResult::InProgress) << "Ellie is waited for";
        // Position and arrival flag are changed together, as they would be after a real walk, so
        // this test does not settle which of the two the step looks at.
        ellie->ReplacePosition(Vector3{15.0f, 0.0f, 0.0f});
        ellie->isDestinationReached(true);
        EXPECT_EQ(step->Execute(), EPathProcessResult::Success);
        step->Exit();
        EXPECT_FALSE(ArrowOn());
    }
}

// The whole party has to cross the gate line: the first zone's to its right, the second's to its
// left, with the arrow on Ellie meanwhile.
TEST_F(CityEscortStepsTest, ThePartyCrossesEachZonesGateLine) {
    // Both lines run along z from the origin: x > 0 is right of them, x < 0 left.
    Named(CityEscortNames::Gate1Point1, Vector3{0.0f, 0.0f, 0.0f});
    // The order of the points sets the direction, here towards +z, and with it which side is
    // right. The second gate lies on the very same line, so only the side that each step asks for
    // differs.
    Named(CityEscortNames::Gate1Point2, Vector3{0.0f, 0.0f, 1.0f});
    Named(CityEscortNames::Gate2Point1, Vector3{0.0f, 0.0f, 0.0f});
    Named(CityEscortNames::Gate2Point2, Vector3{0.0f, 0.0f, 1.0f});
    const auto standAt = [&](float x) {
        // At z = 5 the party stands beyond the second point, which is at z = 1. The side is
        // therefore judged against the endless line through both points and not just the stretch
        // between them.
        for (GameEntity* creature : {player, ellie, eva}) creature->ReplacePosition(Vector3{x, 0.0f, 5.0f});
    };
    CityFollowToEllie2TutorialStep first{{game, structures}, dudero};
    CityFollowToEllie3TutorialStep second{{game, structures}, dudero};

    standAt(-2.0f);
    first.Enter();
    EXPECT_EQ(ArrowTarget(), "Ellie");
    EXPECT_EQ(first.Execute(), EPathProcessResult::InProgress);
    standAt(2.0f);
    // One straggler is enough to hold the step: with the player and Ellie at x = 2 and Eva at -2
    // it stays in progress.
    eva->ReplacePosition(Vector3{-2.0f, 0.0f, 5.0f});
    EXPECT_EQ(first.Execute(), EPathProcessResult::InProgress) << "Eva is still behind";
    standAt(2.0f);
    EXPECT_EQ(first.Execute(), EPathProcessResult::Success);
    first.Exit();
    EXPECT_FALSE(ArrowOn());

    // The party still stands at x = 2 from the first gate. That side passed there but is the wrong
    // one here, so the second step waits until everyone is at -2.
    EXPECT_EQ(Play(second), EPathProcessResult::InProgress);
    standAt(-2.0f);
    EXPECT_EQ(Play(second), EPathProcessResult::Success);
}

// --- the fights ---

// Leaving the fight, forward (the group dead) or back (the runner steps away), takes the tutorial
// enemies out of Ellie's enemies; entering again puts them back once, never twice.
TEST_F(CityEscortStepsTest, EllieIsHostileToTheTutorialEnemiesOnceAndOnlyDuringAFight) {
    GameEntity& sleeper = Sleeper(CityEscortNames::FirstGroup, 3.0f);
    CityKillAllSleepingMutants1TutorialStep step{{game, dudero}, {*npcs, structures}};
    // The third pass repeats the forward run after one that was left early, which shows that
    // stepping back leaves nothing behind to disturb the next entry.
    for (const bool forward : {true, false, true}) {
        SCOPED_TRACE(forward ? "forward" : "back");
        sleeper.isDead(false);
        step.Enter();
        EXPECT_EQ(EllieHostileToEnemies(), 1);
        step.Enter();
        EXPECT_EQ(EllieHostileToEnemies(), 1) << "entered twice";
        EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
        if (forward) {
            sleeper.isDead(true);
            EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
        }
        // One Exit has to undo the two Enters above. This works only because the second Enter
        // added no second entry.
        step.Exit();
        EXPECT_EQ(EllieHostileToEnemies(), 0);
        EXPECT_EQ(ellie->hostileTeams().List, std::vector<ETeam>{ETeam::Mutants}) << "her other enemies stay";
        EXPECT_FALSE(ArrowOn());
    }

    // Ellie without any enemies list gets one holding the tutorial enemies.
    ellie->RemoveHostileTeams();
    step.Enter();
    EXPECT_EQ(ellie->hostileTeams().List, std::vector<ETeam>{ETeam::EnemyTutorial});
    step.Exit();
    // The list made by Enter stays on Ellie and is merely emptied, so it can still be read after
    // the step is left.
    EXPECT_TRUE(ellie->hostileTeams().List.empty());
}

TEST_F(CityEscortStepsTest, EachFightRecoloursItsGroupsAndOnlyTheFirstClosesTheFirstWall) {
    GameEntity& first = Sleeper(CityEscortNames::FirstGroup, 3.0f);
    GameEntity& rest = Sleeper(CityEscortNames::FirstGroupRest, 4.0f);
    GameEntity& second = Sleeper(CityEscortNames::SecondGroup, 5.0f);
    // A sleeper of a group that belongs to neither fight. It must stay neutral, which shows that
    // the recolouring goes by group and not by being a neutral mutant.
    GameEntity& stranger = Sleeper("Elsewhere", 6.0f);
    Named(CityEscortNames::FirstWall).ReplaceSignal(0.0);
    const std::vector<ETeam> enemies{ETeam::Player, ETeam::Survivors};

    // The second fight runs before the first on purpose: the wall is still at 0, so a step that
    // wrongly closed it would be seen. After the first fight it would already be at 1.
    CityKillAllSleepingMutants2TutorialStep secondFight{{game, dudero}, {*npcs, structures}};
    secondFight.Enter();
    EXPECT_EQ(second.team().Value, ETeam::EnemyTutorial);
    EXPECT_EQ(second.hostileTeams().List, enemies);
    EXPECT_EQ(first.team().Value, ETeam::Neutral);
    EXPECT_DOUBLE_EQ(SignalOf(CityEscortNames::FirstWall), 0.0);
    secondFight.Exit();

    CityKillAllSleepingMutants1TutorialStep firstFight{{game, dudero}, {*npcs, structures}};
    firstFight.Enter();
    EXPECT_DOUBLE_EQ(SignalOf(CityEscortNames::FirstWall), 1.0);
    for (GameEntity* creature : {&first, &rest}) {
        EXPECT_EQ(creature->team().Value, ETeam::EnemyTutorial);
        EXPECT_EQ(creature->hostileTeams().List, enemies);
    }
    EXPECT_EQ(stranger.team().Value, ETeam::Neutral);

    // The groups are fought in order: the arrow on the first group's sleeper, then on the rest.
    EXPECT_EQ(firstFight.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(ArrowTarget(), first.npc().Id.Value());
    // Killing the first group is not enough to finish, since its rest still lives. The step stays
    // in progress and only moves the arrow on; success needs both groups dead.
    first.isDead(true);
    EXPECT_EQ(firstFight.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(ArrowTarget(), rest.npc().Id.Value());
    rest.isDead(true);
    EXPECT_EQ(firstFight.Execute(), EPathProcessResult::Success);
}

TEST_F(CityEscortStepsTest, AnEmptyZoneEndsItsFightAndAMissingTeamRowThrowsOnlyWithMembers) {
    Ecs::Npc::NpcDatabase empty{Ecs::Npc::NpcDatabase::Tables{}};
    CityKillAllSleepingMutants2TutorialStep fight{{game, dudero}, {empty, structures}};
    EXPECT_NO_THROW(fight.Enter()) << "nothing to recolour asks for no row";
    // A group without members counts as beaten, so a zone whose mutants are already gone lets the
    // tutorial pass instead of waiting for a kill that cannot happen.
    EXPECT_EQ(fight.Execute(), EPathProcessResult::Success);
    fight.Exit();
    EXPECT_EQ(EllieHostileToEnemies(), 0);

    // A single member is enough to make the step ask for the friendship row, which this empty
    // database lacks.
    Sleeper(CityEscortNames::SecondGroup, 3.0f);
    // Caught by hand because the text is checked as well: it has to name the team whose row is
    // missing. FAIL is reached only when Enter returns normally.
    try {
        fight.Enter();
        FAIL() << "expected the missing row to throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Friendship for id \"EnemyTutorial\" was not found!");
    }
}

// The team switches are made with their values though no installer binds them.
TEST_F(CityEscortStepsTest, TheUnboundTeamSwitchesRecolourTheirZones) {
    GameEntity& first = Sleeper(CityEscortNames::FirstGroup, 3.0f);
    GameEntity& second = Sleeper(CityEscortNames::SecondGroup, 3.0f);
    // This step gets just the creatures and the friendship table, without structures or interface,
    // so it changes teams and has no means to close a wall or set an arrow.
    CitySleepingNpcGroupChangeTeam1TutorialStep one{game, *npcs};
    EXPECT_EQ(Play(one), EPathProcessResult::Success);
    EXPECT_EQ(first.team().Value, ETeam::EnemyTutorial);
    // Checked between the two switches: both groups stand at the same place, so only the group
    // name can keep the second one neutral until its own step is played.
    EXPECT_EQ(second.team().Value, ETeam::Neutral);
    CitySleepingNpcGroupChangeTeam2TutorialStep two{game, *npcs};
    EXPECT_EQ(Play(two), EPathProcessResult::Success);
    EXPECT_EQ(second.team().Value, ETeam::EnemyTutorial);
    EXPECT_EQ(EllieHostileToEnemies(), 0) << "only the fights change Ellie";
}

} // namespace

} // namespace CityEscortStepsTest
