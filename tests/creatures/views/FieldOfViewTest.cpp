// The vision cone's fan mesh in a scene of boxes: the rays over the cone, the refined points at a
// wall's edge and at a jump between near and far walls, a cone of no steps, two cones sharing the
// cached indices, a turned cone's local vertices, a cone kept while nothing it is built from changed,
// and the behaviour that redraws it each frame.

#include "creatures/views/FieldOfViewBehaviour.h"
#include "creatures/views/FieldOfViewMesh.h"
#include "creatures/views/GameTemplates.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "support/engine/HeadlessEngine.h"
#include "support/physics/FakePhysics.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace FieldOfViewTest {
namespace {

using Behaviours::FieldOfViewMesh;
using Behaviours::FieldOfViewMeshGenerator;
using Platform::Vector3;

constexpr float Tolerance = 0.01f;

Vector3 Along(float degrees, float distance) { return FieldOfViewMeshGenerator::DirFromAngle(degrees) * distance; }

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, Tolerance) << what;
}

class Cone : public ::testing::Test {
protected:
    // A cone at the defaults of the behaviour, blocked by the default layer.
    FieldOfViewMesh Make(Platform::Engine::SceneObject& object) {
        const Platform::Physics::LayerMask mask = world.Physics().Layers().GetMask({"Default"});
        return FieldOfViewMesh(10.0f, 90.0f, 0.5f, 2, 0.5f, mask, std::make_shared<Platform::Engine::Mesh>(),
                               object.GetRef());
    }
    // A thin wall across the forward axis: z from near to near + 0.05, x from left to right.
    void Wall(const char* name, float left, float right, float nearZ) {
        world.Box(name, {(left + right) / 2.0f, 0.0f, nearZ + 0.025f}, {right - left, 2.0f, 0.05f});
    }
    const std::vector<Vector3>& Vertices(const FieldOfViewMesh& mesh) const { return mesh.Mesh->vertices; }

    // The loop outlives the cones, as the game's does: they let go of it when their objects go.
    Support::Engine::HeadlessEngine engine;
    Support::Physics::TestWorld world;
};

TEST_F(Cone, WithNothingInReachTheDefaultsGiveFortySixArcPointsTwoDegreesApart) {
    FieldOfViewMesh mesh = Make(world.Object("Eye"));
    EXPECT_EQ(FieldOfViewMeshGenerator::StepCount(mesh.Angle, mesh.Resolution), 45);
    FieldOfViewMeshGenerator::UpdateMesh(world.Physics(), mesh);

    const auto& vertices = Vertices(mesh);
    ASSERT_EQ(vertices.size(), 47u);
    EXPECT_EQ(vertices[0], Vector3::Zero());
    for (std::size_t k = 0; k < 46; ++k) {
        SCOPED_TRACE(k);
        ExpectNear(vertices[k + 1], Along(-45.0f + 2.0f * static_cast<float>(k), 10.0f), "on the arc");
    }
    const auto triangles = mesh.Mesh->GetTriangles(0);
    ASSERT_EQ(triangles.size(), 3u * 45u);
    for (std::size_t k = 0; k < 45; ++k) {
        EXPECT_EQ(triangles[3 * k], 0);
        EXPECT_EQ(triangles[3 * k + 1], static_cast<std::int32_t>(k + 1));
        EXPECT_EQ(triangles[3 * k + 2], static_cast<std::int32_t>(k + 2));
    }
    EXPECT_EQ(mesh.Mesh->normals.size(), vertices.size()) << "normals recalculated";
    EXPECT_TRUE(FieldOfViewMeshGenerator::Buffer().empty()) << "the shared points are emptied";
}

