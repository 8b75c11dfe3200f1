// What a creature sees: range, cone, floor, line of sight, hostility, and how much each sighting weighs.

#include "PerceptionWorld.h"
#include "ai/npc/perception/NpcVisionSystem.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/ecs/Collector.h"
#include "world/structures/keys/HorizontalVisionCone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace VisionTest {
namespace {

using namespace PerceptionTests;
using Ecs::Npc::NpcVisionSystem;

// Returns the ids in list order, so a comparison with it checks the order of the sightings as well
// as who is in them.
std::vector<int> SeenIds(const GameEntity& seer) {
    std::vector<int> ids;
    for (const auto& entry : seer.visionList().List) ids.push_back(entry.Id);
    return ids;
}

// Bearings turn the way the seers' yaw does: 0 is +z and 90 is +x. The point lies on the floor, so
// 40 degrees at 5 m gives about (3.21, 0, 3.83).
Vector3 AtBearing(float degrees, float distance) {
    const float radians = degrees * 0.017453292f;
    return {std::sin(radians) * distance, 0.0f, std::cos(radians) * distance};
}

class Vision : public testing::Test, protected PerceptionWorld {
protected:
    // Wired from members of the PerceptionWorld base, which is built before this member and
    // destroyed after it.
    NpcVisionSystem vision{{game, time, active, physics.Physics(), physics.Physics().Layers()}};
};

// One target for a seer at the origin that faces +z and sees 10 m far; angle is the full opening
// of its cone.
struct SightCase {
    std::string name;
    float angle;
    Vector3 target;
    bool seen;
};

TEST_F(Vision, ACreatureIsSeenInRangeInTheConeOrRightBesideOnItsFloor) {
    // The opening is split evenly about the facing: 90 reaches 45 degrees to each side, so 40 is
    // in and 50 is out. The limits differ at their ends: the vision distance itself still counts,
    // while 0.5 m behind the back and 2 m of height do not. A cone of 270 does not reach 135 to
    // each side, as the target at 90 degrees is expected to stay unseen.
    const std::vector<SightCase> cases = {
        {"exactly at the vision distance", 90.0f, {0, 0, 10.0f}, true},
        {"a hair beyond it", 90.0f, {0, 0, 10.001f}, false},
        {"ahead, inside the cone", 90.0f, AtBearing(40.0f, 5.0f), true},
        {"ahead, outside the cone", 90.0f, AtBearing(50.0f, 5.0f), false},
        {"behind the back within 0.5 m", 90.0f, {0, 0, -0.45f}, true},
        {"behind the back at 0.5 m", 90.0f, {0, 0, -0.5f}, false},
        {"1.99 m above", 90.0f, {0, 1.99f, 5.0f}, true},
        {"2 m above", 90.0f, {0, 2.0f, 5.0f}, false},
        {"2 m below", 90.0f, {0, -2.0f, 1.0f}, false},
        {"a cone of 0, right beside", 0.0f, {0.3f, 0, 0.3f}, true},
        {"a cone of 0, straight ahead", 0.0f, {0, 0, 3.0f}, false},
        {"a cone of 270, 40 degrees off the facing", 270.0f, AtBearing(40.0f, 5.0f), true},
        {"a cone of 270, 90 degrees off the facing", 270.0f, AtBearing(90.0f, 5.0f), false},
        {"a cone of 270, 135 degrees off the facing", 270.0f, AtBearing(-135.0f, 5.0f), false},
        {"a cone of 270, behind", 270.0f, AtBearing(180.0f, 5.0f), false},
    };
    for (const SightCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& seer = Seer(10, {0, 0, 0}, 0.0f, c.angle);
        GameEntity& player = Player(1, c.target);
        vision.Execute();
        EXPECT_EQ(SeenIds(seer), c.seen ? std::vector<int>{1} : std::vector<int>{});
        // Both go before the next case, which uses the ids 10 and 1 again and expects one seer and
        // one target.
        seer.Destroy();
        player.Destroy();
    }
}

// All stand straight ahead within range, each as many metres away as its id, with no wall between.
// Nothing but team, hostility or death can therefore keep one out, and nearest first is also the
// order of the ids.
TEST_F(Vision, OnlyLivingHostileCreaturesWithATeamAreSeen) {
    GameEntity& seer = Seer(10, {0, 0, 0});
    GameEntity& noTeam = Creature(2, {0, 0, 2});
    noTeam.RemoveTeam();
    // Hostile to the seer's team just as creature 7 is, so what leaves it out is the team it
    // belongs to.
    GameEntity& unselectable = Creature(3, {0, 0, 3}, 0.0f, ETeam::Unselectable, {ETeam::Mutants});
    GameEntity& dead = Player(4, {0, 0, 4});
    dead.isDead(true);
    Creature(5, {0, 0, 5}, 0.0f, ETeam::Mutants, {}); // a teammate
    Creature(6, {0, 0, 6}, 0.0f, ETeam::Animals, {}); // of no side against the seer
    // Hostility from the other side is enough: the seer has no list against animals, they have one.
    Creature(7, {0, 0, 7}, 0.0f, ETeam::Animals, {ETeam::Mutants});
    Player(8, {0, 0, 8});
    vision.Execute();
    EXPECT_EQ(SeenIds(seer), (std::vector<int>{7, 8}));
    // It still has a team after the pass, so it was not passed over for lacking one, as creature 2
    // was.
    EXPECT_TRUE(unselectable.hasTeam());
}

// The players join out of the order of their distances (9, about 3.04, 6.08 and 7.81 m), so the
// expected list can come only from sorting.
TEST_F(Vision, SightingsAreNearestFirstAndAWallHidesWhatIsBehindIt) {
    GameEntity& seer = Seer(10, {0, 0, 0});
    Player(1, {0, 0, 9});
    Player(2, {0.5f, 0, 3});
    Player(3, {-1.0f, 0, 6});
    // About 40 degrees off the facing and 7.8 m away, inside both cone and range: without the wall
    // it would be listed between 3 and 1. Its line crosses z 4.5 at x 3.75, within the wall's 2 to
    // 4.
    Player(4, {5.0f, 0, 6});
    // A wall between the seer and the fourth, out of every other line.
    physics.Wall("Wall", {2.0f, 0, 4.5f}, {4.0f, 0, 4.5f});
    vision.Execute();
    EXPECT_EQ(SeenIds(seer), (std::vector<int>{2, 3, 1}));
}

TEST_F(Vision, ASightingWeighsItsVisibilityOr20WithinTwoMetresAndLessWhenItCannotBeWalkedTo) {
    struct WeightCase {
        std::string name;
        Vector3 seer;
        Vector3 target;
        float significance;
    };
    // Nearer than 2 m the weight is 20, otherwise the target's visibility, 0.7 from Creature. A
    // target on the other island gets nine tenths of that: 20 * 0.9 = 18 across the gap from x
    // 19.5 to 21.2, which is 1.7 m.
    const std::vector<WeightCase> cases = {
        {"within 2 m, reachable", {0, 0, 0}, {0, 0, 1.9f}, 20.0f},
        {"within 2 m, on the other island", {19.5f, 0, 0}, {21.2f, 0, 0}, 18.0f},
        {"farther, reachable", {0, 0, 0}, {0, 0, 5}, 0.7f},
        {"farther, on the other island", {15.0f, 0, 0}, {23.0f, 0, 0}, 0.7f * 0.9f},
        {"at exactly 2 m", {0, 0, 0}, {0, 0, 2.0f}, 0.7f},
    };
    for (const WeightCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Facing the target.
        const Vector3 to = c.target - c.seer;
        // atan2 takes x before z because yaw counts from +z: a target along +x gives 90 degrees.
        // The range of 20 m covers the 8 m case between the islands.
        GameEntity& seer = Seer(10, c.seer, std::atan2(to.x, to.z) * 57.29578f, 90.0f, 20.0f);
        GameEntity& player = Player(1, c.target);
        // A value no frame step would reach here, so the timestamp below must come from this
        // clock.
        time.SetRealtimeSinceStartup(12.5);
        vision.Execute();
        // Stops the test on an empty list, where front() would be undefined.
        ASSERT_EQ(seer.visionList().List.size(), 1u);
        const auto& sighting = seer.visionList().List.front();
        EXPECT_FLOAT_EQ(sighting.Significance, c.significance);
        EXPECT_FLOAT_EQ(sighting.Timestamp, 12.5f);
        EXPECT_EQ(sighting.Position, c.target);
        seer.Destroy();
        player.Destroy();
    }
}

TEST_F(Vision, TheListIsAnnouncedWhenItHasOrHadSightingsAndNeverWhileItStaysEmpty) {
    GameEntity& seer = Seer(10, {0, 0, 0});
    auto collector = game.CreateCollector(GameMatcher::VisionList());
    // Clears the collector after reading it, so each call reports just what was announced since
    // the call before.
    const auto announced = [&] {
        const std::size_t count = collector->count();
        collector->ClearCollectedEntities();
        return count;
    };
    announced(); // the seer's own add
    // Holds the address of the vector itself; the last check fails if a pass puts a new list
    // object in its place.
    const std::vector<Ecs::Games::LastKnown>* list = &seer.visionList().List;

    vision.Execute();
    EXPECT_EQ(announced(), 0u) << "nothing seen, nothing before";
    GameEntity& player = Player(1, {0, 0, 5});
    vision.Execute();
    EXPECT_EQ(announced(), 1u);
    vision.Execute();
    EXPECT_EQ(announced(), 1u) << "still seen";
    // Five metres behind the back: outside the cone and too far for the 0.5 m rule. Losing the
    // last sighting is announced once, and the empty passes after it are silent.
    player.ReplacePosition(Vector3{0, 0, -5});
    vision.Execute();
    EXPECT_EQ(announced(), 1u) << "the list emptied";
    EXPECT_TRUE(seer.visionList().List.empty());
    vision.Execute();
    EXPECT_EQ(announced(), 0u);
    EXPECT_EQ(&seer.visionList().List, list) << "the seer keeps its list object";
}

TEST_F(Vision, ABlindedCreatureSeesOnlyWhatStandsOnItsSpot) {
    GameEntity& seer = Seer(10, {0, 0, 0});
    Ecs::Games::GameContextExtensions::SetBlind(seer);
    Player(1, {0, 0, 0});
    // Straight ahead and well within the 0.5 m at which other seers notice even what is behind
    // them, yet unseen: blindness takes that close sight away too.
    Player(2, {0, 0, 0.1f});
    vision.Execute();
    EXPECT_EQ(SeenIds(seer), std::vector<int>{1});
    EXPECT_FLOAT_EQ(seer.visionList().List.front().Significance, 20.0f);
}

TEST(HorizontalVisionCone, PointsOnASideAreOutside) {
    // The apex is (1, 1) on the floor plane and yaw 90 looks along +x, so the sides run at
    // bearings 45 and 135. The point (4, 4) is (3, 3) from the apex, exactly on the 45 degree
    // side, and a side is outside. The apex lies on both sides and is therefore outside as well.
    const Ecs::Structures::HorizontalVisionCone cone({1, 5, 1}, 90.0f, 90.0f);
    EXPECT_TRUE(cone.IsInCone({5, -3, 1}));  // straight ahead along +x, heights ignored
    EXPECT_FALSE(cone.IsInCone({4, 0, 4}));  // on the left side
    EXPECT_FALSE(cone.IsInCone({4, 0, -2})); // on the right side
    EXPECT_FALSE(cone.IsInCone({1, 0, 1}));  // the apex
    EXPECT_FALSE(cone.IsInCone({-3, 0, 1})); // behind
}

TEST(HorizontalVisionCone, TheLookOfAPointOfInterestTakesOnlyTheWedgeAhead) {
    // An opening of 106 reaches 53 degrees to each side of +z, so points at 60 miss it by 7 and
    // the one at 53 stands on the side itself.
    const Ecs::Structures::HorizontalVisionCone cone({0, 0, 0}, 0.0f, 106.0f);
    const float off = 60.0f * 0.017453292f;
    struct Case {
        const char* name;
        Platform::Vector3 point;
        bool inside;
    };
    for (const Case& c :
         {Case{"ahead", {0, 0, 3}, true}, Case{"60 to the right", {std::sin(off), 0, std::cos(off)}, false},
          Case{"60 to the left", {-std::sin(off), 0, std::cos(off)}, false}, Case{"behind", {0, 0, -3}, false},
          Case{"on the right side", {std::sin(53.0f * 0.017453292f), 0, std::cos(53.0f * 0.017453292f)}, false}}) {
        EXPECT_EQ(cone.IsInCone(c.point), c.inside) << c.name;
    }
}

TEST(VisionLine, PointsLeftRightOrOnTheLine) {
    // Left and right are as seen looking along the direction, so a smaller x is left here. The
    // line has no end: (2, -5) lies behind the point it is given by and still counts as right. A
    // point on it is neither left nor right.
    const Ecs::Structures::VisionLine line(1.0f, 1.0f, 0.0f, 1.0f); // through (1, 1), along +z
    EXPECT_TRUE(line.IsLeft(0.0f, 5.0f));
    EXPECT_FALSE(line.IsRight(0.0f, 5.0f));
    EXPECT_TRUE(line.IsRight(2.0f, -5.0f));
    EXPECT_FALSE(line.IsLeft(1.0f, 9.0f));
    EXPECT_FALSE(line.IsRight(1.0f, 9.0f));
}

} // namespace

} // namespace VisionTest
