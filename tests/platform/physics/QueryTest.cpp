/*
 * Checks what rays, lines, sweeps and overlaps report about small worlds of a few colliders. A
 * test places its colliders through TestWorld, asks through t.Physics() and compares with
 * distances worked out from the placed faces. Buffer queries return two numbers, the results found
 * and the results written, and the order of the results decides which ones a short buffer keeps.
 * Several tests change an object between two queries, since answers must follow the scene as it is
 * now. The last two cover the fake that wraps a real world and the change count kept for a layer
 * mask.
 */
#include "support/physics/FakePhysics.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

namespace QueryTest {
namespace {

using namespace Support::Physics;
using Physics::EQueryTriggerInteraction;

// For distances and hit depths; the components of a normal are compared within a wider 0.01.
constexpr float Tolerance = Physics::GeometryTolerance;

// The distance and the normal count only when hits is true, so the rows for misses leave them at
// zero.
struct RayCase {
    std::string name;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    bool hits;
    float distance;
    Vector3 normal;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const RayCase& c, std::ostream* out) { *out << c.name; }

std::string RayCaseName(const ::testing::TestParamInfo<std::tuple<Physics::EColliderShape, RayCase>>& info) {
    // Indexed by the enumerator's number, so the order must match EColliderShape and a new shape
    // needs its name here. The joined name, such as "BoxInFront", may hold only letters, digits
    // and underscores.
    static const char* const names[] = {"Box", "Sphere", "Capsule"};
    return names[static_cast<int>(std::get<0>(info.param))] + std::get<1>(info.param).name;
}

class RayPerShapeTest : public ::testing::TestWithParam<std::tuple<Physics::EColliderShape, RayCase>> {};

// Each shape spans -1..1 on x around (0, 1, 0): box of size 2, sphere of radius 1, capsule of
// radius 1 along x with height 2 (a sphere's silhouette from the front).
TEST_P(RayPerShapeTest, HitsAndMisses) {
    const auto& [shape, c] = GetParam();
    TestWorld t;
    if (shape == Physics::EColliderShape::Box) t.Box("Target", {0, 1, 0}, {2, 2, 2});
    if (shape == Physics::EColliderShape::Sphere) t.Sphere("Target", {0, 1, 0}, 1.0f);
    if (shape == Physics::EColliderShape::Capsule) t.Capsule("Target", {0, 1, 0}, 1.0f, 2.0f, Physics::ECapsuleAxis::X);

    const auto hit = t.Physics().Raycast(c.origin, c.direction, c.maxDistance);
    // Has to be an ASSERT: the lines below dereference the hit whenever one is expected.
    ASSERT_EQ(hit.has_value(), c.hits);
    // The same path given by its two ends must agree with the ray. For "InFront" the line ends at
    // z = -5 + 10 = 5.
    const auto line = t.Physics().Linecast(c.origin, c.origin + c.direction.Normalized() * c.maxDistance);
    EXPECT_EQ(line.has_value(), c.hits);
    if (!c.hits) return;
    EXPECT_NEAR(hit->distance, c.distance, Tolerance);
    EXPECT_NEAR(hit->normal.x, c.normal.x, 0.01f);
    EXPECT_NEAR(hit->normal.y, c.normal.y, 0.01f);
    EXPECT_NEAR(hit->normal.z, c.normal.z, 0.01f);
    // "InFront" gives -5 + 1 · 4 = -1, the front of the shape; "FromAbove" has no z in its
    // direction and stays at 0.
    EXPECT_NEAR(hit->point.z, c.origin.z + c.direction.Normalized().z * c.distance, Tolerance);
    EXPECT_EQ(hit->Object()->Name(), "Target");
    EXPECT_NEAR(line->distance, c.distance, Tolerance);
}

// Three shapes times six rays make 18 tests. The front lies at z = -1, 4 m from the origin at z =
// -5, so a reach of 3.9 is too short. "StartsInside" expects a miss: the ray leaves through the
// far side, and a surface met from within is no hit. "FromAbove" falls from y = 6 to the top at y
// = 2, again 4 m.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RayPerShapeTest,
    ::testing::Combine(::testing::Values(Physics::EColliderShape::Box, Physics::EColliderShape::Sphere,
                                         Physics::EColliderShape::Capsule),
                       ::testing::Values(RayCase{"InFront", {0, 1, -5}, {0, 0, 1}, 10, true, 4, {0, 0, -1}},
                                         RayCase{"TooShort", {0, 1, -5}, {0, 0, 1}, 3.9f, false, 0, {}},
                                         RayCase{"Behind", {0, 1, -5}, {0, 0, -1}, 10, false, 0, {}},
                                         RayCase{"PassesBeside", {1.01f, 1, -5}, {0, 0, 1}, 10, false, 0, {}},
                                         RayCase{"StartsInside", {0, 1, 0.5f}, {0, 0, 1}, 10, false, 0, {}},
                                         RayCase{"FromAbove", {0, 6, 0}, {0, -1, 0}, 10, true, 4, {0, 1, 0}})),
    RayCaseName);

TEST(RayTest, GrazingABoxEdgeHitsJustInsideAndMissesJustOutside) {
    TestWorld t;
    t.Box("Box", {0, 1, 0}, {2, 2, 2});
    // The side of the box is at x = 1, so this ray and the next run 1 cm to either side of it.
    EXPECT_TRUE(t.Physics().Raycast({0.99f, 1, -5}, {0, 0, 1}, 10).has_value());
    EXPECT_FALSE(t.Physics().Raycast({1.01f, 1, -5}, {0, 0, 1}, 10).has_value());
    // Along the top face from outside its plane: no hit.
    EXPECT_FALSE(t.Physics().Raycast({0, 2.01f, -5}, {0, 0, 1}, 10).has_value());
}

TEST(RayTest, ZeroOrInvalidRaysFindNothing) {
    TestWorld t;
    t.Box("Box", {0, 0, 0}, {2, 2, 2});
    // A zero vector has no direction to normalise.
    EXPECT_FALSE(t.Physics().Raycast({0, 0, -5}, {0, 0, 0}, 10));
    EXPECT_FALSE(t.Physics().Raycast({0, 0, -5}, {0, 0, 1}, 0));
    // Every ordered comparison with NaN is false, so a check for "distance <= 0" alone would let
    // it through.
    EXPECT_FALSE(t.Physics().Raycast({0, 0, -5}, {0, 0, 1}, std::nanf("")));
    EXPECT_FALSE(t.Physics().Linecast({0, 0, -5}, {0, 0, -5}));
    // Infinity is a valid length, a ray without an end, and must not be turned away together with
    // NaN.
    EXPECT_TRUE(t.Physics().Raycast({0, 0, -5}, {0, 0, 1}, std::numeric_limits<float>::infinity()));
}

// The sight line of the creatures: from eye to eye against the four sight layers, triggers ignored.
class SightLineTest : public ::testing::Test {
protected:
    // Both ends lie at y = 1.6, so what a test places has to reach that height to block the line.
    std::optional<Physics::RaycastHit> Sight(EQueryTriggerInteraction triggers = EQueryTriggerInteraction::Ignore) {
        const auto mask =
            t.Physics().Layers().GetMask({"Default", "Buildings", "BuildingPlatform", "IgnoreNavmeshNotIgnoreVisible"});
        return t.Physics().Linecast(Vector3{0, 1.6f, 0}, Vector3{0, 1.6f, 10}, {mask, triggers});
    }

