#pragma once

#include "platform/engine/BezierSpline.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Behaviours {

// A strip mesh along the first spline: at each sample a vertex on the spline and one beside it,
// the tangent times the width away, joined two triangles per segment.
class SplineMeshGeneratorBehaviour final : public Platform::Engine::ABehaviour {
public:
    // Builds the mesh and gives it to the object's mesh holder (added when it has none). Without a
    // spline, or with fewer than one segment, it logs an error naming the object and keeps the mesh.
    void GenerateMesh();

    std::int32_t sampleFrequency = 5;
    float _width = 0.0f;
    std::vector<Platform::Engine::Ref<Platform::Engine::BezierSpline>> splines;
    std::shared_ptr<Platform::Engine::Mesh> mesh;
    std::vector<Platform::Vector3> vertices;
};

} // namespace Behaviours
