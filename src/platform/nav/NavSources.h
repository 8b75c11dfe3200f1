#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"

#include <cstdint>
#include <vector>

namespace Platform::Engine {
class SceneHost;
}
namespace Platform::Physics {
class LayerTable;
}

namespace Platform::Nav {

// World-space triangles handed to Recast, in a fixed order so that builds repeat exactly.
struct SourceMesh {
    std::vector<float> vertices;         // x, y, z per vertex
    std::vector<std::int32_t> triangles; // three vertex indices per triangle

    std::int32_t VertexCount() const { return static_cast<std::int32_t>(vertices.size() / 3); }
    std::int32_t TriangleCount() const { return static_cast<std::int32_t>(triangles.size() / 3); }
    std::int32_t AddVertex(const Vector3& v);
    void AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c);
    void Append(const SourceMesh& other);
    void Clear() {
        vertices.clear();
        triangles.clear();
    }
};

// A volume marked on the walkable spans: Recast's box, cylinder or convex-volume mark. Spans whose
// floor lies between the heights of the volume become unwalkable.
struct AreaVolume {
    enum class EKind : std::uint8_t { Box, Cylinder, Convex };

    EKind kind = EKind::Box;
    Vector3 boxMin;          // box
    Vector3 boxMax;          // box
    Vector3 base;            // cylinder: centre of its bottom
    float radius = 0.0f;     // cylinder
    float height = 0.0f;     // cylinder
    std::vector<float> hull; // convex: x, y, z per footprint point
    float minY = 0.0f;       // convex
    float maxY = 0.0f;       // convex
    Physics::Bounds bounds;  // world box around the volume

    // The footprint prism of points seen from above, from minY to maxY.
    static AreaVolume Prism(const std::vector<Vector3>& points, float minY, float maxY);
};

class WalkableSurfaceBehaviour;
class NavCutBehaviour;

// Everything a graph is built from at one moment.
struct NavSources {
    SourceMesh mesh;                // walkable surfaces and collider surfaces
    std::vector<AreaVolume> solids; // inside of upright colliders, below their tops
    std::vector<AreaVolume> cuts;   // enabled cuts

    void Clear() {
        mesh.Clear();
        solids.clear();
        cuts.clear();
    }
};

// Which colliders count as obstacles: enabled, not triggers, under no rigid body, on the obstacle
// layers. Climb decides how far below a top the solid inside starts.
struct SourceFilter {
    std::int32_t graph = 0;
    bool colliders = true;
    float climb = 0.4f;
};

// Reads the walkable surfaces of the graph and, when asked, the obstacle colliders of every loaded
// scene, depth first in scene and child order.
void CollectSceneSources(const Engine::SceneHost& host, const Physics::LayerTable& layers, const SourceFilter& filter,
                         NavSources& out);

} // namespace Platform::Nav
