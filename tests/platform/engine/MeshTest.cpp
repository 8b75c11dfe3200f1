// The run-time mesh operations the base's wall meshes are built with: combining placed meshes,
// copying one sub-mesh, tangents and the UV transforms of atlas baking.
#include "platform/engine/Mesh.h"

#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Platform::Vector2;
using Platform::Vector3;
using Platform::Engine::Mesh;

// A unit quad in the xy plane, facing -z, its UVs spanning the unit square.
Mesh Quad(const char* name) {
    // The corners run bottom-left, top-left, top-right, bottom-right, and the two triangles share
    // the diagonal from 0 to 2. The tests index vertices by this order; vertex 2 is the corner (1,
    // 1, 0). Normals and tangents stay empty, so a test that finds them later knows the mesh code
    // made them.
    Mesh quad;
    quad.name = name;
    quad.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    quad.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const std::vector<std::int32_t> indices{0, 1, 2, 0, 2, 3};
    quad.SetTriangles(indices, 0);
    return quad;
}

Platform::Matrix4x4 Translation(Vector3 by) {
    Platform::Matrix4x4 m = Platform::Matrix4x4::Identity();
    // The offset sits in the last column, so points are multiplied as columns on the right of the
    // matrix.
    m(0, 3) = by.x;
    m(1, 3) = by.y;
    m(2, 3) = by.z;
    return m;
}

// A quarter turn about y: x goes to -z, z goes to x.
Platform::Matrix4x4 QuarterTurnAboutY() {
    Platform::Matrix4x4 m = Platform::Matrix4x4::Identity();
    m(0, 0) = 0.0f;
    m(0, 2) = 1.0f;
    m(2, 0) = -1.0f;
    m(2, 2) = 0.0f;
    return m;
}

