// Where creatures face and stand, what they see, who is hostile to whom and who is nearest.

#include "creatures/CreatureSight.h"
#include "creatures/GameContextExtensions.h"

#include "ai/npc/keys/NpcIdConstant.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"

#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Games::GameContextExtensions;
using Ecs::Umpire::ETeam;
using Platform::Vector2;
using Platform::Vector3;

// GoogleTest builds a new fixture for every test, so creatures made in one test never show up in
// another's searches. The indices are set up in the constructor, before a test can create its
// first entity.
class CreatureQueries : public ::testing::Test {
protected:
    CreatureQueries() { game.InitializeEntityIndices(); }

    // The entity lives in the context and the caller gets a reference. Tests keep such references
    // while creating more creatures, so they rely on entities staying at the same address as the
    // context grows.
    GameEntity& Creature(const Vector3& position, float facing = 0.0f) {
        return GameContextExtensions::FillCharacter(*game.CreateEntity(), position, facing, "Npc", true);
    }
    // The team and the list of hostile teams are separate. An empty list means this fighter names
    // no enemies itself, yet another fighter's list can still make the two hostile. The id is
    // "Bandit" whatever the team, and the searches by id depend on that.
    GameEntity& Fighter(const Vector3& position, ETeam team, std::vector<ETeam> hostile) {
        GameEntity& entity = Creature(position);
        entity.AddTeam(team);
        entity.AddHostileTeams(std::move(hostile));
        entity.AddNpc(Ecs::Npc::NpcId("Bandit"));
        return entity;
    }

    GameContext game;
};

// Compares axis by axis with a small tolerance, because the sine and cosine of 90 degrees do not
// come out as exact ones and zeros in float. The label tells which call failed.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-6f) << what;
}

// Angles are in degrees and grow from +z toward +x, so the front is (sin, 0, cos) and the left is
// (-cos, 0, sin). At 90 degrees that gives front (1, 0, 0) and left (0, 0, 1).
TEST_F(CreatureQueries, FacingZeroAndNinety) {
    const GameEntity& north = Creature({}, 0.0f);
    const GameEntity& east = Creature({}, 90.0f);
    ExpectNear(GameContextExtensions::GetFrontVector(north), {0.0f, 0.0f, 1.0f}, "front 0");
    ExpectNear(GameContextExtensions::GetLeftVector(north), {-1.0f, 0.0f, 0.0f}, "left 0");
    ExpectNear(GameContextExtensions::GetFrontVector(east), {1.0f, 0.0f, 0.0f}, "front 90");
    ExpectNear(GameContextExtensions::GetLeftVector(east), {0.0f, 0.0f, 1.0f}, "left 90");
    const Vector2 front = GameContextExtensions::GetFrontVector2D(east);
    EXPECT_NEAR(front.x, 1.0f, 1e-6f);
    EXPECT_NEAR(front.y, 0.0f, 1e-6f);
}

// The guard stands at x 2 and faces +x, so a distance of 1 puts the line at x 3. Targets at x 5
// and 3.5 are ahead, the one exactly on the line is not, and neither is the one behind. The target
// at y 7 and z -4 shows that height and sideways offset do not matter.
TEST_F(CreatureQueries, InFrontAndTheVisionLineAgree) {
    const GameEntity& guard = Creature({2.0f, 0.0f, 2.0f}, 90.0f);
    const auto line = GameContextExtensions::GetVisionLine(guard, 1.0f);
    struct Case {
        Vector3 target;
        bool ahead;
    };
    for (const Case& c : {Case{{5.0f, 0.0f, 2.0f}, true}, Case{{3.5f, 7.0f, -4.0f}, true},
                          Case{{3.0f, 0.0f, 2.0f}, false}, Case{{0.0f, 0.0f, 2.0f}, false}}) {
        // The direct test and the line's own side test must give the same answer, on the edge too,
        // or code using one would disagree with code using the other.
        EXPECT_EQ(GameContextExtensions::IsInFrontOf(guard, c.target, 1.0f), c.ahead) << c.target.x;
        EXPECT_EQ(line.IsRight(c.target.x, c.target.z), c.ahead) << c.target.x;
    }
}

