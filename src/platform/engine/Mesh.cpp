/*
 * Edits, measures and merges triangle meshes. The vertex and triangle lists are open to direct
 * writes, while the private sub-mesh sizes cut the one triangle list into consecutive runs, so the
 * methods here check that lists and sizes still agree before relying on them. Normals, tangents
 * and the kept box are derived data: they change only when recalculated, copied or cleared, and
 * tangents build on normals. CombineMeshes uses the same steps to finish a merged mesh.
 */
#include "platform/engine/Mesh.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

namespace Platform::Engine {

namespace {

// Folds each axis on its own, so the result is a corner of the box and need not be one of the
// vertices: (1, 5, 0) and (3, 2, 0) give a minimum of (1, 2, 0).
template <typename TPick>
Vector3 Fold(const std::vector<Vector3>& vertices, TPick pick) {
    if (vertices.empty()) return {};
    // Starting from a real vertex rather than zero keeps the origin out of the box when all
    // vertices lie to one side of it.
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

// Replaces one run inside the shared list and shifts the later runs. With sizes {6, 3}, writing 9
// indices to sub-mesh 0 erases positions 0 to 5, inserts the 9 there and leaves sizes {9, 3}. The
// vertices must be in place first, since the indices are checked against them.
void Mesh::SetTriangles(std::span<const std::int32_t> indices, std::size_t subMesh) {
    if (indices.size() % 3 != 0) {
        throw Exception("[Mesh] The triangle list of \"" + name + "\" holds " + std::to_string(indices.size()) +
                        " indices, not a multiple of 3");
    }
    // All indices are checked before the first edit, so a throw leaves the triangles as they were.
    for (const std::int32_t index : indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
            throw Exception("[Mesh] Triangle index " + std::to_string(index) + " of \"" + name + "\" is outside its " +
                            std::to_string(vertices.size()) + " vertices");
        }
    }
    // Triangles written directly count as the first sub-mesh.
    if (_subMeshSizes.empty()) _subMeshSizes.push_back(triangles.size());
    // The sizes must add up to the list's length, or the start computed below would cut into
    // another sub-mesh. This notices a direct write that changed the length, not one that kept it.
    if (std::accumulate(_subMeshSizes.begin(), _subMeshSizes.end(), std::size_t{0}) != triangles.size()) {
        throw Exception("[Mesh] The triangles of \"" + name + "\" were changed past their sub-meshes");
    }
    // Skipped sub-meshes come into being empty: writing sub-mesh 2 of a mesh with one makes
    // sub-mesh 1 with size 0.
    if (subMesh >= _subMeshSizes.size()) _subMeshSizes.resize(subMesh + 1, 0);
    const std::size_t start = std::accumulate(_subMeshSizes.begin(), _subMeshSizes.begin() + subMesh, std::size_t{0});
    const auto first = triangles.begin() + static_cast<std::ptrdiff_t>(start);
    triangles.erase(first, first + static_cast<std::ptrdiff_t>(_subMeshSizes[subMesh]));
    // The position is taken from begin() again because the erase made the earlier iterator
    // invalid.
    triangles.insert(triangles.begin() + static_cast<std::ptrdiff_t>(start), indices.begin(), indices.end());
    _subMeshSizes[subMesh] = indices.size();
}

// Returns a view into the triangle list, not a copy, so it must not be used after that list
// changes. A sub-mesh that does not exist gives an empty view.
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
    // Adding 2 to t, rather than subtracting from the size, keeps an empty list from wrapping
    // round; one or two leftover indices are ignored.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::int32_t a = triangles[t];
        const std::int32_t b = triangles[t + 1];
        const std::int32_t c = triangles[t + 2];
        if (!valid(a) || !valid(b) || !valid(c)) continue; // written directly, never read past the vertices
        const auto at = [&](std::int32_t index) { return vertices[static_cast<std::size_t>(index)]; };
        // Clockwise triangles face the viewer, as the engine's do; the cross product's length is twice the area.
        const Vector3 face = Vector3::Cross(at(b) - at(a), at(c) - at(a));
        // The face is added at its full length, which is what gives larger triangles more weight;
        // normalising it here would make all faces count the same.
        for (const std::int32_t index : {a, b, c}) normals[static_cast<std::size_t>(index)] += face;
    }
    for (Vector3& normal : normals) normal = normal.Normalized();
}