// A wall across the right of the cone whose left edge lies at 11.8 degrees: between the rays at 11
// (free) and 13 (wall) the search halves twice, to 12 (wall: the far side) and 11.5 (free: the
// first ray's side).
TEST_F(Cone, AWallEdgeAddsTheLastPointFoundOnEachSide) {
    const float edge = 5.0f * std::tan(11.8f * Platform::Mathf::Deg2Rad);
    Wall("Wall", edge, edge + 10.0f, 5.0f);
    FieldOfViewMesh mesh = Make(world.Object("Eye"));
    FieldOfViewMeshGenerator::UpdateMesh(world.Physics(), mesh);

    const auto& vertices = Vertices(mesh);
    ASSERT_EQ(vertices.size(), 49u) << "46 rays and 2 refined points";
    // Ray k stands at -45 + 2k degrees; the ray at 11 degrees is ray 28, vertex 29.
    ExpectNear(vertices[29], Along(11.0f, 10.0f), "the last free ray");
    ExpectNear(vertices[30], Along(11.5f, 10.0f), "A, on the first ray's side");
    ExpectNear(vertices[31], Along(12.0f, 5.0f / std::cos(12.0f * Platform::Mathf::Deg2Rad)), "B, on the wall");
    ExpectNear(vertices[32], Along(13.0f, 5.0f / std::cos(13.0f * Platform::Mathf::Deg2Rad)), "the first wall ray");
    EXPECT_EQ(mesh.Mesh->GetTriangles(0).size(), 3u * 47u);
}

// Two walls meeting at x = 0.05 (0.57 degrees): the near one on the left at z = 5, the far one on
// the right further back. The rays at -1 and 1 degree both hit; only a jump above 0.5 m searches,
// and both halvings land on the near wall, so only A is found.
TEST_F(Cone, ANearToFarJumpSearchesOnlyAboveTheThreshold) {
    const struct {
        const char* name;
        float depth;
        std::size_t points;
    } cases[] = {{"a metre back", 1.0f, 47u}, {"0.3 m back", 0.3f, 46u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Physics::TestWorld scene;
        const auto wall = [&](float left, float right, float nearZ) {
            scene.Box("Wall", {(left + right) / 2.0f, 0.0f, nearZ + 0.025f}, {right - left, 2.0f, 0.05f});
        };
        wall(-20.0f, 0.05f, 5.0f);
        wall(0.05f, 20.0f, 5.0f + c.depth);
        FieldOfViewMesh mesh(10.0f, 90.0f, 0.5f, 2, 0.5f, scene.Physics().Layers().GetMask({"Default"}),
                             std::make_shared<Platform::Engine::Mesh>(), scene.Object("Eye").GetRef());
        FieldOfViewMeshGenerator::UpdateMesh(scene.Physics(), mesh);
        ASSERT_EQ(mesh.Mesh->vertices.size(), c.points + 1);
        if (c.points == 47u) {
            // Ray 22 stands at -1 degree: vertex 23; A follows it.
            ExpectNear(mesh.Mesh->vertices[24], Along(0.5f, 5.0f / std::cos(0.5f * Platform::Mathf::Deg2Rad)),
                       "A, the last halving still on the near wall");
        }
    }
}

TEST_F(Cone, NoStepsMakesOnlyTheFirstPointAndNoTriangle) {
    const struct {
        const char* name;
        float angle;
        float resolution;
    } cases[] = {
        {"no angle", 0.0f, 0.5f},   {"no resolution", 90.0f, 0.0f},      {"rounds to none", 90.0f, 0.005f},
        {"negative", -90.0f, 0.5f}, {"no number", 90.0f, std::nanf("")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldOfViewMesh mesh(10.0f, c.angle, c.resolution, std::make_shared<Platform::Engine::Mesh>(),
                             world.Object("Eye").GetRef());
        FieldOfViewMeshGenerator::UpdateMesh(world.Physics(), mesh);
        ASSERT_EQ(Vertices(mesh).size(), 2u);
        EXPECT_TRUE(mesh.Mesh->GetTriangles(0).empty());
        ExpectNear(Vertices(mesh)[1], Along(-c.angle / 2.0f, 10.0f), "the first ray only");
    }
}

TEST_F(Cone, TheStepCountRoundsHalvesToEven) {
    const struct {
        float angle;
        float resolution;
        std::int32_t steps;
    } cases[] = {{5.0f, 0.5f, 2}, {7.0f, 0.5f, 4},   {3.0f, 0.5f, 2},
                 {1.0f, 0.5f, 0}, {91.0f, 0.5f, 46}, {1e30f, 1e10f, INT32_MAX}};
    for (const auto& c : cases)
        EXPECT_EQ(FieldOfViewMeshGenerator::StepCount(c.angle, c.resolution), c.steps) << c.angle;
}

TEST_F(Cone, TwoConesOfOneCountShareTheArraysAndKeepTheirOwnMeshes) {
    Platform::Engine::SceneObject& open = world.Object("Open");
    Platform::Engine::SceneObject& blocked = world.Object("Blocked", {100.0f, 0.0f, 0.0f});
    Wall("Wall", 80.0f, 120.0f, 4.0f);
    FieldOfViewMesh first = Make(open);
    FieldOfViewMesh second = Make(blocked);
    FieldOfViewMeshGenerator::UpdateMesh(world.Physics(), first);
    const std::vector<Vector3> before = Vertices(first);
    const auto* arrays = &FieldOfViewMeshGenerator::BufferedTriangles().at(47);
    FieldOfViewMeshGenerator::UpdateMesh(world.Physics(), second);

    EXPECT_EQ(&FieldOfViewMeshGenerator::BufferedTriangles().at(47), arrays) << "one cached index list for the count";
    EXPECT_EQ(Vertices(first), before) << "the second cone leaves the first one's mesh as it was";
    ASSERT_EQ(Vertices(second).size(), 47u);
    ExpectNear(Vertices(second)[23], Along(-1.0f, 4.0f / std::cos(1.0f * Platform::Mathf::Deg2Rad)), "on the wall");
    ExpectNear(Vertices(first)[23], Along(-1.0f, 10.0f), "still on the arc");
}

// Turned a quarter to the right and moved: the wall in front of it in the world is in front of it
// in its own space too.
TEST_F(Cone, ATurnedConeKeepsItsVerticesInItsOwnSpace) {
    Platform::Engine::SceneObject& eye = world.Object("Eye", {3.0f, 0.0f, 4.0f});
    eye.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, Vector3::Up()));
    world.Box("Wall", {3.0f + 6.025f, 0.0f, 4.0f}, {0.05f, 2.0f, 40.0f});
    FieldOfViewMesh mesh = Make(eye);
    FieldOfViewMeshGenerator::UpdateMesh(world.Physics(), mesh);

    const auto& vertices = Vertices(mesh);
    ASSERT_EQ(vertices.size(), 47u);
    for (const std::size_t k : {0u, 10u, 22u, 45u}) {
        SCOPED_TRACE(k);
        const float angle = -45.0f + 2.0f * static_cast<float>(k);
        ExpectNear(vertices[k + 1], Along(angle, 6.0f / std::cos(angle * Platform::Mathf::Deg2Rad)), "local");
    }
}

