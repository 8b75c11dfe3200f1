#include "core/debug/DrawMeshBehaviour.h"

#include "platform/engine/WorldPose.h"
#include "platform/math/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace Ecs {

using Platform::Vector3;

namespace {

constexpr float VertexRadius = 0.05f;

} // namespace

DrawMeshBehaviour::DrawMeshBehaviour(Platform::Engine::Ref<Platform::Engine::MeshFilter> filter)
    : _filter(std::move(filter)) {}

void DrawMeshBehaviour::OnDrawGizmos(Platform::Engine::IDebugDraw& draw) const {
    const Platform::Engine::MeshFilter* filter = _filter.Get();
    if (filter == nullptr || filter->mesh == nullptr) return;
    const Platform::Engine::Mesh& mesh = *filter->mesh;
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(Owner());
    const Platform::Color white{1.0f, 1.0f, 1.0f, 1.0f};

    // A sphere drawn under a scaled matrix grows with it; the largest axis stands for all three.
    const float scale = std::max({std::abs(pose.scale.x), std::abs(pose.scale.y), std::abs(pose.scale.z)});
    for (const Vector3& vertex : mesh.vertices) draw.Sphere(pose.TransformPoint(vertex), VertexRadius * scale, white);

    const auto vertexAt = [&](std::int32_t index, Vector3& out) {
        if (index < 0 || static_cast<std::size_t>(index) >= mesh.vertices.size()) return false;
        out = pose.TransformPoint(mesh.vertices[static_cast<std::size_t>(index)]);
        return true;
    };
    // A trailing partial triangle and indices outside the vertex list are skipped, never read.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        Vector3 a;
        Vector3 b;
        Vector3 c;
        if (!vertexAt(mesh.triangles[t], a) || !vertexAt(mesh.triangles[t + 1], b) ||
            !vertexAt(mesh.triangles[t + 2], c)) {
            continue;
        }
        draw.Line(a, b, white);
        draw.Line(b, c, white);
        draw.Line(c, a, white);
    }

    // The box is drawn edge by edge, so it turns with the object.
    const Vector3 low = mesh.BoundsMin();
    const Vector3 high = mesh.BoundsMax();
    std::array<Vector3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = pose.TransformPoint(
            {(i & 1u) != 0 ? high.x : low.x, (i & 2u) != 0 ? high.y : low.y, (i & 4u) != 0 ? high.z : low.z});
    }
    const Platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        for (std::size_t bit = 1; bit < corners.size(); bit <<= 1) {
            if ((i & bit) == 0) draw.Line(corners[i], corners[i | bit], red);
        }
    }
}

} // namespace Ecs
