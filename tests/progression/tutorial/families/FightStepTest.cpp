// The City's fight families over a Game context of spawned creatures and a Structure context with
// a spawner and the helipad's barricades.

#include "FamilyWorld.h"
#include "LootSteps.h"

#include "ai/npc/NpcDatabase.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/Collector.h"
#include "platform/ecs/EntityIndex.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace FightStepTest {
namespace {

using Ecs::Duderos::EPathProcessResult;
using Ecs::Umpire::ETeam;
using namespace Tests::TutorialFamilies;

// Creatures stand along the x axis and the player starts at the origin, so a creature's distance
// is simply the size of its x until the player moves.
class FightStepTest : public ::testing::Test, public FamilyWorld {
protected:
    // A creature of the NPC id in the group (and spawn point, when given) standing at x.
    GameEntity* Spawned(const std::string& npcId, const std::string& group, float x, const std::string& point = {}) {
        GameEntity& creature = Creature(Ecs::Npc::NpcId(npcId), Vector3{x, 0.0f, 0.0f});
        // An empty group or point leaves the component off altogether, so the creature is absent
        // from that index instead of being listed under an empty name.
        if (!group.empty()) creature.AddSpawnGroup(group);
        if (!point.empty()) creature.AddSpawnPoint(point);
        return &creature;
    }
    // The arrow's target, or "off".
    std::string Arrow() { return ArrowOn() ? ArrowTarget() : "off"; }
};

TEST_F(FightStepTest, AGroupWithNoCreatureEndsTheStepEvenWhileALaterGroupLives) {
    Spawned("Mutant", "B", 3.0f);
    KillAllBySpawnGroup step{game, dudero};
    // Group A has no creature at all, which ends the step although B's mutant lives. A group whose
    // creatures are all dead behaves differently: the step then moves on to the next group, as the
    // following test shows.
    step.groups = {"A", "B"};
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    EXPECT_EQ(Arrow(), "off");
}

TEST_F(FightStepTest, GroupsAreFoughtInOrderWithTheArrowOnTheNearestLivingOne) {
    // A's creature is at 4 and B's at 2, so choosing by distance alone would pick the wrong one.
    GameEntity* a = Spawned("MutantA", "A", 4.0f);
    GameEntity* b = Spawned("MutantB", "B", 2.0f);
    KillAllBySpawnGroup step{game, dudero};
    step.groups = {"A", "B"};
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(Arrow(), "MutantA") << "the first group first, though B's creature is nearer";
    // The dead creature stays in its group, so A is not empty but has nobody left to fight, and
    // the step goes on to B.
    a->isDead(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(Arrow(), "MutantB");
    b->isDead(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_EQ(Arrow(), "off");
}

// The arrow is aimed again only when another creature becomes the nearest: switched off by hand,
// it stays off while the nearest is the same one.
TEST_F(FightStepTest, TheArrowIsReAimedOnlyWhenTheNearestChanges) {
    Spawned("Near", "A", 2.0f);
    Spawned("Far", "A", 6.0f);
    KillAllBySpawnGroup step{game, dudero};
    step.groups = {"A"};
    step.Execute();
    ASSERT_EQ(Arrow(), "Near");
    // The arrow is reset behind the step's back, so it comes on again only if the step itself aims
    // it.
    Ecs::Duderos::DuderoContextExtensions::ResetArrow(dudero);
    // From 1 the distances are 1 and 5, so Near is still the nearest.
    MovePlayer(Vector3{1.0f, 0.0f, 0.0f});
    step.Execute();
    EXPECT_EQ(Arrow(), "off") << "the nearest did not change";
    // From 5 the distances are 3 and 1, so Far takes over and the arrow is aimed again.
    MovePlayer(Vector3{5.0f, 0.0f, 0.0f});
    step.Execute();
    EXPECT_EQ(Arrow(), "Far");

    // Leaving forgets the target: the next entry aims again at the same nearest creature.
    step.Exit();
    // The player has not moved and Far is still the nearest. Had the step kept its old target
    // through Exit, it would see no change and leave the arrow off.
    step.Execute();
    EXPECT_EQ(Arrow(), "Far");
}

TEST_F(FightStepTest, FindNearestSkipsTheDeadKeepsTheFirstOnEqualDistancesAndNeedsAPlayer) {
    // At 1 this is the closest creature of all, so picking First below shows that the dead are
    // skipped.
    GameEntity* dead = Spawned("Dead", "A", 1.0f);
    dead->isDead(true);
    // First and Second stand on opposite sides, both at 3, so a later creature has to be strictly
    // nearer to win.
    GameEntity* first = Spawned("First", "A", -3.0f);
    Spawned("Second", "A", 3.0f);
    const auto& group = GetEntitiesWithSpawnGroup(game, "A");
    EXPECT_EQ(KillAllBySpawnGroup::FindNearest(player, group), first);
    EXPECT_EQ(KillAllBySpawnGroup::FindNearest(nullptr, group), nullptr);
    EXPECT_EQ(KillAllBySpawnGroup::FindNearest(player, GetEntitiesWithSpawnGroup(game, "None")), nullptr);

    // Without a player creature the step waits and the arrow stays as it was.
    player->isPlayer(false);
    KillAllBySpawnGroup step{game, dudero};
    step.groups = {"A"};
    // Living creatures remain but there is nobody to measure from. The missing nearest must not be
    // taken for a group that is finished, so the step waits instead of passing.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(Arrow(), "off");
}

TEST_F(FightStepTest, ASpawnPointPassesBeforeAnythingSpawnedAndOnceAllAreDead) {
    KillAllBySpawnPoint step{game};
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success) << "nothing spawned yet";
    GameEntity* zombie = Spawned("Zombie", std::string(), 2.0f, "Point");
    // This creature stays alive to the end, so the last Success also shows that other spawn points
    // do not hold the step.
    Spawned("Other", std::string(), 2.0f, "OtherPoint");
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    zombie->isDead(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
}

TEST_F(FightStepTest, TheSpawnerStartsAgainstTheBarricadesInOrderAndIsDoneAfterItsLastRound) {
    StructureEntity* spawner = &Structure("Spawner");
    std::vector<InstanceId> expected;
    const auto& names = CitySpawnZombies::BarricadeNames();
    // Made in reverse, so the order comes from the names; the fourth is missing.
    std::vector<StructureEntity*> made(names.size(), nullptr);
    // The test i-- > 0 compares before it decrements, so the body sees the last index down to 0
    // and the unsigned counter is never used after wrapping. Index 3, whose name ends in DB_4, is
    // left out.
    for (std::size_t i = names.size(); i-- > 0;)
        if (i != 3) made[i] = &Structure(names[i]);
    for (StructureEntity* barricade : made)
        if (barricade != nullptr) expected.push_back(barricade->id().Value);

    CitySpawnZombies step{structures};
    // The capture has to exist before Enter, which is where the missing barricade is logged.
    Platform::LogCapture log;
    step.Enter();
    EXPECT_DOUBLE_EQ(spawner->signal().Value, 1.0);
    // The missing barricade is skipped and leaves no gap, and the rest follow the order of the
    // names, not the order in which they were made.
    EXPECT_EQ(*spawner->angryTargets().List, expected);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1U);
    EXPECT_NE(log.Lines()[0].text.find("Helipad.Ground.Helipad_space.DB_4"), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(names.front(), "Helipad.Ground.Helipad_space.DB_1");
    EXPECT_EQ(names.back(), "Helipad.Ground.Helipad_space.DB_6");

    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress) << "no counters yet";
    spawner->AddSpawnLoopCount(3);
    // With a count of 3, an index of 2 still waits and 3 passes: the step is done once the index
    // reaches the count.
    spawner->AddSpawnLoopIndex(2);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress) << "2 of 3";
    spawner->ReplaceSpawnLoopIndex(3);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success) << "3 of 3";