// A cone is built again only when what it stands on, its settings or its obstacles changed; a frame
// with none of them changed casts no ray and leaves the mesh as it was.
TEST_F(Cone, IsBuiltAgainOnlyWhenItsObjectSettingsOrObstaclesChange) {
    struct Case {
        const char* name;
        void (*change)(Support::Physics::TestWorld&, Platform::Engine::SceneObject& eye, FieldOfViewMesh&);
        bool casts;
    };
    const Case cases[] = {
        {"nothing", [](Support::Physics::TestWorld&, Platform::Engine::SceneObject&, FieldOfViewMesh&) {}, false},
        {"a wall built in reach",
         [](Support::Physics::TestWorld& scene, Platform::Engine::SceneObject&, FieldOfViewMesh&) {
             scene.Box("Wall", {0.0f, 0.0f, 4.0f}, {8.0f, 2.0f, 0.05f});
         },
         true},
        {"its object moved",
         [](Support::Physics::TestWorld&, Platform::Engine::SceneObject& eye, FieldOfViewMesh&) {
             eye.LocalPosition({0.0f, 0.0f, 1.0f});
         },
         true},
        {"its object turned",
         [](Support::Physics::TestWorld&, Platform::Engine::SceneObject& eye, FieldOfViewMesh&) {
             eye.LocalRotation(Platform::Quaternion::AngleAxis(30.0f, Vector3::Up()));
         },
         true},
        {"its reach changed",
         [](Support::Physics::TestWorld&, Platform::Engine::SceneObject&, FieldOfViewMesh& mesh) {
             mesh.Radius = 5.0f;
         },
         true},
        {"a box of a layer that does not block it",
         [](Support::Physics::TestWorld& scene, Platform::Engine::SceneObject&, FieldOfViewMesh&) {
             scene.Box("Glass", {0.0f, 0.0f, 4.0f}, {8.0f, 2.0f, 0.05f}, "Buildings");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Physics::TestWorld scene;
        Support::Physics::FakePhysics counting(&scene.Physics());
        Platform::Engine::SceneObject& eye = scene.Object("Eye");
        FieldOfViewMesh mesh(10.0f, 90.0f, 0.5f, 2, 0.5f, scene.Physics().Layers().GetMask({"Default"}),
                             std::make_shared<Platform::Engine::Mesh>(), eye.GetRef());
        FieldOfViewMeshGenerator::UpdateMesh(counting, mesh);
        const std::vector<Vector3> before = mesh.Mesh->vertices;
        counting.ResetCounts();
        FieldOfViewMeshGenerator::UpdateMesh(counting, mesh);
        EXPECT_EQ(counting.Count(Support::Physics::EQueryKind::Ray), 0u) << "a frame with nothing changed";

        c.change(scene, eye, mesh);
        FieldOfViewMeshGenerator::UpdateMesh(counting, mesh);
        EXPECT_EQ(counting.Count(Support::Physics::EQueryKind::Ray) > 0, c.casts);
        if (!c.casts) {
            EXPECT_EQ(mesh.Mesh->vertices, before);
        }
        // Built again, it is what a new cone of the same settings would build now.
        FieldOfViewMesh fresh(mesh.Radius, 90.0f, 0.5f, 2, 0.5f, mesh.ObstacleMask,
                              std::make_shared<Platform::Engine::Mesh>(), eye.GetRef());
        FieldOfViewMeshGenerator::UpdateMesh(scene.Physics(), fresh);
        EXPECT_EQ(mesh.Mesh->vertices, fresh.Mesh->vertices);
    }
}

TEST_F(Cone, TheBehaviourMakesItsMeshOnTheFirstFrameAndRedrawsItAfterTheUpdates) {
    Platform::Engine::SceneObject& eye = world.Object("Eye");
    auto& filter = eye.AddBehaviour<Platform::Engine::MeshFilter>();
    auto& cone = eye.AddBehaviour<Behaviours::FieldOfViewBehaviour>(world.Physics(), engine.loop);
    cone._obstacleMask = world.Physics().Layers().GetMask({"Default"});
    cone._meshFilter = eye.GetBehaviourRef<Platform::Engine::MeshFilter>();
    EXPECT_EQ(cone.Cone(), nullptr);

    bool updated = false;
    engine.loop.OnUpdate().Subscribe([&] {
        // Moved during the updates: the mesh drawn after them already stops at the wall.
        if (!updated) Wall("Wall", -20.0f, 20.0f, 3.0f);
        updated = true;
    });
    engine.loop.RunFrame();
    const FieldOfViewMesh* built = cone.Cone();
    ASSERT_NE(built, nullptr);
    const FieldOfViewMesh& made = *built;
    EXPECT_FLOAT_EQ(made.Radius, 10.0f);
    EXPECT_EQ(made.EdgeResolveIterations, 2);
    const std::shared_ptr<const Platform::Engine::Mesh> shown = filter.mesh;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->name, "FieldOfViewMesh");
    EXPECT_EQ(shown.get(), made.Mesh.get());
    ASSERT_EQ(shown->vertices.size(), 47u);
    ExpectNear(filter.mesh->vertices[23], Along(-1.0f, 3.0f / std::cos(1.0f * Platform::Mathf::Deg2Rad)),
               "at the wall");

    cone.Enabled(false);
    eye.LocalPosition({0.0f, 0.0f, 50.0f});
    engine.loop.RunFrame();
    ExpectNear(filter.mesh->vertices[23], Along(-1.0f, 3.0f / std::cos(1.0f * Platform::Mathf::Deg2Rad)),
               "a disabled cone is not redrawn");
}

// The walker's cone: a child at knee height whose rays stop at buildings as at anything else that
// blocks sight, and pass the creatures.
TEST_F(Cone, AVisionConeUnderAViewStopsAtWhatBlocksSight) {
    Platform::Engine::SceneObject& view = world.Object("Walker");
    Ecs::Views::AddVisionCone(view, world.Physics(), engine.loop);
    world.Box("Body", {0.0f, 0.5f, 2.0f}, {1.0f, 2.0f, 0.5f}, "Creatures");
    world.Box("House", {0.0f, 0.5f, 4.025f}, {40.0f, 2.0f, 0.05f}, "Buildings");
    engine.loop.RunFrame();

    ASSERT_EQ(view.ChildCount(), 1u);
    const Platform::Engine::SceneObject& cone = view.Child(0);
    EXPECT_EQ(cone.Name(), "FieldOfView");
    EXPECT_FLOAT_EQ(cone.LocalPosition().y, 0.5f);
    const auto* filter = cone.GetBehaviour<Platform::Engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    const std::shared_ptr<const Platform::Engine::Mesh> shown = filter->mesh;
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->vertices.size(), 47u);
    ExpectNear(shown->vertices[23], Along(-1.0f, 4.0f / std::cos(1.0f * Platform::Mathf::Deg2Rad)), "at the house");
}