// What counts is the depth behind the target along its facing, not the distance to it. The dealer
// 1 aside and 0.05 behind is about 1 unit away and still gets no backstab, while 0.15 straight
// behind is enough.
TEST_F(CreatureQueries, Backstab) {
    // The target faces +z from the origin.
    const GameEntity& target = Creature({}, 0.0f);
    struct Case {
        const char* what;
        Vector3 dealer;
        bool backstab;
    };
    for (const Case& c :
         {Case{"at the target", {0.0f, 0.0f, 0.0f}, false}, Case{"0.15 behind", {0.0f, 0.0f, -0.15f}, true},
          Case{"0.05 behind", {0.0f, 0.0f, -0.05f}, false},
          Case{"1 aside and 0.05 behind", {1.0f, 0.0f, -0.05f}, false}}) {
        EXPECT_EQ(GameContextExtensions::IsBackstab(c.dealer, target), c.backstab) << c.what;
    }
}

// The angle is unsigned and flat. The target at (-1, 0, 1) lies to the left and gives 45, not -45
// or 315, and the one at height 5 straight ahead gives 0.
TEST_F(CreatureQueries, LookAtAngleDifference) {
    const GameEntity& hunter = Creature({}, 0.0f);
    struct Case {
        Vector3 target;
        float degrees;
    };
    for (const Case& c : {Case{{0.0f, 5.0f, 3.0f}, 0.0f}, Case{{1.0f, 0.0f, 0.0f}, 90.0f},
                          Case{{0.0f, 0.0f, -1.0f}, 180.0f}, Case{{-1.0f, 0.0f, 1.0f}, 45.0f}}) {
        EXPECT_NEAR(GameContextExtensions::LookAtAngleDifference(hunter, Creature(c.target)), c.degrees, 0.05f)
            << c.target.x << "," << c.target.z;
    }
    // On one spot there is nothing to turn toward, whatever the facing.
    EXPECT_EQ(GameContextExtensions::LookAtAngleDifference(Creature({}, 135.0f), Creature({0.0f, 2.0f, 0.0f})), 0.0f);
}

// Replaces chance with fixed answers so that a position drawn with a random part can be compared
// with a known value. The float range gives its midpoint: Range(1, 3) returns 2.
class FixedRandom final : public Platform::IRandom {
public:
    int Range(int min, int) override { return min; }
    float Range(float min, float max) override { return min + (max - min) * 0.5f; }
    float Value() override { return 0.5f; }
};

TEST_F(CreatureQueries, UpperBodyAttackRangeAndFloors) {
    FixedRandom random;
    // Kept non-const because the size and the weapon are added as the test goes on, and the checks
    // before and after each step depend on that order.
    GameEntity& small = Creature({0.0f, 1.0f, 0.0f});
    // Without a size the upper body is taken as 1 unit above the position, here 1 + 1 = 2.
    EXPECT_EQ(GameContextExtensions::GetUpperBodyPosition(small, random), (Vector3{0.0f, 2.0f, 0.0f}));
    // Once there is a size, the height counts instead: 0.8 of 2 is 1.6, so the expected y is 1 +
    // 1.6 = 2.6.
    small.AddSize(Vector3{1.0f, 2.0f, 1.0f});
    EXPECT_NEAR(GameContextExtensions::GetUpperBodyPosition(small, random).y, 1.0f + 0.8f * 2.0f, 1e-5f);

    // The targets below share the creature's y of 1, so the distance is just the x offset: 2 fails
    // and 1.99 passes.
    small.AddWeaponParameters(2.0f, 2.5f, 0.75f, 1.0f);
    EXPECT_FALSE(GameContextExtensions::IsInWeaponAttackRange(small, {2.0f, 1.0f, 0.0f})); // the edge is out
    EXPECT_TRUE(GameContextExtensions::IsInWeaponAttackRange(small, {1.99f, 1.0f, 0.0f}));

    // A height gap of 1.5 makes another floor, while the gap of exactly 1 checked below does not.
    const GameEntity& upstairs = Creature({0.0f, 2.5f, 0.0f});
    EXPECT_TRUE(GameContextExtensions::IsDifferentFloor(small, upstairs));
    EXPECT_FALSE(GameContextExtensions::IsDifferentFloor(small, Creature({0.0f, 2.0f, 0.0f})));
    // The order of arguments matters: the question is whether the first creature stands level with
    // or below the second.
    EXPECT_TRUE(GameContextExtensions::IsSameOrLower(small, upstairs));
    EXPECT_FALSE(GameContextExtensions::IsSameOrLower(upstairs, small));
}