    TestWorld t;
};

TEST_F(SightLineTest, AWallBlocks) {
    t.Wall("Wall", {-2, 0, 5}, {2, 0, 5});
    const auto hit = Sight();
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object()->Name(), "Wall");
    // The wall is centred on z = 5 and its near face is 0.1 m closer.
    EXPECT_NEAR(hit->distance, 4.9f, Tolerance);
}

TEST_F(SightLineTest, ATriggerBetweenBlocksOnlyWhenTriggersCollide) {
    // The zone spans y from -1 to 3 and z from 4.5 to 5.5, so the line does cross it and only the
    // trigger mode decides.
    t.Zone("Room", {0, 1, 5}, {4, 4, 1});
    EXPECT_FALSE(Sight(EQueryTriggerInteraction::Ignore));
    EXPECT_TRUE(Sight(EQueryTriggerInteraction::Collide));
    EXPECT_TRUE(Sight(EQueryTriggerInteraction::UseGlobal)); // "queries hit triggers" is on by default
    // UseGlobal reads this setting when the query runs, so the same call now gives the other
    // answer.
    t.Physics().queriesHitTriggers(false);
    EXPECT_FALSE(Sight(EQueryTriggerInteraction::UseGlobal));
}

TEST_F(SightLineTest, ALayerOutsideTheMaskDoesNotBlock) {
    t.Box("Crate", {0, 1.6f, 5}, {1, 1, 1}, "InteriorTrigger");
    EXPECT_FALSE(Sight());
    // The default ray layers skip "Ignore Raycast" only.
    t.Box("Ghost", {0, 1.6f, 3}, {1, 1, 1}, "Ignore Raycast");
    // The ghost is nearer, its front at z = 2.5 against 4.5 for the crate. Getting the crate shows
    // that the ghost was filtered out and not just sorted behind.
    const auto hit = t.Physics().Linecast(Vector3{0, 1.6f, 0}, Vector3{0, 1.6f, 10});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Object()->Name(), "Crate");
}

