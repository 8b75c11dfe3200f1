#include "platform/engine/Mesh.h"

#include <algorithm>

namespace Platform::Engine {

namespace {

template <typename TPick>
Vector3 Fold(const std::vector<Vector3>& vertices, TPick pick) {
    if (vertices.empty()) return {};
    Vector3 result = vertices.front();
    for (const Vector3& v : vertices) result = {pick(result.x, v.x), pick(result.y, v.y), pick(result.z, v.z)};
    return result;
}

} // namespace

Vector3 Mesh::BoundsMin() const {
    return Fold(vertices, [](float a, float b) { return std::min(a, b); });
}

Vector3 Mesh::BoundsMax() const {
    return Fold(vertices, [](float a, float b) { return std::max(a, b); });
}

} // namespace Platform::Engine
