/*
 * Checks which creatures the enemy finder lists for an agent, in what order, and which one becomes
 * its attack target. Most tests place creatures around a player at the origin, run the finder
 * directly and read back the list and the target. The last two go through systems: one runs the
 * finder for the player, the other picks a turret's target from its vision list without the
 * finder. Tests that loop over cases build a local world each time, so no creature carries over.
 */
#include "FinderWorld.h"

#include "creatures/keys/ECharacterType.h"
#include "creatures/keys/EImmobilizedReasonType.h"
#include "ecs/Game/GameMatcher.h"

#include <gtest/gtest.h>

#include <memory>

namespace DetectionTests {
namespace {

using Ecs::Games::ECharacterType;
using Ecs::Games::EImmobilizedReasonType;
using Ecs::Games::LastKnown;

class FindEnemiesTest : public ::testing::Test, public FinderWorld {};

TEST_F(FindEnemiesTest, ReachIsTheWeaponsDamageRangeOrFourWithTheBoundaryIn) {
    struct Case {
        const char* name;
        float damageRange; // 0: no weapon parameters
        Vector3 enemy;
        bool found;
    };
    // Height has a limit of its own. The enemy 2.5 above is only about 2.7 away, well inside the
    // reach of 4, and is still left out, while the one 1.5 above is found.
    const Case cases[] = {
        {"no weapon, 3.9 away", 0, {3.9f, 0, 0}, true},
        {"no weapon, 4.1 away", 0, {4.1f, 0, 0}, false},
        {"no weapon, exactly 4 away", 0, {0, 0, 4.0f}, true},
        {"a weapon of range 2.5, exactly at range", 2.5f, {2.5f, 0, 0}, true},
        {"a weapon of range 2.5, 2.6 away", 2.5f, {0, 0, 2.6f}, false},
        {"a weapon of range 8, 7 away", 8, {7, 0, 0}, true},
        {"2.5 above on a clear line", 0, {1, 2.5f, 0}, false},
        {"1.5 above", 0, {1, 1.5f, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinderWorld local;
        GameEntity& player = local.Player();
        // Cases with 0 leave the component off altogether, which is what selects the default reach
        // of 4.
        if (c.damageRange > 0) player.AddWeaponParameters(1, c.damageRange, 1, 1);
        local.Creature(5, c.enemy);
        local.finder.Execute(player);
        EXPECT_EQ(local.Listed(player), c.found ? std::vector<InstanceId>{InstanceId(5)} : std::vector<InstanceId>{});
        EXPECT_EQ(Target(player), c.found ? InstanceId(5) : InstanceId::None());
    }
}

TEST_F(FindEnemiesTest, OnlyLivingSeenEnemiesOfASelectableTeamCount) {
    struct Case {
        const char* name;
        ETeam team;
        std::vector<ETeam> hostile;
        bool dead;
        bool noise;
        bool wall;
        bool found;
    };
    // The player's own hostile list is Mutants and Unselectable. One side listing the other is
    // enough, so Military is found through the creature's list; Unselectable stays out although
    // both sides list each other.
    const Case cases[] = {
        {"a team the player lists", ETeam::Mutants, {}, false, false, false, true},
        {"a creature that lists the player", ETeam::Military, {ETeam::Player}, false, false, false, true},
        {"neither lists the other", ETeam::Survivors, {ETeam::Animals}, false, false, false, false},
        {"unselectable, though listed", ETeam::Unselectable, {ETeam::Player}, false, false, false, false},
        {"dead", ETeam::Mutants, {}, true, false, false, false},
        {"a noise source", ETeam::Mutants, {}, false, true, false, false},
        {"behind a wall", ETeam::Mutants, {}, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinderWorld local;
        GameEntity& player = local.Player();
        GameEntity& other = local.Creature(5, {0, 0, 3}, c.team, c.hostile);
        other.isDead(c.dead);
        if (c.noise) other.AddNoiseSource(0.0f);
        // The wall crosses z = 1.5, halfway between the player at the origin and the creature at z
        // = 3, and so cuts the line of sight.
        if (c.wall) local.physics.Wall("Wall", {-2, 0, 1.5f}, {2, 0, 1.5f});
        local.finder.Execute(player);
        EXPECT_EQ(local.Listed(player).size(), c.found ? 1u : 0u);
    }
}

TEST_F(FindEnemiesTest, ACreatureWithoutAHostileListIsJudgedByThePlayersList) {
    GameEntity& player = Player();
    // Built by hand because Creature adds a hostile list even when it is empty, and this test
    // needs the component to be absent.
    GameEntity& listed = *game.CreateEntity();
    listed.AddId(InstanceId(5));
    listed.AddPosition(Vector3{1, 0, 0});
    listed.AddTeam(ETeam::Mutants);
    GameEntity& unlisted = *game.CreateEntity();
    unlisted.AddId(InstanceId(6));
    unlisted.AddPosition(Vector3{2, 0, 0});
    unlisted.AddTeam(ETeam::Survivors);
    finder.Execute(player);
    EXPECT_EQ(Listed(player), std::vector<InstanceId>{InstanceId(5)});
}

TEST_F(FindEnemiesTest, EnemiesAreListedNearestFirstTiesInGroupOrder) {
    GameEntity& player = Player();
    Creature(5, {3, 0, 0});
    Creature(6, {0, 0, 1});
    Creature(7, {0, 0, -2});
    Creature(8, {2, 0, 0}); // as near as 7, made after it
    finder.Execute(player);
    EXPECT_EQ(Listed(player), (std::vector<InstanceId>{InstanceId(6), InstanceId(7), InstanceId(8), InstanceId(5)}));
    EXPECT_EQ(Target(player), InstanceId(6));
}

// Being nearest matters only when a target has to be chosen: 5 at distance 3 is kept although 6
// stands at 1.
TEST_F(FindEnemiesTest, AListedTargetStaysAnUnlistedOneGivesWayToTheNearest) {
    GameEntity& player = Player();
    Creature(5, {3, 0, 0});
    GameEntity& near = Creature(6, {1, 0, 0});
    player.AddAttackTarget(InstanceId(5));
    finder.Execute(player);
    EXPECT_EQ(Target(player), InstanceId(5));
    EXPECT_EQ(Listed(player), (std::vector<InstanceId>{InstanceId(6), InstanceId(5)}));

    // No creature has id 42, so the target is not in the list and the nearest, 6, replaces it.
    player.ReplaceAttackTarget(InstanceId(42));
    finder.Execute(player);
    EXPECT_EQ(Target(player), InstanceId(6));
    near.isDead(true);
    finder.Execute(player);
    EXPECT_EQ(Target(player), InstanceId(5));
}

TEST_F(FindEnemiesTest, WhenAllLeaveReachTheListIsEmptiedOnceAndTheTargetGoes) {
    GameEntity& player = Player();
    GameEntity& enemy = Creature(5, {2, 0, 0});
    // Created after Player has added its empty list, so that addition is not collected. A
    // collector holds an entity once however often it changes, hence the clearing between finder
    // runs.
    auto lists = game.CreateCollector(GameMatcher::AttackTargetsInRadius());
    auto targets = game.CreateCollector(GameMatcher::AttackTarget());
    finder.Execute(player);
    EXPECT_EQ(lists->count(), 1);
    EXPECT_EQ(targets->count(), 1);
    lists->ClearCollectedEntities();
    targets->ClearCollectedEntities();

    // The same target next frame: the list is told again, the target is not.
    finder.Execute(player);
    EXPECT_EQ(lists->count(), 1);
    EXPECT_EQ(targets->count(), 0);
    lists->ClearCollectedEntities();

    // At distance 9 the only enemy is beyond the reach of 4. This run still reports the list, as
    // it goes from one entry to none.
    enemy.ReplacePosition(Vector3{9, 0, 0});
    finder.Execute(player);
    EXPECT_EQ(lists->count(), 1);
    EXPECT_TRUE(Listed(player).empty());
    EXPECT_FALSE(player.hasAttackTarget());
    lists->ClearCollectedEntities();

    finder.Execute(player);
    // An already empty list is not replaced again, so listeners hear nothing while no enemy is
    // near.
    EXPECT_EQ(lists->count(), 0);
}

TEST_F(FindEnemiesTest, TheVisionSystemRunsTheFinderOnThePlayerOnly) {
    Ecs::Games::FindEnemiesVisionSystem system{game, finder};
    // This creature is hostile to Mutants and stands 1 away from creature 5, so running the finder
    // on it would fill its list; staying empty shows that it was passed over.
    GameEntity& other = Creature(2, {}, ETeam::Military, {ETeam::Mutants});
    other.AddAttackTargetsInRadius({});
    Creature(5, {1, 0, 0});
    EXPECT_NO_THROW(system.Execute()); // no player yet
    EXPECT_TRUE(Listed(other).empty());
    GameEntity& player = Player();
    system.Execute();
    EXPECT_EQ(Listed(player), std::vector<InstanceId>{InstanceId(5)});
    EXPECT_TRUE(Listed(other).empty());
}

// The current target is 6 and the first sighting is 5, so the expected id tells whether the turret
// kept or switched. With an empty vision list it keeps 6 even though 6 is dead: nothing is there
// to replace it.
TEST_F(FindEnemiesTest, ATurretKeepsASeenLivingFreeTargetElseTakesTheFirstSighting) {
    enum class Old { Alive, Dead, Captured, Unseen, Gone, None };
    struct Case {
        const char* name;
        Old old;
        bool seesAnything;
        InstanceId expected;
    };
    const Case cases[] = {
        {"alive and seen", Old::Alive, true, InstanceId(6)}, {"dead", Old::Dead, true, InstanceId(5)},
        {"captured", Old::Captured, true, InstanceId(5)},    {"no longer seen", Old::Unseen, true, InstanceId(5)},
        {"its entity gone", Old::Gone, true, InstanceId(5)}, {"no target yet", Old::None, true, InstanceId(5)},
        {"sees nothing", Old::Dead, false, InstanceId(6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FinderWorld local;
        Ecs::Games::TurretFindEnemiesVisionSystem turrets{local.game};
        GameEntity& turret = local.Creature(3, {}, ETeam::Player);
        turret.AddCharacterType(ECharacterType::Turret);
        local.Creature(5, {1, 0, 0});
        std::vector<LastKnown> seen;
        // Sighting 5 goes in before 6, which makes it the one taken when the old target is
        // refused.
        if (c.seesAnything) seen.emplace_back(InstanceId(5), 1.0f, 0.0f, Vector3{});
        if (c.old != Old::None) {
            turret.AddAttackTarget(InstanceId(6));
            if (c.old != Old::Gone) {
                GameEntity& target = local.Creature(6, {2, 0, 0});
                target.isDead(c.old == Old::Dead);
                if (c.old == Old::Captured) target.AddImmobilized(EImmobilizedReasonType::Captured);
            }
            // For Gone, 6 is still among the sightings but has no entity, so being seen is not
            // enough to keep it.
            if (c.seesAnything && c.old != Old::Unseen) seen.emplace_back(InstanceId(6), 1.0f, 0.0f, Vector3{});
        }
        turret.AddVisionList(seen);
        // Not a turret: left alone.
        GameEntity& guard = local.Creature(4, {}, ETeam::Player);
        // The guard gets the same sightings but no character type, so only the turret check can
        // keep it without a target.
        guard.AddVisionList(seen);
        turrets.Execute();
        EXPECT_EQ(Target(turret), c.expected);
        EXPECT_FALSE(guard.hasAttackTarget());
    }
}

} // namespace
} // namespace DetectionTests
