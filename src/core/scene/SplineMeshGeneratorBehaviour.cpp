/*
 * Samples the first spline at even steps and turns the samples into a strip mesh in the owner's
 * local space. The points go into the vertices field, then into a new mesh that the filter shares,
 * and the index list follows. Further entries in splines are not read.
 */
#include "core/scene/SplineMeshGeneratorBehaviour.h"

#include "platform/engine/WorldPose.h"
#include "services/logging/D.h"

#include <string>

namespace Behaviours {

void SplineMeshGeneratorBehaviour::GenerateMesh() {
    const Platform::Engine::BezierSpline* spline = splines.empty() ? nullptr : splines.front().Get();
    // Fewer than one segment would divide by zero and size the arrays by it.
    if (spline == nullptr || sampleFrequency < 1) {
        D::Error("[SplineMeshGeneratorBehaviour]",
                 "'" + Owner().Name() + "' has " +
                     (spline == nullptr ? std::string("no spline")
                                        : "a sample frequency of " + std::to_string(sampleFrequency)) +
                     ": its mesh is kept");
        return;
    }
    const std::int32_t n = sampleFrequency;
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(Owner());
    // Two vertices for each of the n + 1 samples: a frequency of 5 gives 12 vertices, with t
    // running 0, 0.2 and so on to 1.
    vertices.assign(static_cast<std::size_t>(2 * n + 2), {});
    for (std::int32_t i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        const Platform::Vector3 point = spline->GetPoint(t);
        vertices[static_cast<std::size_t>(2 * i)] = pose.InverseTransformPoint(point);
        vertices[static_cast<std::size_t>(2 * i + 1)] =
            pose.InverseTransformPoint(point + spline->GetTangent(t) * _width);
    }

    // A new mesh each time, so whoever still holds the previous one keeps it unchanged.
    mesh = std::make_shared<Platform::Engine::Mesh>();
    mesh->name = "Spline Mesh";
    Platform::Engine::MeshFilter* filter = Owner().GetBehaviour<Platform::Engine::MeshFilter>();
    if (filter == nullptr) filter = &Owner().AddBehaviour<Platform::Engine::MeshFilter>();
    filter->mesh = mesh;
    mesh->vertices = vertices;

    std::vector<std::int32_t> triangles;
    triangles.reserve(static_cast<std::size_t>(6 * n));
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t c = 2 * i;
        // Even indices lie on the spline, odd ones beside it. Segment 0 gives 0, 3, 1 and 0, 2, 3;
        // the last segment's c + 3 is 2n + 1, the final vertex.
        triangles.insert(triangles.end(), {c, c + 3, c + 1, c, c + 2, c + 3});
    }
    mesh->SetTriangles(triangles, 0);
    // Normals are derived from the triangles, so this has to follow SetTriangles.
    mesh->RecalculateNormals();
    D::Log("Generated Spline Mesh");
}

} // namespace Behaviours
