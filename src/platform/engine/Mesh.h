#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Platform::Engine {

// Triangle geometry in the local space of its object: three vertex indices per triangle.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<std::int32_t> triangles;

    // The smallest axis-aligned box around the vertices, in local space; zero for an empty mesh.
    Vector3 BoundsMin() const;
    Vector3 BoundsMax() const;
};

// Holds the mesh an object shows. Several filters may share one mesh.
class MeshFilter final : public ABehaviour {
public:
    std::shared_ptr<const Mesh> mesh;
};

} // namespace Platform::Engine
