// The mesh debug view: vertices, edges and bounds, placed by the object's world transform.

#include "core/debug/DrawMeshBehaviour.h"

#include "platform/engine/SceneHost.h"
#include "platform/math/Quaternion.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Platform::Vector3;
using Platform::Engine::DebugDrawCommand;
using Platform::Engine::EDebugShape;

// A flat triangle with sides of 1 and 2, so a mix-up of x and y would show, and with no depth, so
// its bounds have zero size along z.
std::shared_ptr<Platform::Engine::Mesh> Triangle() {
    auto mesh = std::make_shared<Platform::Engine::Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}};
    mesh->triangles = {0, 1, 2};
    return mesh;
}

// Compares with a small tolerance, because rotation and scaling leave rounding errors that an
// exact comparison would trip over.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class DrawMeshBehaviourTest : public ::testing::Test {
protected:
    Platform::Engine::SceneObject& MakeObject(std::shared_ptr<const Platform::Engine::Mesh> mesh) {
        Platform::Engine::SceneObject& object = host.CreateObject("Mesh");
        // The filter is added first, since the view on the next line is given a reference to it.
        // The mesh may be null.
        object.AddBehaviour<Platform::Engine::MeshFilter>().mesh = std::move(mesh);
        object.AddBehaviour<Ecs::DrawMeshBehaviour>(object.GetBehaviourRef<Platform::Engine::MeshFilter>());
        return object;
    }
    // Returns a reference to the fixture recorder's own list. Nothing clears it between calls, so
    // a second draw within one test adds to what the first recorded.
    const std::vector<DebugDrawCommand>& Draw(Platform::Engine::SceneObject& object) {
        object.GetBehaviour<Ecs::DrawMeshBehaviour>()->OnDrawGizmos(draw);
        return draw.Commands();
    }

    Platform::Engine::SceneHost host;
    Platform::Engine::DebugDrawRecorder draw;
};

TEST_F(DrawMeshBehaviourTest, VerticesThenEdgesThenTheRedBox) {
    const auto& commands = Draw(MakeObject(Triangle()));
    // Three vertex spheres, three edges and the twelve edges of the bounding box, in that order;
    // the indices below depend on it.
    ASSERT_EQ(commands.size(), 3u + 3u + 12u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(commands[i].shape, EDebugShape::Sphere);
        EXPECT_FLOAT_EQ(commands[i].radius, 0.05f);
    }
    // First to second, second to third, third to first.
    ExpectNear(commands[3].a, {0, 0, 0});
    ExpectNear(commands[3].b, {1, 0, 0});
    ExpectNear(commands[4].b, {0, 2, 0});
    ExpectNear(commands[5].b, {0, 0, 0});
    const Platform::Color red{1, 0, 0, 1};
    for (std::size_t i = 6; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].shape, EDebugShape::Line);
        EXPECT_EQ(commands[i].color, red);
        // Every box edge runs along one axis of the local box [0,1] x [0,2] x [0,0].
        const Vector3 d = commands[i].b - commands[i].a;
        // The box is flat, so its four edges along z have no length and count zero axes; the other
        // eight must count exactly one.
        EXPECT_EQ((d.x != 0) + (d.y != 0) + (d.z != 0), d == Vector3{} ? 0 : 1);
    }
}

TEST_F(DrawMeshBehaviourTest, DrawsInTheObjectsWorldSpace) {
    Platform::Engine::SceneObject& parent = host.CreateObject("Parent");
    parent.LocalPosition({10, 0, 0});
    parent.LocalScale({2, 2, 2});
    Platform::Engine::SceneObject& object = MakeObject(Triangle());
    object.SetParent(&parent);
    object.LocalRotation(Platform::Quaternion::AngleAxis(90.0f, {0, 0, 1}));
    const auto& commands = Draw(object);
    ASSERT_EQ(commands.size(), 18u);
    ExpectNear(commands[1].a, {10, 2, 0}); // (1, 0, 0) turned a quarter about z, doubled, moved
    // The sphere radius follows the parent's scale: 0.05 times 2.
    EXPECT_FLOAT_EQ(commands[1].radius, 0.1f);
}

TEST_F(DrawMeshBehaviourTest, DrawsNothingWithoutAMeshAndSkipsBrokenTriangles) {
    // This draw must record nothing, also because the count at the end of the test includes
    // whatever it left in the shared recorder.
    EXPECT_TRUE(Draw(MakeObject(nullptr)).empty());

    auto broken = Triangle();
    broken->triangles = {0, 1, 7, 0, 1, 2, 2}; // an index past the end and a trailing partial triangle
    const auto& commands = Draw(MakeObject(broken));
    // Of the seven indices, 0, 1, 7 is dropped whole, 0, 1, 2 gives three edges and the lone 2 is
    // ignored. Vertices and box are drawn as for the intact mesh.
    EXPECT_EQ(commands.size(), 3u + 3u + 12u);
}

} // namespace
