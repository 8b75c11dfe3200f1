#pragma once

// The pieces the wall nodes are drawn from: the authored mesh lists, the UV baking into the 8 x 8
// tile atlas, the mesh look-up, the arms meeting at a node and the centre column builder.
//
// Main thread only: the baking and the builder keep shared working lists.

#include "ecs/Building/BuildingFwd.h"
#include "platform/di/Injection.h"
#include "platform/engine/Mesh.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "world/building/keys/EStructureMesh.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Building {

using MeshRef = std::shared_ptr<const Platform::Engine::Mesh>;

// The three meshes of a node's centre column.
struct WallCenterMeshes {
    MeshRef HalfSide;
    MeshRef CloseSide;
    MeshRef Top;
};

// A mesh kind and its mesh.
struct DynamicMeshRecord {
    EStructureMesh Type = EStructureMesh::None;
    MeshRef Mesh;
};

struct DynamicMeshList {
    std::vector<DynamicMeshRecord> Records;

    // The mesh of the first record of the kind, or null.
    MeshRef Find(EStructureMesh type) const;
};

// The authored meshes of the walls: the full-height set and the cropped one.
class DynamicMeshListDatabase {
public:
    WallCenterMeshes Center;
    WallCenterMeshes SmallCenter;
    DynamicMeshList List;
    DynamicMeshList SmallList;
};

// Baking UVs into the atlas and joining meshes.
class MeshExtensions {
public:
    // Every sub-mesh as its own mesh with its UVs moved by its offset and scaled, all joined as
    // "Combined". A mesh with more sub-meshes than offsets is refused with an error: null.
    static std::shared_ptr<Platform::Engine::Mesh>
    BakeUvToAtlas(const Platform::Engine::Mesh& mesh, std::span<const Platform::Vector2> offsets, float multiplier);
    // The first sub-mesh with its UVs (mirrored and shifted to start at 0 when flipped) moved by the
    // offset and scaled; bounds, normals and tangents recalculated.
    static std::shared_ptr<Platform::Engine::Mesh> BakeUvToAtlas(const Platform::Engine::Mesh& mesh, float offsetU,
                                                                 float offsetV, float multiplier,
                                                                 bool flipHorizontally);
    // Null when the first entry has no mesh.
    static std::shared_ptr<Platform::Engine::Mesh> Combine(std::span<const Platform::Engine::CombineInstance> entries,
                                                           std::string name);
};

// The centre meshes as the drawing uses them, with the half side mirrored once.
struct WallCenterMeshesInstance {
    MeshRef Top;
    MeshRef CloseSide;
    MeshRef HalfSide;
    MeshRef HalfSideFlipped;

    static WallCenterMeshesInstance From(const WallCenterMeshes& meshes);
};

class IMeshFactory {
public:
    virtual ~IMeshFactory() = default;
    virtual MeshRef Get(EStructureMesh type) const = 0;
    virtual MeshRef GetSmall(EStructureMesh type) const = 0;
    virtual const WallCenterMeshesInstance& LargeMeshes() const = 0;
    virtual const WallCenterMeshesInstance& SmallMeshes() const = 0;
};

struct MeshFactoryNeeds {
    const DynamicMeshListDatabase& _database;
};

class MeshFactory final : public IMeshFactory, private Platform::Di::Keeps<MeshFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IMeshFactory>;

    explicit MeshFactory(const MeshFactoryNeeds& needs);

    MeshRef Get(EStructureMesh type) const override { return _database.List.Find(type); }
    MeshRef GetSmall(EStructureMesh type) const override { return _database.SmallList.Find(type); }
    const WallCenterMeshesInstance& LargeMeshes() const override { return _large; }
    const WallCenterMeshesInstance& SmallMeshes() const override { return _small; }

private:
    WallCenterMeshesInstance _large;
    WallCenterMeshesInstance _small;
};

// W(v): v wrapped into [0, 3), so face UVs tile every 3 world units and run on across pieces.
float WrapUv(float value);
// A turn about the vertical axis by degrees, as a matrix.
Platform::Matrix4x4 YawMatrix(float degrees);

// The kinds and directions of the centre columns.
enum class ECrossSlot : std::uint8_t { NegativeX = 0, PositiveZ = 1, PositiveX = 2, NegativeZ = 3 };

// The arms of one node: the wall pieces in its four slots.
class CrossMask {
public:
    Platform::Bounds Bounds;
    std::array<BuildingEntity*, 4> Array{};
    std::int32_t FilledCount = 0;

    // Puts a wall piece in the slot its position gives it, seen from the node.
    void Add(BuildingEntity& piece);
    void Clear();
    std::int32_t Mask() const { return _mask; }

    // The centre kind and its angle for an arm mask; any other value gives None.
    static std::pair<EStructureMesh, float> GetCenter(std::int32_t mask);

private:
    std::int32_t _mask = 0;
};

// An atlas tile: column and row of the faces, and the place of the top strip.
struct WallTile {
    Platform::Vector2Int Value;
    std::int32_t Top = 0;
};

// Builds one centre column between Begin and Apply.
class DynamicWallCenterBuilder {
public:
    static constexpr float TopCount = 14.22f;
    static constexpr float Multiplier = 0.125f;
    static constexpr std::array<float, 4> UvDirection{1.0f, -1.0f, -1.0f, 1.0f};
    static constexpr std::array<float, 4> UvDirectionVertical{-1.0f, 1.0f, 1.0f, -1.0f};
    static constexpr std::size_t MaxPieces = 8;

    DynamicWallCenterBuilder();

    // Throws "Apply first" while a build is open.
    void Begin(const Platform::Vector2& position);
    // Two mirrored half faces turned by the angle; throws "Begin first" without a build.
    void AddWall(const WallTile& tile, float angle, const WallCenterMeshesInstance& meshes);
    // The top and every face as one mesh "Combined"; throws "Begin first" without a build.
    std::shared_ptr<Platform::Engine::Mesh> Apply(const WallCenterMeshesInstance& meshes);

    bool IsOpen() const { return _open; }
    // Faces and top joined by the last Apply.
    std::size_t LastPieceCount() const { return _lastCount; }

private:
    bool _open = false;
    Platform::Vector2 _position;
    std::int32_t _top = 0;
    std::size_t _lastCount = 0;
    std::vector<std::shared_ptr<Platform::Engine::Mesh>> _pieces;
    std::vector<Platform::Engine::CombineInstance> _combine;
};

} // namespace Ecs::Building