void Mesh::RecalculateTangents() {
    // Only the count is compared, so normals left from before the vertices moved are used as they
    // are. Call RecalculateNormals first after moving vertices.
    if (normals.size() != vertices.size()) RecalculateNormals();
    std::vector<Vector3> along(vertices.size());  // where U grows
    std::vector<Vector3> across(vertices.size()); // where V grows
    // Without one UV per vertex both sums stay zero, and each vertex takes the fallback direction
    // below.
    if (uv.size() == vertices.size()) {
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const std::int32_t a = triangles[t];
            const std::int32_t b = triangles[t + 1];
            const std::int32_t c = triangles[t + 2];
            const auto valid = [&](std::int32_t index) {
                return index >= 0 && static_cast<std::size_t>(index) < vertices.size();
            };
            if (!valid(a) || !valid(b) || !valid(c)) continue;
            const auto ia = static_cast<std::size_t>(a);
            const auto ib = static_cast<std::size_t>(b);
            const auto ic = static_cast<std::size_t>(c);
            const Vector3 e1 = vertices[ib] - vertices[ia];
            const Vector3 e2 = vertices[ic] - vertices[ia];
            const float du1 = uv[ib].x - uv[ia].x;
            const float dv1 = uv[ib].y - uv[ia].y;
            const float du2 = uv[ic].x - uv[ia].x;
            const float dv2 = uv[ic].y - uv[ia].y;
            // Solves the two edges for the directions in which U and V grow by one. With UVs
            // (0,0), (2,0) and (0,1) the determinant is 2, so u is half of e1 and v is e2.
            const float determinant = du1 * dv2 - du2 * dv1;
            if (determinant == 0.0f) continue; // UVs in a line say nothing of the direction
            const float r = 1.0f / determinant;
            const Vector3 u = (e1 * dv2 - e2 * dv1) * r;
            const Vector3 v = (e2 * du1 - e1 * du2) * r;
            for (const std::size_t index : {ia, ib, ic}) {
                along[index] += u;
                across[index] += v;
            }
        }
    }
    tangents.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 n = normals[i];
        // Taking away the part along the normal leaves a direction within the surface. Nothing is
        // left when no triangle contributed or the contributions cancel out.
        Vector3 t = (along[i] - n * Vector3::Dot(n, along[i])).Normalized();
        if (t == Vector3::Zero()) {
            // Any direction along the surface: the axis least like the normal, made square to it.
            const Vector3 axis = std::abs(n.x) < 0.9f ? Vector3::Right() : Vector3::Up();
            // For a normal along X, Right would leave nothing to normalise, hence the switch to Up
            // at 0.9.
            t = (axis - n * Vector3::Dot(n, axis)).Normalized();
        }
        // Mirrored UVs make V grow against the cross product and give -1; a zero dot product
        // counts as +1.
        const float side = Vector3::Dot(Vector3::Cross(n, t), across[i]) < 0.0f ? -1.0f : 1.0f;
        tangents[i] = Vector4{t.x, t.y, t.z, side};
    }
}

void Mesh::RecalculateBounds() { _bounds = Platform::Bounds::FromMinMax(BoundsMin(), BoundsMax()); }

// The vertices are not thinned out, so the picked indices stay valid unchanged. The copy's
// sub-mesh sizes stay empty, which makes its whole list sub-mesh 0; an unknown sub-mesh gives a
// copy without triangles.
Mesh Mesh::CopySubMesh(std::size_t subMesh) const {
    Mesh copy;
    copy.name = name;
    copy.vertices = vertices;
    copy.uv = uv;
    copy.colors = colors;
    copy.normals = normals;
    copy.tangents = tangents;
    const std::span<const std::int32_t> picked = GetTriangles(subMesh);
    copy.triangles.assign(picked.begin(), picked.end());
    copy._bounds = _bounds;
    return copy;
}