TEST(RayTest, AllHitsSortByDistanceThenIdAndCountBeyondTheBuffer) {
    TestWorld t;
    // The farthest box is made first, so results in order of creation would fail the checks below.
    t.Box("Far", {0, 0, 8}, {1, 1, 1});
    auto& nearA = t.Box("NearA", {0, 0, 2}, {1, 1, 1});
    auto& nearB = t.Box("NearB", {0, 0, 2}, {1, 1, 1}); // same place: id decides
    t.Box("Middle", {0, 0, 5}, {1, 1, 1});

    std::array<Physics::RaycastHit, 8> hits{};
    const auto count = t.Physics().RaycastAll({0, 0, -5}, {0, 0, 1}, 20, hits);
    ASSERT_EQ(count.written, 4u);
    EXPECT_EQ(count.found, 4u);
    EXPECT_EQ(hits[0].collider, &nearA);
    EXPECT_EQ(hits[1].collider, &nearB);
    EXPECT_EQ(hits[2].Object()->Name(), "Middle");
    EXPECT_EQ(hits[3].Object()->Name(), "Far");

    // With two slots the nearest two must remain, although "Far" was made before them, and found
    // still counts all four.
    std::array<Physics::RaycastHit, 2> two{};
    const auto capped = t.Physics().RaycastAll({0, 0, -5}, {0, 0, 1}, 20, two);
    EXPECT_EQ(capped.written, 2u);
    EXPECT_EQ(capped.found, 4u);
    EXPECT_EQ(two[0].collider, &nearA);
    EXPECT_EQ(two[1].collider, &nearB);
    // A single ray settles the tie in the same way as the sorted list.
    EXPECT_EQ(t.Physics().Raycast({0, 0, -5}, {0, 0, 1}, 20)->collider, &nearA);
}

TEST(RayTest, AWallMovedAfterTheLastQueryIsHitAtItsNewPlace) {
    TestWorld t;
    auto& wall = t.Wall("Wall", {-2, 0, 5}, {2, 0, 5});
    // This query has to come before the move: only a world that has already answered once could
    // hold on to an old pose.
    ASSERT_NEAR(t.Physics().Raycast({0, 1, 0}, {0, 0, 1}, 20)->distance, 4.9f, Tolerance);
    // The near face is now at 8 - 0.1 = 7.9.
    wall.Owner().LocalPosition({0, 1.5f, 8});
    ASSERT_NEAR(t.Physics().Raycast({0, 1, 0}, {0, 0, 1}, 20)->distance, 7.9f, Tolerance);
    // An inactive object drops out of the queries and comes back when switched on again, with no
    // new collider made.
    wall.Owner().SetActive(false);
    EXPECT_FALSE(t.Physics().Raycast({0, 1, 0}, {0, 0, 1}, 20));
    wall.Owner().SetActive(true);
    EXPECT_TRUE(t.Physics().Raycast({0, 1, 0}, {0, 0, 1}, 20));
}

