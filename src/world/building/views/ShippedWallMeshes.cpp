#include "world/building/views/ShippedWallMeshes.h"

#include <array>
#include <cstdint>
#include <string>

namespace Ecs::Building {

namespace {

using Platform::Vector2;
using Platform::Vector3;
using Platform::Engine::Mesh;

// Appends a quad with UVs over the whole tile, as the next sub-mesh.
void Quad(Mesh& mesh, const std::array<Vector3, 4>& corners, std::size_t subMesh) {
    const auto first = static_cast<std::int32_t>(mesh.vertices.size());
    const std::array<Vector2, 4> uvs{{{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}};
    for (std::size_t i = 0; i < 4; ++i) {
        mesh.vertices.push_back(corners[i]);
        mesh.uv.push_back(uvs[i]);
    }
    const std::array<std::int32_t, 6> triangles{first, first + 1, first + 2, first, first + 2, first + 3};
    mesh.SetTriangles(triangles, subMesh);
}

// Half a wall from the node along +z: the top strip and the two faces.
std::shared_ptr<Mesh> Arm(const std::string& name, float height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    const float w = 0.1f;
    Quad(*mesh, {{{-w, height, 0.1f}, {w, height, 0.1f}, {w, height, 1.0f}, {-w, height, 1.0f}}}, 0);
    Quad(*mesh, {{{-w, 0.0f, 1.0f}, {-w, 0.0f, 0.1f}, {-w, height, 0.1f}, {-w, height, 1.0f}}}, 1);
    Quad(*mesh, {{{w, 0.0f, 0.1f}, {w, 0.0f, 1.0f}, {w, height, 1.0f}, {w, height, 0.1f}}}, 2);
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Face(const std::string& name, float height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    Quad(*mesh, {{{0.0f, 0.0f, -0.05f}, {0.0f, 0.0f, 0.05f}, {0.0f, height, 0.05f}, {0.0f, height, -0.05f}}}, 0);
    mesh->RecalculateBounds();
    return mesh;
}

std::shared_ptr<Mesh> Top(const std::string& name, float height) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = name;
    const float w = 0.1f;
    Quad(*mesh, {{{-w, height, -w}, {w, height, -w}, {w, height, w}, {-w, height, w}}}, 0);
    mesh->RecalculateBounds();
    return mesh;
}

WallCenterMeshes Centre(float height, const std::string& suffix) {
    return {Face("HalfSide" + suffix, height), Face("CloseSide" + suffix, height), Top("Top" + suffix, height)};
}

} // namespace

// The real meshes are authored assets; these keep what the drawing needs of them: the sub-mesh
// order (the top strip, then the two faces) and every kind a wall-like piece uses, in both lists.
std::shared_ptr<DynamicMeshListDatabase> ShippedWallMeshes() {
    constexpr float Full = 2.8f;
    constexpr float Cropped = 0.6f;
    auto database = std::make_shared<DynamicMeshListDatabase>();
    database->Center = Centre(Full, "");
    database->SmallCenter = Centre(Cropped, ".Small");
    for (const EStructureMesh kind :
         {EStructureMesh::Wall, EStructureMesh::WallEndShort, EStructureMesh::WindowA, EStructureMesh::WindowB,
          EStructureMesh::WindowWideA, EStructureMesh::WindowWideB, EStructureMesh::DoorA, EStructureMesh::DoorB}) {
        database->List.Records.push_back({kind, Arm(ToString(kind), Full)});
        database->SmallList.Records.push_back({kind, Arm(ToString(kind) + ".Small", Cropped)});
    }
    return database;
}

std::shared_ptr<MeshRendererBehaviour> ShippedNodeRenderer() { return std::make_shared<MeshRendererBehaviour>(); }

} // namespace Ecs::Building
