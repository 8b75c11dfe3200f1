/*
 * Checks the geometry behind the colliders: closest points, world bounds and how scale acts on
 * each shape, mostly with values that can be worked out by hand. The later tests leave the shapes
 * and follow the objects that carry them, through collecting colliders from a tree, references to
 * destroyed objects, recorded forces and version numbers. Much of this turns on colliders using
 * the pose of their object at the moment of the call, so several tests change the object first and
 * ask afterwards.
 */
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace ShapeTest {
namespace {

using namespace Support::Physics;

// Stricter than comparing with a tolerance or with ==, which takes 0 and -0 for equal.
bool BitEqual(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

struct ClosestCase {
    std::string name;
    Vector3 point;
    Vector3 expected;
};

class ShapeClosestPointTest : public ::testing::Test {
protected:
    TestWorld t;
};

TEST_F(ShapeClosestPointTest, PointsInsideComeBackBitForBit) {
    auto& box = t.Box("Box", {0.1f, 0.2f, 0.3f}, {2, 2, 2});
    // With a turned box, a trip into local space and back would round the last bits, so a point
    // inside has to be handed back as it came in.
    box.Owner().LocalRotation(Quaternion::AngleAxis(33, {0.3f, 1, 0.2f}));
    auto& sphere = t.Sphere("Sphere", {10, 0, 0}, 1.0f);
    auto& capsule = t.Capsule("Capsule", {20, 0, 0}, 0.5f, 3.0f);
    // Paired by index with the colliders below.
    const Vector3 points[] = {{0.1234567f, 0.7654321f, 0.3333333f}, {10.1f, 0.3f, -0.2f}, {20.2f, 1.1f, 0.1f}};
    Physics::ACollider* colliders[] = {&box, &sphere, &capsule};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(BitEqual(colliders[i]->ClosestPoint(points[i]), points[i])) << i;
        EXPECT_TRUE(colliders[i]->Geometry().Contains(points[i])) << i;
    }
}

TEST_F(ShapeClosestPointTest, PointsOutsideLandOnTheSurface) {
    auto& box = t.Box("Box", {0, 0, 0}, {2, 2, 2});
    auto& sphere = t.Sphere("Sphere", {10, 0, 0}, 1.0f);
    auto& capsule = t.Capsule("Capsule", {20, 0, 0}, 0.5f, 3.0f); // caps centred at y = ±1
    // The expected points follow from the sizes. Beside the capsule the surface is at x = 20 +
    // 0.5, at the height of the point; above it, at y = 1 + 0.5 = 1.5. From {3, 3, 3} the nearest
    // part of the box is its corner.
    const struct {
        Physics::ACollider* collider;
        Vector3 point;
        Vector3 expected;
    } cases[] = {
        {&box, {5, 0.5f, 0}, {1, 0.5f, 0}},          {&box, {3, 3, 3}, {1, 1, 1}},
        {&sphere, {10, 5, 0}, {10, 1, 0}},           {&sphere, {7, 0, 0}, {9, 0, 0}},
        {&capsule, {23, 0.5f, 0}, {20.5f, 0.5f, 0}}, {&capsule, {20, 4, 0}, {20, 1.5f, 0}},
    };
    for (const auto& c : cases) {
        const Vector3 closest = c.collider->ClosestPoint(c.point);
        EXPECT_NEAR(closest.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(closest.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(closest.z, c.expected.z, 1e-5f);
    }
}

TEST_F(ShapeClosestPointTest, FollowsTheObjectAsItIsNow) {
    auto& sphere = t.Sphere("Sphere", {0, 0, 0}, 1.0f);
    EXPECT_NEAR(sphere.ClosestPoint({5, 0, 0}).x, 1.0f, 1e-5f);
    // The surface facing the point moves along, to x = 3 + 1 = 4.
    sphere.Owner().LocalPosition({3, 0, 0});
    EXPECT_NEAR(sphere.ClosestPoint({5, 0, 0}).x, 4.0f, 1e-5f);
}

TEST(ShapeBoundsTest, ARotatedScaledBoxUnderAParent) {
    TestWorld t;
    Engine::SceneObject& parent = t.Object("Parent", {1, 2, 3});
    parent.LocalScale({2, 2, 2});
    Engine::SceneObject& child = parent.CreateChild("Child");
    child.LocalPosition({1, 0, 0}); // 2 m out at the parent's scale
    child.LocalRotation(Quaternion::AngleAxis(90, Vector3::Up()));
    child.LocalScale({1, 3, 0.5f});
    auto& box = child.AddBehaviour<Physics::BoxCollider>(t.Physics(), Vector3{0, 0, 0}, Vector3{1, 1, 4});
    const Physics::Bounds bounds = box.WorldBounds();
    // The parent's scale stretches the child's offset: 1 + 2 · 1 = 3.
    EXPECT_NEAR(bounds.center.x, 3.0f, 1e-5f);
    EXPECT_NEAR(bounds.center.y, 2.0f, 1e-5f);
    EXPECT_NEAR(bounds.center.z, 3.0f, 1e-5f);
    // Local size (1·2, 1·6, 4·1) = (2, 6, 4), turned 90° about y: x and z swap.
    EXPECT_NEAR(bounds.Size().x, 4.0f, 1e-4f);
    EXPECT_NEAR(bounds.Size().y, 6.0f, 1e-4f);
    // The depth of 2 puts the front face at z = 3 - 1 = 2, hence the 12 m for the cast from z =
    // -10 below.
    EXPECT_NEAR(bounds.Size().z, 2.0f, 1e-4f);
    // Casts see the same box.
    EXPECT_NEAR(t.Physics().Raycast({3, 2, -10}, {0, 0, 1}, 30)->distance, 12.0f, Physics::GeometryTolerance);
}

TEST(ShapeScaleTest, SphereTakesTheLargestScaleAndACapsuleItsAxisAndCrossScales) {
    TestWorld t;
    auto& sphere = t.Sphere("Sphere", {0, 0, 0}, 0.5f);
    // The sign is dropped before the largest is chosen: |-3| wins, and 0.5 · 3 = 1.5.
    sphere.Owner().LocalScale({1, -3, 2});
    EXPECT_FLOAT_EQ(sphere.Geometry().radius, 1.5f);

    auto& capsule = t.Capsule("Capsule", {10, 0, 0}, 0.5f, 2.0f, Physics::ECapsuleAxis::Z);
    capsule.Owner().LocalScale({2, 1, 3}); // radius 1 (x), height 6 (z)
    EXPECT_FLOAT_EQ(capsule.Geometry().radius, 1.0f);
    // Half the height less one radius, 6 / 2 - 1 = 2: the distance from the centre to the middle
    // of a cap.
    EXPECT_FLOAT_EQ(capsule.Geometry().halfSegment, 2.0f);
    EXPECT_NEAR(capsule.WorldBounds().Size().z, 6.0f, 1e-5f);

    // Scaled by 3 the height is 1.5, less than the two radii of 2 in total. Half the segment would
    // be 0.75 - 1 = -0.25 and is held at 0.
    capsule.Height(0.5f); // shorter than its caps: a sphere
    EXPECT_FLOAT_EQ(capsule.Geometry().halfSegment, 0.0f);
    EXPECT_NEAR(t.Physics().Raycast({10, 0, -10}, {0, 0, 1}, 30)->distance, 9.0f, Physics::GeometryTolerance);
}

TEST(CollectCollidersTest, FindsChildrenIncludingInactiveOnesUnlessAsked) {
    TestWorld t;
    Engine::SceneObject& root = t.Object("Root");
    root.AddBehaviour<Physics::BoxCollider>(t.Physics());
    Engine::SceneObject& child = root.CreateChild("Child");
    child.AddBehaviour<Physics::SphereCollider>(t.Physics());
    child.AddBehaviour<Physics::CapsuleCollider>(t.Physics());
    // The child carries two of the three colliders, so leaving out inactive objects must bring the
    // count down to one.
    child.SetActive(false);
    std::vector<Physics::ACollider*> all;
    Physics::CollectColliders(root, all);
    EXPECT_EQ(all.size(), 3u);
    std::vector<Physics::ACollider*> active;
    Physics::CollectColliders(root, active, false);
    EXPECT_EQ(active.size(), 1u);
}

TEST(ColliderRefTest, ReadsGoneOnceTheObjectIsDestroyed) {
    TestWorld t;
    auto& box = t.Box("Box", {0, 0, 5}, {1, 1, 1});
    Engine::Ref<Physics::ACollider> ref = box.GetRef();
    EXPECT_EQ(ref.Get(), &box);
    // The reference and the queries must treat the box as gone right away. The collider count is
    // only checked once the host has collected the destroyed objects.
    box.Owner().Destroy();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_FALSE(t.Physics().Raycast({0, 0, 0}, {0, 0, 1}, 10));
    t.host.CollectDestroyed();
    EXPECT_EQ(t.Physics().ColliderCount(), 0u);
}

TEST(RigidBodyTest, KinematicTogglesAndForcesAreRecordedInOrder) {
    TestWorld t;
    auto& body = t.Object("Ragdoll").AddBehaviour<Physics::RigidBody>(t.Physics(), 70.0f);
    EXPECT_FALSE(body.isKinematic());
    body.isKinematic(true);
    EXPECT_TRUE(body.isKinematic());
    body.AddForce({0, 0, 5}, Physics::EForceMode::Force);
    body.AddForceAtPosition({1, 2, 3}, {0, 1, 0}, Physics::EForceMode::Impulse);
    // The empty position marks a force given without a point; the order is that of the calls.
    const std::vector<Physics::AppliedForce> expected{{{0, 0, 5}, std::nullopt, Physics::EForceMode::Force},
                                                      {{1, 2, 3}, Vector3{0, 1, 0}, Physics::EForceMode::Impulse}};
    EXPECT_EQ(body.AppliedForces(), expected);
    // A negative mass is ignored without an error, and the old value stays.
    body.Mass(-1.0f);
    EXPECT_FLOAT_EQ(body.Mass(), 70.0f);
    // Nothing is simulated: the pushed body keeps its pose.
    EXPECT_EQ(body.Owner().LocalPosition(), Vector3{});
}

} // namespace

namespace {

using namespace Support::Physics;

TEST(SceneObjectVersionTest, GrowsForTheSubtreeOnTransformActiveAndParentChangesAndForTheObjectOnLayer) {
    TestWorld t;
    Engine::SceneObject& parent = t.Object("Parent");
    Engine::SceneObject& child = parent.CreateChild("Child");
    Engine::SceneObject& other = t.Object("Other");
    // Takes copies in the order parent, child, other, which the indices into before rely on.
    auto version = [&] { return std::array{parent.Version(), child.Version(), other.Version()}; };
    auto before = version();
    parent.LocalPosition({1, 0, 0});
    // Nothing was set on the child itself, but its place in the world has changed, so its own
    // number has to tell.
    EXPECT_GT(child.Version(), before[1]);
    EXPECT_EQ(other.Version(), before[2]);
    before = version();
    parent.SetActive(true); // unchanged: nothing to tell
    EXPECT_EQ(version(), before);
    parent.SetActive(false);
    EXPECT_GT(child.Version(), before[1]);
    // Taken anew ahead of each change, so that growth can only come from the step that follows.
    before = version();
    parent.Layer(8); // a layer is not inherited
    EXPECT_GT(parent.Version(), before[0]);
    EXPECT_EQ(child.Version(), before[1]);
    before = version();
    // A new parent can mean a new place in the world, so this counts like a move.
    child.SetParent(&other);
    EXPECT_GT(child.Version(), before[1]);
}

} // namespace

} // namespace ShapeTest