void Mesh::OffsetUv(const Vector2& offset) {
    for (Vector2& value : uv) value = {value.x + offset.x, value.y + offset.y};
}

void Mesh::ScaleUv(float multiplier) {
    for (Vector2& value : uv) value = {value.x * multiplier, value.y * multiplier};
}

void Mesh::FlipUAndShiftToZero() {
    if (uv.empty()) return;
    // Starts from the first mirrored U, so the shift works in both directions: U values 2 and 3
    // become -1 and -2, the least is -2, and they end as 1 and 0.
    float least = 1.0f - uv.front().x;
    for (Vector2& value : uv) {
        value.x = 1.0f - value.x;
        least = std::min(least, value.x);
    }
    for (Vector2& value : uv) value.x -= least;
}

std::shared_ptr<Mesh> CombineMeshes(std::span<const CombineInstance> instances, std::string name) {
    if (instances.empty() || instances.front().mesh == nullptr) return nullptr;
    bool anyUv = false;
    bool anyColors = false;
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    // A first pass sizes the lists and finds out whether any mesh brings UVs or colours, because
    // that decides for all instances whether entries are written.
    for (const CombineInstance& instance : instances) {
        if (instance.mesh == nullptr) continue;
        anyUv = anyUv || !instance.mesh->uv.empty();
        anyColors = anyColors || !instance.mesh->colors.empty();
        vertexCount += instance.mesh->vertices.size();
        indexCount += instance.mesh->triangles.size();
    }
    auto combined = std::make_shared<Mesh>();
    combined->name = std::move(name);
    combined->vertices.reserve(vertexCount);
    combined->triangles.reserve(indexCount);
    if (anyUv) combined->uv.reserve(vertexCount);
    if (anyColors) combined->colors.reserve(vertexCount);
    for (const CombineInstance& instance : instances) {
        if (instance.mesh == nullptr) continue;
        const Mesh& mesh = *instance.mesh;
        // Taken before this instance's vertices are added: after a mesh of 4 vertices, index 2 of
        // the next one becomes 6.
        const std::size_t first = combined->vertices.size();
        for (const Vector3& vertex : mesh.vertices)
            combined->vertices.push_back(instance.transform.MultiplyPoint3x4(vertex));
        for (const std::int32_t index : mesh.triangles) {
            // An index past its own mesh would name another instance's vertex; the mesh checks
            // its indices when they are set, so this only guards triangles written by hand.
            if (index < 0 || static_cast<std::size_t>(index) >= mesh.vertices.size())
                throw Exception("[Mesh] Triangle index " + std::to_string(index) + " of \"" + mesh.name +
                                "\" is outside its " + std::to_string(mesh.vertices.size()) + " vertices");
            combined->triangles.push_back(static_cast<std::int32_t>(first + static_cast<std::size_t>(index)));
        }
        // One entry per vertex keeps the lists in step with the vertices. A mesh whose UV or
        // colour count differs from its vertex count gets the defaults throughout.
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
            if (anyUv)
                combined->uv.push_back(i < mesh.uv.size() && mesh.uv.size() == mesh.vertices.size() ? mesh.uv[i]
                                                                                                    : Vector2{});
            if (anyColors)
                combined->colors.push_back(i < mesh.colors.size() && mesh.colors.size() == mesh.vertices.size()
                                               ? mesh.colors[i]
                                               : Color{1.0f, 1.0f, 1.0f, 1.0f});
        }
    }
    combined->RecalculateBounds();
    // Must come before the tangents, which are made square to these normals.
    combined->RecalculateNormals();
    combined->RecalculateTangents();
    return combined;
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    uv.clear();
    colors.clear();
    normals.clear();
    tangents.clear();
    // Sizes left behind would no longer match the empty list, and the next SetTriangles would
    // throw. The name is kept.
    _subMeshSizes.clear();
    _bounds = {};
}

} // namespace Platform::Engine
