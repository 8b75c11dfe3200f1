#include "platform/engine/Mesh.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <numeric>
#include <string>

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

std::size_t Mesh::SubMeshCount() const { return _subMeshSizes.empty() ? 1 : _subMeshSizes.size(); }

void Mesh::SetTriangles(std::span<const std::int32_t> indices, std::size_t subMesh) {
    if (indices.size() % 3 != 0) {
        throw Exception("[Mesh] The triangle list of \"" + name + "\" holds " + std::to_string(indices.size()) +
                        " indices, not a multiple of 3");
    }
    for (const std::int32_t index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            throw Exception("[Mesh] Triangle index " + std::to_string(index) + " of \"" + name + "\" is outside its " +
                            std::to_string(vertices.size()) + " vertices");
        }
    }
    // Triangles written directly count as the first sub-mesh.
    if (_subMeshSizes.empty()) _subMeshSizes.push_back(triangles.size());
    if (std::accumulate(_subMeshSizes.begin(), _subMeshSizes.end(), std::size_t{0}) != triangles.size()) {
        throw Exception("[Mesh] The triangles of \"" + name + "\" were changed past their sub-meshes");
    }
    if (subMesh >= _subMeshSizes.size()) _subMeshSizes.resize(subMesh + 1, 0);
    const std::size_t start = std::accumulate(_subMeshSizes.begin(), _subMeshSizes.begin() + subMesh, std::size_t{0});
    const auto first = triangles.begin() + static_cast<std::ptrdiff_t>(start);
    triangles.erase(first, first + static_cast<std::ptrdiff_t>(_subMeshSizes[subMesh]));
    triangles.insert(triangles.begin() + static_cast<std::ptrdiff_t>(start), indices.begin(), indices.end());
    _subMeshSizes[subMesh] = indices.size();
}

std::span<const std::int32_t> Mesh::GetTriangles(std::size_t subMesh) const {
    if (_subMeshSizes.empty())
        return subMesh == 0 ? std::span<const std::int32_t>(triangles) : std::span<const std::int32_t>{};
    if (subMesh >= _subMeshSizes.size()) return {};
    const std::size_t start = std::accumulate(_subMeshSizes.begin(), _subMeshSizes.begin() + subMesh, std::size_t{0});
    // Triangles cut short by a direct write leave the later sub-meshes empty rather than out of range.
    if (start + _subMeshSizes[subMesh] > triangles.size()) return {};
    return std::span<const std::int32_t>(triangles).subspan(start, _subMeshSizes[subMesh]);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    const auto valid = [&](std::int32_t index) {
        return index >= 0 && static_cast<std::size_t>(index) < vertices.size();
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::int32_t a = triangles[t];
        const std::int32_t b = triangles[t + 1];
        const std::int32_t c = triangles[t + 2];
        if (!valid(a) || !valid(b) || !valid(c)) continue; // written directly, never read past the vertices
        const auto at = [&](std::int32_t index) { return vertices[static_cast<std::size_t>(index)]; };
        // Clockwise triangles face the viewer, as the engine's do; the cross product's length is twice the area.
        const Vector3 face = Vector3::Cross(at(b) - at(a), at(c) - at(a));
        for (const std::int32_t index : {a, b, c}) normals[static_cast<std::size_t>(index)] += face;
    }
    for (Vector3& normal : normals) normal = normal.Normalized();
}

void Mesh::RecalculateBounds() { _bounds = Platform::Bounds::FromMinMax(BoundsMin(), BoundsMax()); }

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    uv.clear();
    colors.clear();
    normals.clear();
    _subMeshSizes.clear();
    _bounds = {};
}

} // namespace Platform::Engine