namespace FanMesh {

std::vector<std::uint32_t> Bits(const std::vector<Vector3>& points) {
    std::vector<std::uint32_t> bits;
    for (const Vector3& p : points)
        bits.insert(bits.end(), {std::bit_cast<std::uint32_t>(p.x), std::bit_cast<std::uint32_t>(p.y),
                                 std::bit_cast<std::uint32_t>(p.z)});
    return bits;
}

// The fan as the general mesh code builds it from the same world points: each point taken into the
// object's space, the indices set as its sub-mesh and the normals recalculated.
Platform::Engine::Mesh Reference(const Platform::Engine::WorldPose& pose, const std::vector<Vector3>& points) {
    Platform::Engine::Mesh mesh;
    mesh.vertices.push_back(Vector3::Zero());
    for (const Vector3& point : points) mesh.vertices.push_back(pose.InverseTransformPoint(point));
    std::vector<std::int32_t> triangles;
    for (std::int32_t k = 0; k + 1 < static_cast<std::int32_t>(points.size()); ++k)
        triangles.insert(triangles.end(), {0, k + 1, k + 2});
    mesh.SetTriangles(triangles, 0);
    mesh.RecalculateNormals();
    return mesh;
}

void ExpectSame(Platform::Engine::Mesh& built, Platform::Engine::Mesh& reference) {
    EXPECT_EQ(Bits(built.vertices), Bits(reference.vertices)) << "vertices";
    EXPECT_EQ(Bits(built.normals), Bits(reference.normals)) << "normals";
    EXPECT_EQ(built.triangles, reference.triangles);
    EXPECT_TRUE(built.uv.empty() && built.colors.empty() && built.tangents.empty()) << "the old mesh is cleared";
    EXPECT_EQ(built.Bounds().center, reference.Bounds().center);
    // Another sub-mesh set afterwards lands the same beside the fan.
    built.SetTriangles(std::vector<std::int32_t>{0, 1, 0}, 1);
    reference.SetTriangles(std::vector<std::int32_t>{0, 1, 0}, 1);
    ASSERT_EQ(built.SubMeshCount(), reference.SubMeshCount());
    for (std::size_t s = 0; s < 3; ++s) {
        const auto a = built.GetTriangles(s);
        const auto b = reference.GetTriangles(s);
        EXPECT_EQ(std::vector<std::int32_t>(a.begin(), a.end()), std::vector<std::int32_t>(b.begin(), b.end())) << s;
    }
}

} // namespace FanMesh

