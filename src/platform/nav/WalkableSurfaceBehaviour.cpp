/*
 * Keeps walkable ground as a triangle list in the local space of its object and adds it, moved to
 * world space, to a source mesh. The constructor checks the list once, and AppendWorld relies on
 * that when it offsets the indices. AddGrid builds such a list from a height grid and passes it
 * through the same constructor.
 */
#include "platform/nav/WalkableSurfaceBehaviour.h"

#include "platform/core/Exception.h"
#include "platform/physics/Geometry.h"

#include <string>

namespace Platform::Nav {

WalkableSurfaceBehaviour::WalkableSurfaceBehaviour(std::vector<Vector3> vertices, std::vector<std::int32_t> triangles,
                                                   std::int32_t graph)
    : _vertices(std::move(vertices)), _triangles(std::move(triangles)), _graph(graph) {
    if (_triangles.size() % 3 != 0) {
        throw Exception("[WalkableSurfaceBehaviour] Triangle indices must come in threes, got " +
                        std::to_string(_triangles.size()));
    }
    // Empty lists pass. The negative test comes first because the cast would turn -1 into a huge
    // unsigned number.
    for (std::int32_t index : _triangles) {
        if (index < 0 || static_cast<std::size_t>(index) >= _vertices.size()) {
            throw Exception("[WalkableSurfaceBehaviour] Triangle index " + std::to_string(index) +
                            " names no vertex (" + std::to_string(_vertices.size()) + " vertices)");
        }
    }
    if (graph < 0 || graph >= 32) throw Exception("[WalkableSurfaceBehaviour] Graph index out of range");
}

WalkableSurfaceBehaviour& WalkableSurfaceBehaviour::AddGrid(Engine::SceneObject& object, std::int32_t cellsX,
                                                            std::int32_t cellsZ, float cellSize,
                                                            const std::vector<float>& heights, std::int32_t graph) {
    // Written as a negated comparison so that a NaN cell size is refused too. The side limit keeps
    // the largest corner count, 4097 * 4097 = 16785409, within the 32-bit indices.
    if (cellsX <= 0 || cellsZ <= 0 || cellsX > 4096 || cellsZ > 4096 || !(cellSize > 0.0f)) {
        throw Exception("[WalkableSurfaceBehaviour] A grid needs 1 to 4096 cells a side and a positive cell size");
    }
    const auto columns = static_cast<std::size_t>(cellsX) + 1;
    const auto rows = static_cast<std::size_t>(cellsZ) + 1;
    // Heights belong to corners, not cells: 2 by 1 cells need 3 * 2 = 6. An empty list gives flat
    // ground at local height 0.
    if (!heights.empty() && heights.size() != columns * rows) {
        throw Exception("[WalkableSurfaceBehaviour] A grid needs one height per corner: " +
                        std::to_string(columns * rows) + ", got " + std::to_string(heights.size()));
    }
    std::vector<Vector3> vertices;
    vertices.reserve(columns * rows);
    for (std::size_t z = 0; z < rows; ++z) {
        for (std::size_t x = 0; x < columns; ++x) {
            const float y = heights.empty() ? 0.0f : heights[z * columns + x];
            vertices.push_back({static_cast<float>(x) * cellSize, y, static_cast<float>(z) * cellSize});
        }
    }
    std::vector<std::int32_t> triangles;
    triangles.reserve(static_cast<std::size_t>(cellsX) * static_cast<std::size_t>(cellsZ) * 6);
    for (std::size_t z = 0; z + 1 < rows; ++z) {
        for (std::size_t x = 0; x + 1 < columns; ++x) {
            // Corners are numbered row by row along x. With 2 by 1 cells, the second cell has a =
            // 1, b = 2, c = 4, d = 5 and gives triangles 1, 4, 2 and 2, 4, 5.
            const auto a = static_cast<std::int32_t>(z * columns + x);
            const auto b = a + 1;
            const auto c = a + static_cast<std::int32_t>(columns);
            const auto d = c + 1;
            // Wound so that the face points up for Recast's slope test.
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    }
    // The graph index is first checked here, by the constructor.
    return object.AddBehaviour<WalkableSurfaceBehaviour>(std::move(vertices), std::move(triangles), graph);
}

void WalkableSurfaceBehaviour::AppendWorld(SourceMesh& mesh) const {
    const Physics::WorldPose pose = Physics::PoseOf(Owner());
    // Must be read before the vertices are added: after 10 earlier vertices, local index 2 becomes
    // 12.
    const std::int32_t base = mesh.VertexCount();
    for (const Vector3& vertex : _vertices) mesh.AddVertex(pose.TransformPoint(vertex));
    for (std::size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        mesh.AddTriangle(base + _triangles[i], base + _triangles[i + 1], base + _triangles[i + 2]);
    }
}

} // namespace Platform::Nav
