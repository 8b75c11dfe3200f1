// A strip mesh along a spline: its vertices on the spline and beside it in the object's own space,
// two triangles per segment, and a sample count that cannot make a strip.

#include "core/scene/SplineMeshGeneratorBehaviour.h"

#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace SplineMeshGeneratorTest {
namespace {

using Platform::Vector3;

struct SplineMesh : ::testing::Test {
    SplineMesh() {
        // A straight spline from (0, 0, 0) to (0, 0, 3) in the spline object's space, moved up 1.
        Platform::Engine::SceneObject& path = host.CreateObject("Path");
        path.LocalPosition({0.0f, 1.0f, 0.0f});
        auto& spline = path.AddBehaviour<Platform::Engine::BezierSpline>();
        spline.Points = {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 3.0f}};
        Platform::Engine::SceneObject& road = host.CreateObject("Road");
        road.LocalPosition({2.0f, 0.0f, 0.0f});
        generator = &road.AddBehaviour<Behaviours::SplineMeshGeneratorBehaviour>();
        generator->splines = {path.GetBehaviourRefTo(spline)};
        generator->_width = 0.5f;
    }

    Platform::Engine::SceneHost host;
    Behaviours::SplineMeshGeneratorBehaviour* generator = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SplineMesh, FiveSamplesMakeTwelveVerticesAndThirtyIndices) {
    const Platform::LogCapture log;
    generator->GenerateMesh();
    ASSERT_NE(generator->mesh, nullptr);
    const Platform::Engine::Mesh& mesh = *generator->mesh;
    EXPECT_EQ(mesh.name, "Spline Mesh");
    ASSERT_EQ(mesh.vertices.size(), 12u);
    ASSERT_EQ(mesh.triangles.size(), 30u);
    EXPECT_EQ(std::vector<std::int32_t>(mesh.triangles.begin(), mesh.triangles.begin() + 6),
              (std::vector<std::int32_t>{0, 3, 1, 0, 2, 3}));
    EXPECT_EQ(mesh.triangles[6], 2) << "the next segment starts two vertices on";
    // On the spline, and the width along its tangent beside it, in the road's own space.
    ExpectNear(mesh.vertices[0], {-2.0f, 1.0f, 0.0f});
    ExpectNear(mesh.vertices[1], {-2.0f, 1.0f, 0.5f});
    ExpectNear(mesh.vertices[10], {-2.0f, 1.0f, 3.0f});
    EXPECT_EQ(mesh.normals.size(), 12u);
    const auto* filter = generator->Owner().GetBehaviour<Platform::Engine::MeshFilter>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->mesh.get(), generator->mesh.get());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().text.find("Generated Spline Mesh"), std::string::npos);
}

TEST_F(SplineMesh, NoSegmentsKeepTheMeshAndSayWhose) {
    generator->GenerateMesh();
    const auto kept = generator->mesh;
    for (const int samples : {0, -3}) {
        SCOPED_TRACE(samples);
        generator->sampleFrequency = samples;
        const Platform::LogCapture log;
        generator->GenerateMesh();
        EXPECT_EQ(generator->mesh, kept);
        EXPECT_EQ(generator->mesh->vertices.size(), 12u);
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_NE(log.Lines().front().text.find("Road"), std::string::npos);
    }
}

} // namespace
} // namespace SplineMeshGeneratorTest