TEST(RayTest, AChildColliderFollowsItsParent) {
    TestWorld t;
    Engine::SceneObject& parent = t.Object("Parent", {0, 0, 0});
    Engine::SceneObject& child = parent.CreateChild("Child");
    child.LocalPosition({0, 0, 5});
    child.AddBehaviour<Physics::BoxCollider>(t.Physics(), Vector3{}, Vector3{1, 1, 1});
    // The box is 1 m deep around z = 5, so its front is at 4.5, which is 9.5 m from z = -5.
    ASSERT_NEAR(t.Physics().Raycast({0, 0, -5}, {0, 0, 1}, 30)->distance, 9.5f, Tolerance);
    // Only the parent is touched. The child lands at z = 15, its front at 14.5, and the distance
    // becomes 19.5.
    parent.LocalPosition({0, 0, 10});
    EXPECT_NEAR(t.Physics().Raycast({0, 0, -5}, {0, 0, 1}, 30)->distance, 19.5f, Tolerance);
    // The child's own active flag is left alone; being under an inactive parent is enough to hide
    // its collider.
    parent.SetActive(false);
    EXPECT_FALSE(t.Physics().Raycast({0, 0, -5}, {0, 0, 1}, 30));
}

// With box false the sweep uses a sphere, and rotated has no effect.
struct SweepCase {
    std::string name;
    bool box;
    bool rotated;
};

void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.name; }

std::string SweepCaseName(const ::testing::TestParamInfo<SweepCase>& info) { return info.param.name; }

class SweepTest : public ::testing::TestWithParam<SweepCase> {
protected:
    // BoxCast takes half extents, so this is a cube with sides of 0.5 m. It reaches as far forward
    // as the sphere of radius 0.25, which lets both share their expected distances unless the cube
    // is turned.
    std::optional<Physics::RaycastHit> Cast(const Vector3& origin, float maxDistance = 10) {
        const auto& c = GetParam();
        const Quaternion rotation = c.rotated ? Quaternion::AngleAxis(45, Vector3::Up()) : Quaternion::Identity();
        if (c.box) return t.Physics().BoxCast(origin, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, rotation, maxDistance);
        return t.Physics().SphereCast(origin, 0.25f, {0, 0, 1}, maxDistance);
    }
    // The cube is unrotated here in the "RotatedBox" case too; the sweep length is fixed at 10.
    Physics::QueryCount CastAll(const Vector3& origin, std::span<Physics::RaycastHit> hits) {
        if (GetParam().box) {
            return t.Physics().BoxCastAll(origin, {0.25f, 0.25f, 0.25f}, {0, 0, 1}, Quaternion::Identity(), 10, hits);
        }
        return t.Physics().SphereCastAll(origin, 0.25f, {0, 0, 1}, 10, hits);
    }

    TestWorld t;
};

TEST_P(SweepTest, HitsTheFaceInFront) {
    t.Box("Wall", {0, 0, 5}, {4, 4, 1});
    const auto hit = Cast({0, 0, 0});
    ASSERT_TRUE(hit);
    // Turned by 45°, the cube leads with an edge, 0.25 · √2 ≈ 0.354 ahead of its centre. It
    // travels about 4.146 m before it touches, the others 4.25 m.
    const float reach = GetParam().rotated ? 0.25f * std::sqrt(2.0f) : 0.25f;
    EXPECT_NEAR(hit->distance, 4.5f - reach, 0.01f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 0.01f);
    // The point lies on the wall's face, while the distance is what the centre of the swept shape
    // has travelled.
    EXPECT_NEAR(hit->point.z, 4.5f, 0.01f);
    // After 3 m the front of the shape is at z = 3.25, or about 3.354 when turned, still short of
    // 4.5.
    EXPECT_FALSE(Cast({0, 0, 0}, 3.0f));
}