    // Without its name the spawner can no longer be looked up, though its entity and counters
    // remain. The step then waits, even though the counters say it is done.
    spawner->RemoveName();
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress) << "the spawner gone";
    // Nothing is checked afterwards: the point is that entering without a spawner does not throw.
    step.Enter();
}

TEST_F(FightStepTest, TheVisionIsReplacedSoItsWatchersSeeIt) {
    GameEntity* near = Spawned("Zombie", std::string(), 2.0f, "Point");
    // The distance is already the 500 the step sets, so a step that skipped equal values would
    // leave the collector empty.
    near->AddVision(90.0f, 500.0f, 0.5f, 1.0f);
    GameEntity* blind = Spawned("Blind", std::string(), 2.0f, "Point");
    GameEntity* elsewhere = Spawned("Elsewhere", std::string(), 2.0f, "OtherPoint");
    elsewhere->AddVision(90.0f, 10.0f, 0.5f, 1.0f);
    auto collector = game.CreateCollector(GameMatcher::Vision());
    // Emptied after the visions were added, so whatever is collected from here on comes from the
    // step.
    collector->ClearCollectedEntities();

    CityMakeAggressiveZombies step{game};
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    std::vector<GameEntity*> seen;
    for (GameEntity* entity : collector->collectedEntities()) seen.push_back(entity);
    EXPECT_EQ(seen, std::vector<GameEntity*>{near}) << "replaced even though already 500";
    EXPECT_FLOAT_EQ(near->vision().Distance, 500.0f);
    EXPECT_FLOAT_EQ(near->vision().Angle, 90.0f);
    // A creature without vision is passed over and not given one.
    EXPECT_FALSE(blind->hasVision());
    EXPECT_FLOAT_EQ(elsewhere->vision().Distance, 10.0f);
}

TEST_F(FightStepTest, TheGroupTakesTheTeamAndACopyOfItsEnemies) {
    Ecs::Npc::NpcDatabase::Tables tables;
    // A single row, for EnemyTutorial, so asking for any other team finds nothing.
    tables.Friendship.push_back({ETeam::EnemyTutorial, {ETeam::Player, ETeam::Survivors}});
    Ecs::Npc::NpcDatabase npcs(std::move(tables));
    GameEntity* sleeper = Spawned("Sleeper", "Sleeping", 2.0f);
    sleeper->AddTeam(ETeam::Neutral);
    GameEntity* other = Spawned("Other", "Awake", 2.0f);
    other->AddTeam(ETeam::Neutral);

    // No group is set here, so the step works on its default, which the sleeper's group Sleeping
    // matches and Awake does not.
    NpcGroupChangeTeam step{game, npcs};
    step.team = ETeam::EnemyTutorial;
    step.Enter();
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    EXPECT_EQ(sleeper->team().Value, ETeam::EnemyTutorial);
    EXPECT_EQ(sleeper->hostileTeams().List, (std::vector<ETeam>{ETeam::Player, ETeam::Survivors}));
    EXPECT_EQ(other->team().Value, ETeam::Neutral);

    step.team = ETeam::Military;
    // The message is compared too, since it has to name the team whose row is missing.
    try {
        step.Enter();
        FAIL() << "expected the missing row to throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Friendship for id \"Military\" was not found!");
    }
    // The team is still Military, which has no row, so not throwing shows that the row is looked
    // up only when the group has a member.
    step.group = "Nobody";
    EXPECT_NO_THROW(step.Enter()) << "an empty group asks for no row";
}

} // namespace

} // namespace FightStepTest