// Adds a physics world to the creature helpers. The world must be declared before the sight,
// because members are initialised in order of declaration and the sight is built from the world's
// physics and layers.
class CreatureSightTest : public CreatureQueries {
protected:
    Support::Physics::TestWorld world;
    Ecs::Games::CreatureSight sight{world.Physics(), world.Physics().Layers()};
};

TEST_F(CreatureSightTest, TheMaskIsTheFourSightLayers) {
    const auto& layers = world.Physics().Layers();
    EXPECT_EQ(sight.CheckVisibleMask(),
              layers.GetMask({"Default", "Buildings", "BuildingPlatform", "IgnoreNavmeshNotIgnoreVisible"}));
    // A default-constructed table has to be refused in the constructor, so a bad layer setup shows
    // at once and not as wrong sight results later. The type of the exception is left open.
    Platform::Physics::LayerTable missing;
    EXPECT_ANY_THROW(Ecs::Games::CreatureSight(world.Physics(), missing));
}

TEST_F(CreatureSightTest, AWallBlocksSightOnlyBetweenTheTwo) {
    // The wall crosses the x axis at 5, between the watcher at 0 and the hidden creature at 8. The
    // near one at 4 stands before it. Zone and crowd box sit at x 2, on both lines of sight, so if
    // either blocked, the near creature would be hidden as well.
    world.Wall("Wall", {5.0f, 0.0f, -2.0f}, {5.0f, 0.0f, 2.0f});
    world.Zone("Room", {2.0f, 1.0f, 0.0f}, {1.0f, 4.0f, 4.0f});              // a trigger never blocks
    world.Box("Crowd", {2.0f, 1.0f, 0.0f}, {0.5f, 4.0f, 0.5f}, "Creatures"); // nor a layer outside the mask
    const GameEntity& watcher = Creature({0.0f, 0.0f, 0.0f});
    const GameEntity& hidden = Creature({8.0f, 0.0f, 0.0f});
    const GameEntity& near = Creature({4.0f, 0.0f, 0.0f});
    EXPECT_FALSE(GameContextExtensions::IsVisible(sight, watcher, hidden));
    EXPECT_TRUE(GameContextExtensions::IsVisible(sight, watcher, near));
    // This overload also reports where the ray stopped. The x of 4.9 is the near face of the wall,
    // 0.1 before its centre line, and the y of 1.6 is the height of the ray above creatures
    // standing at 0.
    Platform::Physics::RaycastHit hit;
    EXPECT_FALSE(GameContextExtensions::IsVisible(sight, watcher, hidden, hit));
    EXPECT_NEAR(hit.point.x, 4.9f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1.6f, 1e-3f);
    // Over the top of the 3-unit wall.
    EXPECT_TRUE(GameContextExtensions::IsVisibleAtProvidedHeight(sight, watcher, hidden, 3.5f));
}