// Compares each component on its own with an absolute tolerance, since rotated values need not
// come out exact. The text in what tells apart several checks within one test.
void ExpectNear(const Vector3& got, const Vector3& expected, const char* what) {
    EXPECT_NEAR(got.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(got.z, expected.z, 1e-5f) << what;
}

TEST(Mesh, CombinesPlacedMeshesIntoOneSubMesh) {
    const Mesh first = Quad("First");
    const Mesh second = Quad("Second");
    Platform::Matrix4x4 placed = Translation({5, 0, 0});
    // Turned a quarter, then moved: the combining must apply the whole matrix.
    const Platform::Matrix4x4 turn = QuarterTurnAboutY();
    // Only the upper 3x3 part is copied. Column 3 keeps the translation, so the result turns a
    // point first and then moves it by 5 along x.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) placed(row, column) = turn(row, column);
    const std::vector<Platform::Engine::CombineInstance> instances{{&first, Platform::Matrix4x4::Identity()},
                                                                   {&second, placed}};
    const auto combined = Platform::Engine::CombineMeshes(instances, "Combined");
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->name, "Combined");
    EXPECT_EQ(combined->SubMeshCount(), 1u);
    ASSERT_EQ(combined->vertices.size(), 8u);
    ExpectNear(combined->vertices[2], {1, 1, 0}, "first quad unmoved");
    // Vertex 6 is the second quad's vertex 2. The turn takes (1, 1, 0) to (0, 1, -1), and the move
    // then gives (5, 1, -1).
    ExpectNear(combined->vertices[6], {5, 1, -1}, "second quad turned then moved");
    // The second quad's indices are raised by 4, the number of vertices before it: 0, 2, 3 becomes
    // 4, 6, 7.
    EXPECT_EQ(combined->triangles, (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(combined->uv.size(), 8u);
    // Neither source quad has normals or tangents, so the combining has to fill them in for all 8
    // vertices.
    ASSERT_EQ(combined->normals.size(), 8u);
    ASSERT_EQ(combined->tangents.size(), 8u);
    // The turned quad stands in the plane x = 5 and reaches from z = -1 to 0, which sets the low z
    // and the high x of the bounds.
    ExpectNear(combined->Bounds().Min(), {0, 0, -1}, "bounds min");
    ExpectNear(combined->Bounds().Max(), {5, 1, 0}, "bounds max");
}

TEST(Mesh, CombiningNothingOrAnEmptyFirstInstanceGivesNoMesh) {
    const Mesh quad = Quad("Quad");
    EXPECT_EQ(Platform::Engine::CombineMeshes({}, "Combined"), nullptr);
    // The first instance decides: a null mesh there gives no result even though a usable quad
    // follows it.
    const std::vector<Platform::Engine::CombineInstance> emptyFirst{{nullptr, {}}, {&quad, {}}};
    EXPECT_EQ(Platform::Engine::CombineMeshes(emptyFirst, "Combined"), nullptr);
    // Later empty slots are skipped.
    const std::vector<Platform::Engine::CombineInstance> emptyLater{{&quad, Platform::Matrix4x4::Identity()},
                                                                    {nullptr, {}}};
    const auto combined = Platform::Engine::CombineMeshes(emptyLater, "Combined");
    ASSERT_NE(combined, nullptr);
    EXPECT_EQ(combined->vertices.size(), 4u);
}

TEST(Mesh, ACopyOfOneSubMeshKeepsEveryVertexAndOnlyItsTriangles) {
    Mesh mesh = Quad("Two");
    const std::vector<std::int32_t> back{2, 1, 0};
    // Quad already filled sub-mesh 0, so this adds a second one over the same four vertices.
    mesh.SetTriangles(back, 1);
    const Mesh copy = mesh.CopySubMesh(1);
    EXPECT_EQ(copy.name, "Two");
    // Vertex 3 is not used by the copied triangle but stays, so the indices 2, 1, 0 are valid in
    // the copy without renumbering.
    EXPECT_EQ(copy.vertices, mesh.vertices);
    EXPECT_EQ(copy.uv, mesh.uv);
    EXPECT_EQ(copy.SubMeshCount(), 1u);
    EXPECT_EQ(std::vector<std::int32_t>(copy.GetTriangles(0).begin(), copy.GetTriangles(0).end()), back);
    // The mesh has two sub-meshes; an index past them yields a copy without triangles instead of a
    // failure.
    EXPECT_TRUE(mesh.CopySubMesh(5).triangles.empty());
}

TEST(Mesh, AQuadsTangentsRunWhereUGrows) {
    Mesh quad = Quad("Quad");
    quad.RecalculateTangents();
    ASSERT_EQ(quad.normals.size(), 4u) << "normals are made first when missing";
    ASSERT_EQ(quad.tangents.size(), 4u);
    for (const Platform::Vector4& t : quad.tangents) {
        EXPECT_NEAR(t.x, 1.0f, 1e-5f);
        EXPECT_NEAR(t.y, 0.0f, 1e-5f);
        EXPECT_NEAR(t.z, 0.0f, 1e-5f);
        // Only the size of w is fixed here. Its sign tells the side of the bitangent and is
        // compared with the mirrored quad below.
        EXPECT_TRUE(t.w == 1.0f || t.w == -1.0f);
    }
    // Mirrored UVs turn the tangent round and flip the bitangent's side.
    Mesh mirrored = Quad("Mirrored");
    // Now u grows towards -x while v still grows towards +y, so one of the two directions has
    // turned and the sign in w must change.
    for (Vector2& uv : mirrored.uv) uv.x = 1.0f - uv.x;
    mirrored.RecalculateTangents();
    EXPECT_NEAR(mirrored.tangents[0].x, -1.0f, 1e-5f);
    EXPECT_EQ(mirrored.tangents[0].w, -quad.tangents[0].w);
    // Without UVs a tangent still lies along the surface.
    Mesh bare = Quad("Bare");
    // With no UVs no direction of u exists, so the test asks only for a unit vector at right
    // angles to the normal.
    bare.uv.clear();
    bare.RecalculateTangents();
    const Platform::Vector4 t = bare.tangents[0];
    EXPECT_NEAR(Vector3::Dot({t.x, t.y, t.z}, bare.normals[0]), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3(t.x, t.y, t.z).Magnitude(), 1.0f, 1e-5f);
}

TEST(Mesh, UvTransformsOfAtlasBaking) {
    Mesh quad = Quad("Quad");
    // The values here are sums of powers of two, so the results are exact and can be compared with
    // == instead of a tolerance.
    quad.uv = {{0.25f, 0.0f}, {0.25f, 1.0f}, {0.75f, 1.0f}, {0.75f, 0.0f}};
    quad.FlipUAndShiftToZero(); // 0.25 -> 0.75 -> 0.5; 0.75 -> 0.25 -> 0
    EXPECT_EQ(quad.uv, (std::vector<Vector2>{{0.5f, 0.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}}));
    quad.OffsetUv({3.0f, 4.0f});
    // The scale applies to the offset as well: (0.5 + 3) * 0.125 = 0.4375 and (1 + 4) * 0.125 =
    // 0.625. Scaling first would give 3.0625 for that u.
    quad.ScaleUv(0.125f);
    EXPECT_EQ(quad.uv, (std::vector<Vector2>{{0.4375f, 0.5f}, {0.4375f, 0.625f}, {0.375f, 0.625f}, {0.375f, 0.5f}}));
}

TEST(Matrix4x4, MovesPointsButNotDirections) {
    const Platform::Matrix4x4 m = Translation({1, 2, 3});
    ExpectNear(m.MultiplyPoint({1, 1, 1}), {2, 3, 4}, "point");
    ExpectNear(m.MultiplyPoint3x4({1, 1, 1}), {2, 3, 4}, "affine point");
    // A direction ignores the translation column, whereas the same numbers taken as a point move
    // to (2, 3, 4).
    ExpectNear(m.MultiplyVector({1, 1, 1}), {1, 1, 1}, "direction");
    ExpectNear(QuarterTurnAboutY().MultiplyVector({1, 0, 0}), {0, 0, -1}, "turned direction");
}

} // namespace
