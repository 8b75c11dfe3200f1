/*
 * Checks what the player is told about the creatures that perceive it: whether it is in stealth,
 * whether it is suspected, and which creatures know of it. The tests write records into the
 * creatures' hearing and vision lists by hand, and Frame() runs the three systems over them.
 * Results are worked out anew from the current lists, so emptying a list is enough to undo its
 * effect in the next frame.
 */
#include "StealthWorld.h"
#include "creatures/stealth/PlayerAwarenessSystems.h"
#include "ecs/Game/GameMatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PlayerAwarenessTest {
namespace {

using namespace StealthTests;

// The contexts come from the StealthWorld base and so exist before the player and the three
// systems that use them.
class PlayerAwareness : public testing::Test, protected StealthWorld {
protected:
    void Frame() {
        stealth.Execute();
        suspected.Execute();
        nearest.Execute();
    }
    // Returns a copy, so a result stays as it was when a later frame changes the component's list.
    std::vector<InstanceId> Nearest() { return player.nearestEnemies().List; }

    GameEntity& player = Player();
    Ecs::Games::StealthCheckSystem stealth{{game}};
    Ecs::Games::PlayerSuspectedSystem suspected{{game}};
    Ecs::Games::PlayerNearestEnemiesSystem nearest{{game}};
};

// Only sight by a hostile creature breaks stealth: being heard doesn't, nor does the sight of a
// friendly one. Without a crouch there is no stealth even when nobody perceives the player.
TEST_F(PlayerAwareness, StealthNeedsACrouchNoHostileEyeSees) {
    struct Case {
        std::string name;
        bool crouch;
        bool hostile;
        bool seen;
        bool heard;
        bool stealthy;
    };
    const std::vector<Case> cases{
        {"crouching, nobody perceives", true, true, false, false, true},
        {"crouching, heard only", true, true, false, true, true},
        {"crouching, seen by a hostile", true, true, true, false, false},
        {"crouching, seen by a friendly creature", true, false, true, false, true},
        {"standing, nobody perceives", false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.isCrouch(c.crouch);
        GameEntity& creature = Creature(10, c.hostile);
        See(creature, c.seen ? std::vector{Record(PlayerId)} : std::vector<LastKnown>{});
        Hear(creature, c.heard ? std::vector{Record(PlayerId)} : std::vector<LastKnown>{});
        Frame();
        EXPECT_EQ(player.isStealth(), c.stealthy);
        // Removes the creature with its records, as the next case makes another one with id 10.
        creature.Destroy();
    }
}

TEST_F(PlayerAwareness, StealthComesTheFrameAfterTheSightingGoes) {
    player.isCrouch(true);
    GameEntity& seer = Creature(10);
    // The player's record comes second, so a check of the first record alone would miss it.
    See(seer, {Record(20), Record(PlayerId)});
    Frame();
    EXPECT_FALSE(player.isStealth());
    See(seer, {Record(20)});
    Frame();
    EXPECT_TRUE(player.isStealth());
    // Standing up ends it.
    player.isCrouch(false);
    Frame();
    EXPECT_FALSE(player.isStealth());
}

// The limit is strict: 0.5, which a float holds exactly, isn't enough, while 0.51 is. Either sense
// can pass it alone, so 0.9 seen makes up for 0.2 heard.
TEST_F(PlayerAwareness, SuspicionNeedsARecordAboveHalf) {
    struct Case {
        std::string name;
        std::vector<LastKnown> heard;
        std::vector<LastKnown> seen;
        bool senses; // the creature both hears and sees
        bool suspected;
    };
    const std::vector<Case> cases{
        {"exactly 0.5 heard", {Record(PlayerId, 0.5f)}, {}, true, false},
        {"exactly 0.5 seen", {}, {Record(PlayerId, 0.5f)}, true, false},
        {"0.51 heard", {Record(PlayerId, 0.51f)}, {}, true, true},
        {"weak hearing, strong sight", {Record(PlayerId, 0.2f)}, {Record(PlayerId, 0.9f)}, true, true},
        {"another creature strongly", {Record(30, 1.0f)}, {Record(30, 1.0f)}, true, false},
        {"a creature that only hears", {Record(PlayerId, 1.0f)}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& creature = Creature(10);
        // The creature keeps its vision list and loses only the Vision component; that alone makes
        // its hearing record of 1.0 count for nothing.
        if (!c.senses) creature.RemoveVision();
        Hear(creature, c.heard);
        See(creature, c.seen);
        Frame();
        EXPECT_EQ(player.isSuspected(), c.suspected);
        creature.Destroy();
    }
}

TEST_F(PlayerAwareness, SuspicionFromAnyOfSeveralCreaturesAndGoneWithThem) {
    // Made first and given no records, so the system has to look past it to find the wary one.
    Creature(10);
    GameEntity& wary = Creature(11);
    Hear(wary, {Record(PlayerId, 0.8f)});
    Frame();
    EXPECT_TRUE(player.isSuspected());
    Hear(wary, {});
    Frame();
    EXPECT_FALSE(player.isSuspected());
}

// Neither hostility nor significance matters for this list: the friendly creature with a hearing
// record of only 0.1 is in it. The order is that in which the creatures were made.
TEST_F(PlayerAwareness, NearestEnemiesListsWhoKnowsThePlayerInGroupOrder) {
    GameEntity& a = Creature(10);
    GameEntity& b = Creature(11, false);
    GameEntity& c = Creature(12);
    Creature(13); // knows of someone else only
    See(a, {Record(PlayerId)});
    Hear(b, {Record(PlayerId, 0.1f)});
    See(c, {Record(PlayerId)});
    Frame();
    EXPECT_EQ(Nearest(), (std::vector<InstanceId>{InstanceId(10), InstanceId(11), InstanceId(12)}));
    See(a, {});
    Frame();
    EXPECT_EQ(Nearest(), (std::vector<InstanceId>{InstanceId(11), InstanceId(12)}));
}

TEST_F(PlayerAwareness, NearestEnemiesIsAnnouncedOnlyOnARealChange) {
    GameEntity& a = Creature(10);
    GameEntity& b = Creature(11);
    See(a, {Record(PlayerId)});
    See(b, {Record(PlayerId)});
    // Made after the setup, so adding the player's first, empty list isn't collected.
    auto replaced = game.CreateCollector(GameMatcher::NearestEnemies());
    Frame();
    ASSERT_EQ(replaced->count(), 1);
    // Kept to show at the end that the system changes this component in place and announces the
    // same object.
    const auto* component = &player.nearestEnemies();
    replaced->ClearCollectedEntities();

    // The same creatures listed in another order, or one of the same count that is new: only the
    // second counts.
    player.nearestEnemies().List = {InstanceId(11), InstanceId(10)};
    Frame();
    // The system finds 10 and 11 again, sees the same members and leaves the swapped order as
    // written.
    EXPECT_EQ(replaced->count(), 0);
    EXPECT_EQ(Nearest(), (std::vector<InstanceId>{InstanceId(11), InstanceId(10)}));

    // One creature forgets the player while another learns of it, so the count stays at 2.
    // Comparing sizes would miss this; comparing members finds 12 in place of 10.
    See(a, {});
    Hear(Creature(12), {Record(PlayerId)});
    Frame();
    EXPECT_EQ(replaced->count(), 1);
    EXPECT_EQ(Nearest(), (std::vector<InstanceId>{InstanceId(11), InstanceId(12)}));
    EXPECT_EQ(&player.nearestEnemies(), component) << "the same list object is announced";
}

TEST_F(PlayerAwareness, NothingHappensWithoutAPlayer) {
    player.Destroy();
    GameEntity& seer = Creature(10);
    // Crouching and holding a record with the player's id, the creature would be the likeliest to
    // get a flag by mistake.
    seer.isCrouch(true);
    See(seer, {Record(PlayerId)});
    Frame();
    EXPECT_FALSE(seer.isStealth());
    EXPECT_FALSE(seer.isSuspected());
}

} // namespace

} // namespace PlayerAwarenessTest