// The world is empty here, so the height gap alone decides: 2.5 obstructs and 2 does not. True
// means blocked, the opposite sense of IsVisible.
TEST_F(CreatureSightTest, HeightBreaksSightForTheEnemySearch) {
    const GameEntity& watcher = Creature({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(GameContextExtensions::IsVisionObstructed(sight, watcher, Creature({3.0f, 2.5f, 0.0f})));
    EXPECT_FALSE(GameContextExtensions::IsVisionObstructed(sight, watcher, Creature({3.0f, 2.0f, 0.0f})));
}

TEST_F(CreatureQueries, TheFrustumCubeInAndOut) {
    EXPECT_FALSE(GameContextExtensions::IsVisibleBoundsForCamera(game, {}, 1.0f)); // no camera
    // A box-shaped view: x and y within 10, z from 0 to 100, normals inward.
    auto planes =
        std::make_shared<std::vector<Platform::Plane>>(std::vector<Platform::Plane>{{{1.0f, 0.0f, 0.0f}, 10.0f},
                                                                                    {{-1.0f, 0.0f, 0.0f}, 10.0f},
                                                                                    {{0.0f, 1.0f, 0.0f}, 10.0f},
                                                                                    {{0.0f, -1.0f, 0.0f}, 10.0f},
                                                                                    {{0.0f, 0.0f, 1.0f}, 0.0f},
                                                                                    {{0.0f, 0.0f, -1.0f}, 100.0f}});
    // A point is inside a plane when normal · point + distance is not negative. For the plane with
    // normal -x and distance 10, x 12 gives -12 + 10 = -2, which is outside.
    game.SetCameraFrustum(planes);
    EXPECT_TRUE(GameContextExtensions::IsVisibleBoundsForCamera(game, {0.0f, 0.0f, 50.0f}, 1.0f));
    // The centre is 0.4 outside the near plane, but a cube with edge 1 reaches 0.5 from its
    // centre, to z 0.1, so part of it is in view.
    EXPECT_TRUE(GameContextExtensions::IsVisibleBoundsForCamera(game, {0.0f, 0.0f, -0.4f}, 1.0f)); // touches
    EXPECT_FALSE(GameContextExtensions::IsVisibleBoundsForCamera(game, {0.0f, 0.0f, -5.0f}, 1.0f));
    // A cube with edge 2 around x 12 reaches back only to x 11, short of the side plane at 10.
    EXPECT_FALSE(GameContextExtensions::IsVisibleBoundsForCamera(game, {12.0f, 0.0f, 50.0f}, 2.0f));
}

// The words match the enumerator names except "Enemy", which maps to Alpha. Renaming a word or an
// enumerator does not carry over to the other.
TEST_F(CreatureQueries, TeamWords) {
    struct Case {
        const char* word;
        ETeam team;
    };
    for (const Case& c :
         {Case{"Player", ETeam::Player}, Case{"Enemy", ETeam::Alpha}, Case{"Neutral", ETeam::Neutral},
          Case{"Unselectable", ETeam::Unselectable}, Case{"Bravo", ETeam::Bravo}, Case{"Charlie", ETeam::Charlie},
          Case{"Delta", ETeam::Delta}, Case{"Echo", ETeam::Echo}, Case{"Npc", ETeam::Npc}}) {
        EXPECT_EQ(GameContextExtensions::GetTeam(game, c.word), c.team) << c.word;
    }
    // Pins the number behind the enumerator, so reordering or renumbering the teams fails here.
    EXPECT_EQ(static_cast<int>(GameContextExtensions::GetTeam(game, "Enemy")), 128);
    // Words are case-sensitive. The try block is used because the message is checked too, and FAIL
    // covers the case where nothing is thrown.
    try {
        GameContextExtensions::GetTeam(game, "enemy");
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "no team for [enemy]!");
    }
}

TEST_F(CreatureQueries, HostilityValidityAndRadarIcons) {
    GameEntity& player = Fighter({}, ETeam::Player, {ETeam::Alpha});
    GameEntity& bandit = Fighter({}, ETeam::Alpha, {});
    GameEntity& trader = Fighter({}, ETeam::Npc, {});
    EXPECT_TRUE(GameContextExtensions::IsHostileTo(player, bandit));
    EXPECT_TRUE(GameContextExtensions::IsHostileTo(bandit, player)); // either side's list counts
    EXPECT_FALSE(GameContextExtensions::IsHostileTo(trader, player));
    EXPECT_FALSE(GameContextExtensions::IsNotPlayerTeam(player));
    EXPECT_TRUE(GameContextExtensions::IsNotPlayerTeam(trader));

    // Capture, being a quest target and death each rule a creature out. Each mark is put on a
    // different fighter, so one cannot hide the effect of another.
    EXPECT_TRUE(GameContextExtensions::IsValidTarget(bandit));
    bandit.AddImmobilized(Ecs::Games::EImmobilizedReasonType::Captured);
    EXPECT_TRUE(GameContextExtensions::IsCaptured(bandit));
    EXPECT_FALSE(GameContextExtensions::IsValidTarget(bandit));
    // Called with a bool these members set the flag; called without arguments they read it.
    trader.isQuestTarget(true);
    EXPECT_FALSE(GameContextExtensions::IsValidTarget(trader));
    player.isDead(true);
    EXPECT_FALSE(GameContextExtensions::IsValidTarget(player));

    GameEntity& wolf = Creature({});
    wolf.AddCharacterType(Ecs::Games::ECharacterType::Animal);
    // With false the animal gets the general icon, with true its own. The bandit's enemy icon
    // shows up with true as well.
    EXPECT_EQ(GameContextExtensions::GetNpcRadarIcon(wolf, false), "Radar.Npc");
    EXPECT_EQ(GameContextExtensions::GetNpcRadarIcon(wolf, true), "Radar.Animal");
    EXPECT_EQ(GameContextExtensions::GetNpcRadarIcon(bandit, true), "Radar.Enemy");
}

// Creation order matters in this test: the first match and the winner of a tie both depend on who
// was made earlier.
TEST_F(CreatureQueries, FindingNpcsPetsAndTheNearest) {
    EXPECT_EQ(GameContextExtensions::FindPet(game), nullptr);
    GameEntity& far = Fighter({10.0f, 0.0f, 0.0f}, ETeam::Alpha, {});
    GameEntity& dead = Fighter({1.0f, 0.0f, 0.0f}, ETeam::Alpha, {});
    GameEntity& near = Fighter({3.0f, 0.0f, 0.0f}, ETeam::Alpha, {});
    GameEntity& tie = Fighter({-3.0f, 0.0f, 0.0f}, ETeam::Alpha, {});
    dead.isDead(true);
    // The first NPC is the earliest created with that id, not the closest: the one at x 10 wins
    // over three nearer ones.
    EXPECT_EQ(GameContextExtensions::GetFirstNpc(game, Ecs::Npc::NpcId("Bandit")), &far);
    // The dead one at distance 1 is skipped. Two living ones are both 3 away, and the one created
    // earlier wins.
    EXPECT_EQ(GameContextExtensions::GetNearestNpc(game, Vector3{}, Ecs::Npc::NpcId("Bandit")), &near);
    // Starting from an entity does not exclude it, so it finds itself at distance 0. A caller
    // looking for somebody else has to allow for that.
    EXPECT_EQ(GameContextExtensions::GetNearestNpc(game, tie, Ecs::Npc::NpcId("Bandit")), &tie);
    EXPECT_EQ(GameContextExtensions::GetNearestNpc(game, Vector3{}, Ecs::Npc::NpcId("Nobody")), nullptr);
    // Null entries are skipped like dead ones, so a list without a living creature gives null,
    // just as an empty one does.
    const std::array<GameEntity*, 2> onlyDead{&dead, nullptr};
    EXPECT_EQ(GameContextExtensions::FindNearest({}, onlyDead), nullptr);
    EXPECT_EQ(GameContextExtensions::FindNearest({}, std::span<GameEntity* const>{}), nullptr);

    // The pet is found by its NPC id, while the search by kind below uses the character type, so
    // the dog needs both components.
    GameEntity& dog = Creature({});
    dog.AddNpc(Ecs::Npc::NpcIdConstant::Dog());
    dog.AddCharacterType(Ecs::Games::ECharacterType::Animal);
    EXPECT_EQ(GameContextExtensions::FindPet(game), &dog);
    EXPECT_EQ(GameContextExtensions::GetNearestNpc(game, far, Ecs::Games::ECharacterType::Animal), &dog);
    EXPECT_EQ(GameContextExtensions::GetNearestNpc(game, Vector3{}, Ecs::Games::ECharacterType::Turret), nullptr);
}

// Each candidate nearer than the bandit fails one condition: the player itself at 0, the friendly
// one at 1 and the dead one at 1.5. The fighter at 6 is a valid enemy but farther away.
TEST_F(CreatureQueries, TheNearestEnemyIsALivingHostileOther) {
    GameEntity& player = Fighter({}, ETeam::Player, {ETeam::Alpha});
    EXPECT_EQ(GameContextExtensions::GetNearestEnemy(game, player), nullptr); // only itself
    Fighter({1.0f, 0.0f, 0.0f}, ETeam::Npc, {});                              // friendly
    GameEntity& dead = Fighter({1.5f, 0.0f, 0.0f}, ETeam::Alpha, {});
    dead.isDead(true);
    GameEntity& bandit = Fighter({4.0f, 0.0f, 0.0f}, ETeam::Alpha, {});
    Fighter({6.0f, 0.0f, 0.0f}, ETeam::Alpha, {});
    // Read after the first search and before the second. A search that kept its borrowed list
    // would leave the count different afterwards.
    const std::size_t pooled = Ecs::Games::GamePooledList::PooledCount();
    EXPECT_EQ(GameContextExtensions::GetNearestEnemy(game, player), &bandit);
    EXPECT_EQ(Ecs::Games::GamePooledList::PooledCount(), pooled); // the list went back
}

} // namespace