TEST_P(SweepTest, AShapeOverlappingAtTheStartIsHitAtZero) {
    // The wall fills z from 0.2 to 0.4. The shape starts at 0.1 and reaches to at least 0.35, so
    // it overlaps although its centre is outside.
    auto& wall = t.Box("Wall", {0, 0, 0.3f}, {4, 4, 0.2f});
    const auto hit = Cast({0, 0, 0.1f});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &wall);
    EXPECT_EQ(hit->distance, 0.0f);
    // A start overlap has no point of first contact: the hit carries the origin of the cast as its
    // point and the reversed direction as its normal, both exact.
    EXPECT_EQ(hit->point, (Vector3{0, 0, 0.1f}));
    EXPECT_EQ(hit->normal, (Vector3{0, 0, -1}));
}

TEST_P(SweepTest, StartOverlapsComeFirstThenHitsByDistanceIntoAFiveSlotBuffer) {
    t.Box("Start", {0, 0, 0}, {1, 1, 1});
    // Made from far to near: "Ahead0" at z = 9 down to "Ahead5" at z = 4. Creation order is thus
    // the reverse of distance order.
    for (int i = 0; i < 6; ++i) t.Box("Ahead" + std::to_string(i), {0, 0, 9.0f - i}, {1, 1, 0.5f});
    std::array<Physics::RaycastHit, 5> hits{};
    const auto count = CastAll({0, 0, 0}, hits);
    // Seven boxes are met and five slots exist, so the two farthest, "Ahead1" and "Ahead0", are
    // counted but not written.
    EXPECT_EQ(count.written, 5u);
    EXPECT_EQ(count.found, 7u);
    EXPECT_EQ(hits[0].Object()->Name(), "Start");
    EXPECT_EQ(hits[0].distance, 0.0f);
    for (int i = 1; i < 5; ++i) {
        // Slot 1 holds "Ahead5", the nearest, and slot 4 holds "Ahead2".
        EXPECT_EQ(hits[static_cast<std::size_t>(i)].Object()->Name(), "Ahead" + std::to_string(6 - i));
        EXPECT_LT(hits[static_cast<std::size_t>(i - 1)].distance, hits[static_cast<std::size_t>(i)].distance);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SweepTest,
                         ::testing::Values(SweepCase{"Sphere", false, false}, SweepCase{"Box", true, false},
                                           SweepCase{"RotatedBox", true, true}),
                         SweepCaseName);

class OverlapTest : public ::testing::Test {
protected:
    TestWorld t;
};

TEST_F(OverlapTest, NineCollidersIntoEightSlotsWriteTheFirstEightByIdAndCountNine) {
    std::vector<Physics::ACollider*> made;
    // Made in an order that differs from their places, so id order is not space order.
    for (int i = 0; i < 9; ++i)
        made.push_back(&t.Box("Piece" + std::to_string(i), {(i * 5 % 9) * 0.5f - 2.0f, 0, 0}, {0.4f, 0.4f, 0.4f}));
    std::array<Physics::ACollider*, 8> slots{};
    const auto count = t.Physics().OverlapBox({0, 0, 0}, {3, 1, 1}, Quaternion::Identity(), slots);
    EXPECT_EQ(count.written, 8u);
    EXPECT_EQ(count.found, 9u);
    // The one left out is the last made, i = 8, which stands at x = 0 in the very middle of the
    // queried box. Neither place nor nearness decides, only the id.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(slots[i], made[i]);
}

TEST_F(OverlapTest, DisabledCollidersAndInactiveObjectsAreInvisible) {
    auto& disabled = t.Box("Disabled", {0, 0, 0}, {1, 1, 1});
    auto& hidden = t.Box("Hidden", {0, 0, 0}, {1, 1, 1});
    auto& shown = t.Sphere("Shown", {0, 0, 0}, 0.5f);
    // Two separate switches, the collider's own flag and its object's active state; either one
    // hides the collider.
    disabled.enabled(false);
    hidden.Owner().SetActive(false);
    std::array<Physics::ACollider*, 8> slots{};
    auto count = t.Physics().OverlapSphere({0, 0, 0}, 1, slots);
    ASSERT_EQ(count.found, 1u);
    EXPECT_EQ(slots[0], &shown);
    disabled.enabled(true);
    count = t.Physics().OverlapSphere({0, 0, 0}, 1, slots);
    EXPECT_EQ(count.found, 2u);
    // Switched on again, the box takes slot 0 ahead of the sphere, because it keeps the lower id
    // from when it was made.
    EXPECT_EQ(slots[0], &disabled);
}

TEST_F(OverlapTest, OnlyRealOverlapCountsNotNearness) {
    t.Wall("Wall", {-2, 0, 0}, {2, 0, 0}, 3, 0.2f, "Default"); // faces at z = ±0.1
    std::array<Physics::ACollider*, 8> slots{};
    const Vector3 half{0.5f, 0.5f, 0.5f};
    // The near side of the query is at 0.61 - 0.5 = 0.11, just off the face at 0.1. At 0.59 it is
    // at 0.09 and reaches 1 cm into the wall.
    EXPECT_EQ(t.Physics().OverlapBox({0, 1, 0.61f}, half, Quaternion::Identity(), slots).found, 0u); // 1 cm away
    EXPECT_EQ(t.Physics().OverlapBox({0, 1, 0.59f}, half, Quaternion::Identity(), slots).found, 1u);
    EXPECT_EQ(t.Physics().OverlapSphere({0, 1, 0.61f}, 0.5f, slots).found, 0u);
    EXPECT_EQ(t.Physics().OverlapSphere({0, 1, 0.59f}, 0.5f, slots).found, 1u);
}

TEST_F(OverlapTest, LayerMaskAndTriggerModeFilter) {
    t.Box("Solid", {0, 0, 0}, {1, 1, 1}, "Buildings");
    t.Zone("Interior", {0, 0, 0}, {2, 2, 2}, "InteriorTrigger");
    std::array<Physics::ACollider*, 8> slots{};
    const auto interior = t.Physics().Layers().GetMask({"InteriorTrigger"});
    // The queried box spans y from 0.3 to 0.7 and also cuts into "Solid", whose top is at 0.5. One
    // result therefore shows that the mask held the solid box back.
    EXPECT_EQ(t.Physics()
                  .OverlapBox({0, 0.5f, 0}, {0.2f, 0.2f, 0.2f}, Quaternion::Identity(), slots,
                              {interior, EQueryTriggerInteraction::Collide})
                  .found,
              1u);
    EXPECT_EQ(t.Physics()
                  .OverlapBox({0, 0.5f, 0}, {0.2f, 0.2f, 0.2f}, Quaternion::Identity(), slots,
                              {interior, EQueryTriggerInteraction::Ignore})
                  .found,
              0u);
    // With no filter given, triggers count as well, since the world's setting for them is still
    // on.
    EXPECT_EQ(t.Physics().OverlapSphere({0, 0, 0}, 0.1f, slots).found, 2u); // every layer by default
}

TEST(FakePhysicsTest, CountsQueriesAndServesAForcedAnswerOnce) {
    TestWorld t;
    auto& wall = t.Box("Wall", {0, 0, 5}, {4, 4, 1});
    FakePhysics fake(&t.Physics());
    // An empty list forces a miss. The first call uses it up, and the second reaches the real
    // world and finds the wall.
    fake.ForceNextHits(EQueryKind::Line, {});
    EXPECT_FALSE(fake.Linecast({0, 0, 0}, {0, 0, 10}));
    EXPECT_TRUE(fake.Linecast({0, 0, 0}, {0, 0, 10}));
    // The forced call is counted like the real one, and a line does not count as a ray.
    EXPECT_EQ(fake.Count(EQueryKind::Line), 2u);
    EXPECT_EQ(fake.Count(EQueryKind::Ray), 0u);

    // A forced answer obeys the buffer as a real one does: three results for two slots give
    // written 2 and found 3.
    fake.ForceNextOverlaps(EQueryKind::OverlapBox, {&wall, &wall, &wall});
    std::array<Physics::ACollider*, 2> slots{};
    const auto count = fake.OverlapBox({}, {1, 1, 1}, Quaternion::Identity(), slots);
    EXPECT_EQ(count.written, 2u);
    EXPECT_EQ(count.found, 3u);
}

// What a query over some layers could answer changes only with a collider of those layers: made,
// moved, switched off, moved to another layer or gone, or with the settings; a collider elsewhere
// leaves the count where it was.
TEST(ChangesOnTest, MovesWithTheMaskLayersCollidersAndTheSettingsOnly) {
    // A plain function pointer, which a lambda converts to only without captures, so the world and
    // both boxes come in as arguments.
    struct Case {
        const char* name;
        void (*change)(TestWorld&, Physics::BoxCollider& watched, Physics::BoxCollider& other);
        bool moves;
    };
    const Case cases[] = {
        {"nothing", [](TestWorld&, Physics::BoxCollider&, Physics::BoxCollider&) {}, false},
        {"a box made on the layer",
         [](TestWorld& t, Physics::BoxCollider&, Physics::BoxCollider&) {
             // Without a layer argument the box goes on "Default", the layer being watched.
             t.Box("New", {5, 0, 0}, {1, 1, 1});
         },
         true},
        {"the box moved",
         [](TestWorld&, Physics::BoxCollider& watched, Physics::BoxCollider&) {
             watched.Owner().LocalPosition({0, 0, 3});
         },
         true},
        {"the box switched off",
         [](TestWorld&, Physics::BoxCollider& watched, Physics::BoxCollider&) { watched.enabled(false); }, true},
        {"the box moved to the other layer",
         [](TestWorld& t, Physics::BoxCollider& watched, Physics::BoxCollider&) {
             // The new layer is outside the mask, but leaving the old one already changes what a
             // query there can find.
             watched.Owner().Layer(t.Physics().Layers().NameToLayer("Buildings"));
         },
         true},
        {"the box destroyed",
         [](TestWorld&, Physics::BoxCollider& watched, Physics::BoxCollider&) { watched.Owner().Destroy(); }, true},
        {"the triggers setting turned",
         [](TestWorld& t, Physics::BoxCollider&, Physics::BoxCollider&) {
             // The setting belongs to no layer, yet it alters what UseGlobal queries answer, so it
             // has to count for this mask too.
             t.Physics().queriesHitTriggers(!t.Physics().queriesHitTriggers());
         },
         true},
        {"a box of the other layer moved",
         [](TestWorld&, Physics::BoxCollider&, Physics::BoxCollider& other) {
             other.Owner().LocalPosition({0, 0, -3});
         },
         false},
        {"a box made on the other layer",
         [](TestWorld& t, Physics::BoxCollider&, Physics::BoxCollider&) {
             t.Box("Elsewhere", {-5, 0, 0}, {1, 1, 1}, "Buildings");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that no change carries over into the next.
        TestWorld t;
        Physics::BoxCollider& watched = t.Box("Watched", {0, 0, 0}, {1, 1, 1});
        Physics::BoxCollider& other = t.Box("Other", {0, 0, 10}, {1, 1, 1}, "Buildings");
        const Physics::LayerMask mask = t.Physics().Layers().GetMask({"Default"});
        // Read after both boxes exist, so that making them is not taken for the change under test.
        const std::uint64_t before = t.Physics().ChangesOn(mask);
        EXPECT_EQ(t.Physics().ChangesOn(mask), before) << "asked twice with nothing between";
        c.change(t, watched, other);
        // Only a difference is asked for, not its size. The destroyed box must show here at once,
        // before anything has been collected.
        EXPECT_EQ(t.Physics().ChangesOn(mask) != before, c.moves);
    }
}

} // namespace

} // namespace QueryTest
