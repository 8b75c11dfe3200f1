/*
 * Checks how outlines become triangle meshes on the ground plane, how random points are picked on
 * a mesh, and how a scene object gets its shape. Outlines are written as 2D points and lifted into
 * space. The resulting triangles are judged mainly by count, winding and total area, so a
 * different but valid split would still pass, and one test pins the exact index order. The random
 * points come from seeded generators, which makes a failure repeatable. The last test follows the
 * mesh from the creator's points into the object's filter.
 */
#include "core/math/Shapes.h"
#include "core/math/SelectRandomMeshPoints.h"
#include "core/scene/ShapeCreator.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace ShapesTest {

using Platform::Vector2;
using Platform::Vector3;
using Zelk::Shapes::Shape;

// The 2D y becomes z, and the height is set to 7 on purpose: the mesh has to come out at height 0,
// which a height of 0 here could not show.
std::vector<Vector3> Outline(std::initializer_list<Vector2> points) {
    std::vector<Vector3> outline;
    for (const Vector2& point : points) outline.push_back({point.x, 7.0f, point.y});
    return outline;
}

// Twice the signed area of the triangle on the ground plane: below 0 for clockwise seen from above.
float SignedArea2(const Vector3& a, const Vector3& b, const Vector3& c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

// Shoelace sum over the edges, where the modulo joins the last point to the first. The absolute
// value makes the winding irrelevant: the clockwise unit square sums to -2 and still gives an area
// of 1.
float OutlineArea(const std::vector<Vector3>& outline) {
    float sum = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector3& a = outline[i];
        const Vector3& b = outline[(i + 1) % outline.size()];
        sum += a.x * b.z - b.x * a.z;
    }
    return std::abs(sum) * 0.5f;
}

// Expected outcome for one outline. Zero triangles covers two outcomes, told apart by logsError:
// refused silently, as for two points or the bow-tie, or given up with one logged error.
struct Case {
    std::string name;
    std::vector<Vector3> outline;
    std::size_t triangles;
    bool logsError;
};

