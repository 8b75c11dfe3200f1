#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Platform::Engine {

// Triangle geometry in the local space of its object: three vertex indices per triangle, grouped
// in sub-meshes (one material each), with optional per-vertex UVs, colours, normals and tangents.
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    // Every sub-mesh's indices, one after the other.
    std::vector<std::int32_t> triangles;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<Vector3> normals;
    // xyz along the surface where U grows; w is +1 or -1, the side of the bitangent.
    std::vector<Vector4> tangents;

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
    // One tangent per vertex from the UVs of the faces around it, square to the normal (normals are
    // recalculated first when there is not one per vertex). A vertex without UVs to go by gets a
    // direction square to its normal.
    void RecalculateTangents();
    // Keeps the box of the vertices as they are now, for Bounds.
    void RecalculateBounds();

    // A copy with every vertex and only the triangles of one sub-mesh, as its single sub-mesh.
    Mesh CopySubMesh(std::size_t subMesh) const;

    // Transforms of UV0, in place.
    void OffsetUv(const Vector2& offset);
    void ScaleUv(float multiplier);
    // Mirrors U (u becomes 1 - u), then shifts every U so that the least one is 0.
    void FlipUAndShiftToZero();
    const Platform::Bounds& Bounds() const { return _bounds; }

    void Clear();

private:
    // Sizes of the sub-meshes in triangles' order; none means one sub-mesh holding them all.
    std::vector<std::size_t> _subMeshSizes;
    Platform::Bounds _bounds;
};

// One mesh placed by a matrix, for CombineMeshes.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4x4 transform = Matrix4x4::Identity();
};

// All instances as one mesh of one sub-mesh under the name: vertices moved by their matrices, the
// indices of each instance offset past the vertices before it, UVs and colours carried where any
// instance has them (zero UVs and white for those without); bounds, normals and tangents
// recalculated. Null when the first instance has no mesh; later instances without one are skipped.
std::shared_ptr<Mesh> CombineMeshes(std::span<const CombineInstance> instances, std::string name);

// Holds the mesh an object shows. Several filters may share one mesh.
class MeshFilter final : public ABehaviour {
public:
    std::shared_ptr<const Mesh> mesh;
};

} // namespace Platform::Engine
