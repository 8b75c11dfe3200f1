#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/nav/NavSources.h"

#include <cstdint>
#include <vector>

namespace Platform::Nav {

// Ground that creatures may walk on, authored on a scene object: triangles in the object's local
// space, or a grid of rectangles (two triangles per cell). Read when a graph is built or updated.
class WalkableSurfaceBehaviour final : public Engine::ABehaviour {
public:
    // Throws when an index names no vertex or the index count is not a multiple of three.
    WalkableSurfaceBehaviour(std::vector<Vector3> vertices, std::vector<std::int32_t> triangles,
                             std::int32_t graph = 0);

    // cellsX by cellsZ cells of cellSize from the local origin towards +x and +z; heights, when
    // given, hold (cellsX + 1) * (cellsZ + 1) corner heights row by row along x.
    static WalkableSurfaceBehaviour& AddGrid(Engine::SceneObject& object, std::int32_t cellsX, std::int32_t cellsZ,
                                             float cellSize, const std::vector<float>& heights = {},
                                             std::int32_t graph = 0);

    bool enabled() const { return _enabled; }
    void enabled(bool value) { _enabled = value; }
    std::int32_t Graph() const { return _graph; }
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<std::int32_t>& Triangles() const { return _triangles; }

    // Appends the triangles as they stand in the world now.
    void AppendWorld(SourceMesh& mesh) const;

private:
    std::vector<Vector3> _vertices;
    std::vector<std::int32_t> _triangles;
    std::int32_t _graph;
    bool _enabled = true;
};

} // namespace Platform::Nav