TEST(Triangulation, OutlinesGiveClockwiseTrianglesCoveringThemOrNoneWithOneError) {
    // An accepted outline of n points yields n - 2 triangles: 2 for the square, 4 for the L of
    // six, and 3 for the square with an extra midpoint, which is kept as a vertex although it lies
    // on a straight edge.
    const std::vector<Case> cases = {
        {"clockwise square", Outline({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), 2, false},
        {"bow-tie", Outline({{0, 0}, {1, 1}, {1, 0}, {0, 1}}), 0, false},
        {"two points", Outline({{0, 0}, {1, 0}}), 0, false},
        {"L of six", Outline({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}), 4, false},
        {"triangle", Outline({{0, 0}, {1, 0}, {0, 1}}), 1, false},
        {"midpoint on an edge", Outline({{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}), 3, false},
        {"three collinear", Outline({{0, 0}, {1, 0}, {2, 0}}), 0, true},
        {"repeated point", Outline({{0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}), 0, true},
        {"closed on its first point", Outline({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}), 0, true},
        {"vertex touching an edge", Outline({{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}}), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the shape, so that an error logged while constructing it or while
        // building the mesh is caught.
        Platform::LogCapture log;
        Shape shape(c.outline);
        const auto mesh = shape.GetMesh();
        // A fatal check, because the loop below indexes the triangle list by the expected count.
        ASSERT_EQ(mesh->triangles.size(), 3 * c.triangles);
        std::size_t errors = 0;
        for (const auto& line : log.Lines()) {
            if (line.level == Platform::ELogLevel::Error) {
                // Searching backwards from position 0 can match only at the very start, so this is
                // a prefix test and the rest of the message stays free.
                EXPECT_EQ(line.text.rfind("Error triangulating mesh. Aborted.", 0), 0u) << line.text;
                ++errors;
            }
        }
        EXPECT_EQ(errors, c.logsError ? 1u : 0u);
        float area = 0.0f;
        for (std::size_t t = 0; t < c.triangles; ++t) {
            const Vector3& a = mesh->vertices[static_cast<std::size_t>(mesh->triangles[3 * t])];
            const Vector3& b = mesh->vertices[static_cast<std::size_t>(mesh->triangles[3 * t + 1])];
            const Vector3& d = mesh->vertices[static_cast<std::size_t>(mesh->triangles[3 * t + 2])];
            const float signed2 = SignedArea2(a, b, d);
            EXPECT_LT(signed2, 0.0f) << "triangle " << t << " is not clockwise from above";
            // Clockwise triangles have a negative signed area, so it is negated before it is added
            // up.
            area += -signed2 * 0.5f;
        }
        // Equal areas show that no part is missing or covered twice. Refused outlines are left out
        // because they can have an area without any triangles, such as the square with a repeated
        // point.
        if (c.triangles > 0) {
            EXPECT_NEAR(area, OutlineArea(c.outline), 1e-5f);
        }
        for (const Vector3& normal : mesh->normals) EXPECT_EQ(normal, (Vector3{0, 1, 0}));
        for (const Vector3& vertex : mesh->vertices) EXPECT_EQ(vertex.y, 0.0f);
    }
}

// Vertices are kept counter-clockwise, and each triangle lists the ear's successor, the ear and
// its predecessor. That runs against the stored order, which is what makes the triangles clockwise
// from above.
TEST(Triangulation, IndicesAreSuccessorEarPredecessorOverTheCounterClockwiseOrder) {
    // Given clockwise, the square is stored reversed: (1,0), (1,1), (0,1), (0,0).
    Shape square(Outline({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    square.Process();
    EXPECT_EQ(square.Vertices, (std::vector<Vector3>{{1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0}}));
    // Vertex 0 is cut first, between successor 1 and predecessor 3, giving 1, 0, 3. With 0 gone,
    // vertex 1 lies between 2 and 3, giving 2, 1, 3.
    EXPECT_EQ(square.Triangles, (std::vector<std::int32_t>{1, 0, 3, 2, 1, 3}));

    Shape triangle(Outline({{0, 0}, {1, 0}, {0, 1}}));
    triangle.Process();
    EXPECT_EQ(triangle.Triangles, (std::vector<std::int32_t>{1, 0, 2}));
}

TEST(Triangulation, NoTriangleOfTheLCoversItsNotch) {
    Shape shape(Outline({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}));
    const auto mesh = shape.GetMesh();
    // This point lies inside the bounding square of the L but outside the L itself, so a triangle
    // cut across the inner corner would be caught.
    const Vector3 notch{1.5f, 0.0f, 1.5f};
    for (std::size_t t = 0; t < mesh->triangles.size() / 3; ++t) {
        const Vector3& a = mesh->vertices[static_cast<std::size_t>(mesh->triangles[3 * t])];
        const Vector3& b = mesh->vertices[static_cast<std::size_t>(mesh->triangles[3 * t + 1])];
        const Vector3& c = mesh->vertices[static_cast<std::size_t>(mesh->triangles[3 * t + 2])];
        // For a clockwise triangle a point is inside when it is on the non-positive side of the
        // three edges. The test holds only with that winding, and points on an edge count as
        // inside.
        const bool inside =
            SignedArea2(a, b, notch) <= 0 && SignedArea2(b, c, notch) <= 0 && SignedArea2(c, a, notch) <= 0;
        EXPECT_FALSE(inside) << "triangle " << t;
    }
}

TEST(RandomMeshPoints, SurfacePointsStayInsideTheirTriangleOverSeeds) {
    Platform::Engine::Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {4, 0, 0}, {0, 0, 2}};
    mesh.SetTriangles(std::vector<std::int32_t>{0, 1, 2}, 0);
    // The seeds are fixed and printed on failure, so a bad draw can be repeated on its own.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        Platform::Engine::SeededRandom random(seed);
        const auto point = Zelk::Extensions::SelectRandomMeshPointsExtensions::GetRandomPointOnSurface(mesh, random);
        ASSERT_TRUE(point.Ok());
        EXPECT_GE(point->x, -1e-5f) << seed;
        EXPECT_GE(point->z, -1e-5f) << seed;
        // The slanted edge runs from (4, 0) to (0, 2), so x / 4 + z / 2 reaches 1 on it and
        // exceeds 1 beyond it. The small margin allows for float rounding.
        EXPECT_LE(point->x / 4.0f + point->z / 2.0f, 1.0f + 1e-5f) << seed;
    }
}

TEST(RandomMeshPoints, ADegenerateTriangleGivesAFinitePointAndAnEmptyMeshIsRefused) {
    using Zelk::Extensions::SelectRandomMeshPointsExtensions;
    Platform::Engine::Mesh flat;
    // The three corners coincide, so the total area is 0. Dividing by it to weight the triangles
    // would give NaN.
    flat.vertices = {{1, 0, 1}, {1, 0, 1}, {1, 0, 1}};
    flat.SetTriangles(std::vector<std::int32_t>{0, 1, 2}, 0);
    Platform::Engine::SeededRandom random(3);
    const auto point = SelectRandomMeshPointsExtensions::GetRandomPointOnSurface(flat, random);
    ASSERT_TRUE(point.Ok());
    EXPECT_TRUE(std::isfinite(point->x) && std::isfinite(point->y) && std::isfinite(point->z));

    const Platform::Engine::Mesh empty;
    // A mesh without triangles is reported through a result that is not Ok, so callers have to
    // check before they read the point.
    EXPECT_FALSE(SelectRandomMeshPointsExtensions::GetRandomPointOnSurface(empty, random).Ok());
    EXPECT_FALSE(SelectRandomMeshPointsExtensions::GetRandomPointInsideConvex(empty, random).Ok());
    EXPECT_FALSE(SelectRandomMeshPointsExtensions::GetRandomPointInsideNonConvex(empty, {}, random).Ok());
    EXPECT_FALSE(SelectRandomMeshPointsExtensions::GetCenterPoint(empty).Ok());
}

TEST(ShapeCreator, BuildsItsMeshOnceIntoTheFilterAndAnswersNoneWithoutOne) {
    Platform::Engine::SceneHost host;
    auto& object = host.CreateObject("Area");
    auto& creator = object.AddBehaviour<Zelk::Shapes::ShapeCreator>();
    creator.Points = Outline({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Setting the points does not build anything by itself: the mesh stays null until the filter
    // is initialized.
    EXPECT_EQ(creator.GetMesh(), nullptr);

    creator.InitializeShapeFilter();
    const auto mesh = creator.GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->triangles.size(), 6u);
    // The same pointer comes back, so asking again does not rebuild the mesh.
    EXPECT_EQ(creator.GetMesh(), mesh);
    const auto filters = object.GetBehaviours<Platform::Engine::MeshFilter>();
    ASSERT_EQ(filters.size(), 1u);
    // The filter holds the very same mesh object, not an equal copy.
    EXPECT_TRUE(filters.front()->mesh.get() == mesh.get());
}

} // namespace ShapesTest