// The fan is written straight into the mesh, its normals by the fan's own walk: bit for bit what the
// general mesh code gives, over poses (turned, tilted, under scaled and squashed parents) and the
// points of rays stopped by near and far walls, and over hand-made point lists (a lone point, two,
// points in a line, negative zeros).
TEST_F(Cone, TheFanIsBitForBitTheOneTheGeneralMeshCodeBuilds) {
    Wall("Near", -2.0f, 0.3f, 2.0f);
    Wall("Far", 0.3f, 3.0f, 6.0f);
    world.Box("Post", {-4.0f, 0.0f, 3.0f}, {0.4f, 2.0f, 0.4f});
    struct Pose {
        const char* name;
        Vector3 position;
        Platform::Quaternion rotation;
        Vector3 parentScale;
    };
    const Pose poses[] = {
        {"at the origin", {}, Platform::Quaternion::Identity(), {1.0f, 1.0f, 1.0f}},
        {"moved and turned",
         {0.37f, 0.0f, -0.81f},
         Platform::Quaternion::AngleAxis(37.3f, Vector3::Up()),
         {1.0f, 1.0f, 1.0f}},
        {"tilted",
         {0.1f, 0.6f, 0.2f},
         Platform::Quaternion::AngleAxis(-21.0f, Vector3::Up()) *
             Platform::Quaternion::AngleAxis(12.0f, Vector3::Right()),
         {1.0f, 1.0f, 1.0f}},
        {"under a scaled parent",
         {0.2f, 0.0f, 0.1f},
         Platform::Quaternion::AngleAxis(3.0f, Vector3::Up()),
         {2.0f, 0.5f, 3.0f}},
        {"under a squashed parent",
         {0.0f, 0.0f, 0.3f},
         Platform::Quaternion::AngleAxis(-8.0f, Vector3::Up()),
         {1.5f, 0.0f, 1.0f}},
    };
    const std::vector<std::vector<Vector3>> handMade = {
        {{1.0f, 0.0f, 2.0f}},
        {{1.0f, 0.0f, 2.0f}, {-1.0f, 0.0f, 2.0f}},
        {{1.0f, 0.0f, 1.0f}, {2.0f, 0.0f, 2.0f}, {3.0f, 0.0f, 3.0f}, {-1.0f, 0.5f, 4.0f}},
        {{-0.0f, -0.0f, 1.0f}, {-0.0f, 0.0f, 2.0f}, {1.0f, -0.0f, -0.0f}, {-0.0f, -0.0f, -0.0f}},
    };
    Platform::Engine::SceneObject& parent = world.Object("Parent");
    Platform::Engine::SceneObject& eye = world.Object("Eye");
    eye.SetParent(&parent);
    FieldOfViewMesh cone = Make(eye);
    for (const Pose& pose : poses) {
        SCOPED_TRACE(pose.name);
        parent.LocalScale(pose.parentScale);
        eye.LocalPosition(pose.position);
        eye.LocalRotation(pose.rotation);
        const Platform::Engine::WorldPose placed = Platform::Engine::PoseOf(eye);
        std::vector<std::vector<Vector3>> lists = handMade;
        std::vector<Vector3>& cast = lists.emplace_back();
        for (int k = 0; k <= 45; ++k)
            cast.push_back(FieldOfViewMeshGenerator::GetCast(world.Physics(), cone, placed.position,
                                                             -45.0f + 2.0f * static_cast<float>(k))
                               .Point);
        for (std::size_t list = 0; list < lists.size(); ++list) {
            SCOPED_TRACE(list);
            // Left from an earlier use: UVs, colours and two sub-meshes.
            cone.Mesh->Clear();
            cone.Mesh->vertices.assign(5, Vector3{1.0f, 1.0f, 1.0f});
            cone.Mesh->uv.assign(5, {});
            cone.Mesh->colors.assign(5, {});
            cone.Mesh->SetTriangles(std::vector<std::int32_t>{0, 1, 2}, 0);
            cone.Mesh->SetTriangles(std::vector<std::int32_t>{2, 3, 4}, 1);
            FieldOfViewMeshGenerator::Buffer() = lists[list];
            FieldOfViewMeshGenerator::CreateMesh(cone);
            Platform::Engine::Mesh reference = FanMesh::Reference(placed, lists[list]);
            FanMesh::ExpectSame(*cone.Mesh, reference);
            EXPECT_TRUE(FieldOfViewMeshGenerator::Buffer().empty());
        }
    }
}

} // namespace
} // namespace FieldOfViewTest
