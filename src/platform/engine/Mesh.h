#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform::Engine {

// Triangle geometry in the local space of its object: three vertex indices per triangle, grouped
// in sub-meshes (one material each), with optional per-vertex UVs, colours and normals.
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    // Every sub-mesh's indices, one after the other.
    std::vector<std::int32_t> triangles;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<Vector3> normals;

    // The smallest axis-aligned box around the vertices, in local space; zero for an empty mesh.
    Vector3 BoundsMin() const;
    Vector3 BoundsMax() const;

    std::size_t SubMeshCount() const;
    // Grows the sub-mesh list as needed; throws when the count of indices is not a multiple of
    // three or an index names no vertex, and then changes nothing.
    void SetTriangles(std::span<const std::int32_t> indices, std::size_t subMesh);
    std::span<const std::int32_t> GetTriangles(std::size_t subMesh) const;

    // One normal per vertex: the normalised sum of the faces around it, weighted by their area.
    void RecalculateNormals();
    // Keeps the box of the vertices as they are now, for Bounds.
    void RecalculateBounds();
    const Platform::Bounds& Bounds() const { return _bounds; }

    void Clear();

private:
    // Sizes of the sub-meshes in triangles' order; none means one sub-mesh holding them all.
    std::vector<std::size_t> _subMeshSizes;
    Platform::Bounds _bounds;
};

// Holds the mesh an object shows. Several filters may share one mesh.
class MeshFilter final : public ABehaviour {
public:
    std::shared_ptr<const Mesh> mesh;
};

} // namespace Platform::Engine
