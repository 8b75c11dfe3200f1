/*
 * Turns authored meshes into wall pieces whose UVs lie in atlas tiles, and works out which centre
 * a node needs. CrossMask gathers the arms round a node into a four-bit mask, and GetCenter maps
 * that mask to a mesh kind and an angle. The column builder runs Begin, AddWall for each wall,
 * then Apply: baked faces and their matrices collect in its lists, and Apply joins them and
 * empties the lists. The factory prepares the mirrored half sides that AddWall needs.
 */
#include "world/building/views/WallMeshes.h"

#include "ecs/Building/BuildingEntity.h"
#include "platform/core/Exception.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ecs::Building {

namespace {

using Platform::Engine::CombineInstance;
using Platform::Engine::Mesh;

// Moves and scales UV0 of every vertex; a mesh without UVs counts them as zero.
void BakeUv(Mesh& mesh, const Platform::Vector2& offset, float multiplier) {
    mesh.uv.resize(mesh.vertices.size());
    // The offset is added before scaling, so it counts in whole tiles: u 0.5 in column 2 at 0.125
    // becomes 2.5 * 0.125 = 0.3125.
    for (Platform::Vector2& uv : mesh.uv) uv = {(uv.x + offset.x) * multiplier, (uv.y + offset.y) * multiplier};
}

// The C# remainder: the sign of the dividend.
float Remainder(float value, float divisor) { return std::fmod(value, divisor); }

} // namespace

MeshRef DynamicMeshList::Find(EStructureMesh type) const {
    for (const DynamicMeshRecord& record : Records)
        if (record.Type == type) return record.Mesh;
    return nullptr;
}

std::shared_ptr<Mesh> MeshExtensions::BakeUvToAtlas(const Mesh& mesh, std::span<const Platform::Vector2> offsets,
                                                    float multiplier) {
    const std::size_t count = mesh.SubMeshCount();
    if (offsets.size() < count) {
        D::Error("[MeshExtensions]", "The mesh \"" + mesh.name + "\" has", count, "sub-meshes but only", offsets.size(),
                 "atlas offsets: it is not baked");
        return nullptr;
    }
    std::vector<Mesh> parts;
    parts.reserve(count);
    std::vector<CombineInstance> entries;
    entries.reserve(count);
    for (std::size_t s = 0; s < count; ++s) {
        parts.push_back(mesh.CopySubMesh(s));
        BakeUv(parts.back(), offsets[s], multiplier);
    }
    // Entries point into parts, so they are made only once parts has stopped growing; a
    // reallocation would leave them dangling.
    for (const Mesh& part : parts) entries.push_back({&part, Platform::Matrix4x4::Identity()});
    return Combine(entries, "Combined");
}

std::shared_ptr<Mesh> MeshExtensions::BakeUvToAtlas(const Mesh& mesh, float offsetU, float offsetV, float multiplier,
                                                    bool flipHorizontally) {
    // Works on a copy, so the shared source mesh stays as authored.
    auto baked = std::make_shared<Mesh>(mesh.CopySubMesh(0));
    baked->uv.resize(baked->vertices.size());
    if (flipHorizontally && !baked->uv.empty()) {
        float least = std::numeric_limits<float>::infinity();
        for (Platform::Vector2& uv : baked->uv) {
            // Mirroring alone can leave a gap at 0, so the least u is taken off afterwards: 0.25
            // and 0.75 become 0.75 and 0.25, then 0.5 and 0. This comes before the atlas offset,
            // which would otherwise be mirrored too.
            uv.x = 1.0f - uv.x;
            least = std::min(least, uv.x);
        }
        for (Platform::Vector2& uv : baked->uv) uv.x -= least;
    }
    BakeUv(*baked, {offsetU, offsetV}, multiplier);
    baked->RecalculateBounds();
    baked->RecalculateNormals();
    baked->RecalculateTangents();
    return baked;
}

std::shared_ptr<Mesh> MeshExtensions::Combine(std::span<const CombineInstance> entries, std::string name) {
    // An empty list gives null as well, so a column with neither faces nor top has no mesh.
    if (entries.empty() || entries.front().mesh == nullptr) return nullptr;
    return Platform::Engine::CombineMeshes(entries, std::move(name));
}

WallCenterMeshesInstance WallCenterMeshesInstance::From(const WallCenterMeshes& meshes) {
    WallCenterMeshesInstance instance{meshes.Top, meshes.CloseSide, meshes.HalfSide, nullptr};
    // Offset 0 and multiplier 1 leave the scale alone, so this bake only mirrors; AddWall does the
    // atlas step later. Without a half side the mirrored mesh stays null and AddWall adds no
    // faces.
    if (meshes.HalfSide)
        instance.HalfSideFlipped = MeshExtensions::BakeUvToAtlas(*meshes.HalfSide, 0.0f, 0.0f, 1.0f, true);
    return instance;
}

MeshFactory::MeshFactory(const MeshFactoryNeeds& needs)
    : Keeps(needs), _large(WallCenterMeshesInstance::From(needs._database.Center)),
      _small(WallCenterMeshesInstance::From(needs._database.SmallCenter)) {}

// The first remainder keeps the sign, so 3 is added and the remainder taken again: -0.5 gives 2.5,
// and 4 gives 1, then 4, then 1.
float WrapUv(float value) { return Remainder(Remainder(value, 3.0f) + 3.0f, 3.0f); }

// At 90 degrees +Z turns to +X and +X to -Z; heights are unchanged.
Platform::Matrix4x4 YawMatrix(float degrees) {
    const float radians = degrees * Platform::Mathf::Deg2Rad;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    Platform::Matrix4x4 matrix = Platform::Matrix4x4::Identity();
    matrix(0, 0) = c;
    matrix(0, 2) = s;
    matrix(2, 0) = -s;
    matrix(2, 2) = c;
    return matrix;
}

// Bounds must hold the node's bounds before this call, since its centre decides the slot. A piece
// without a position counts as standing at the origin.
void CrossMask::Add(BuildingEntity& piece) {
    ++FilledCount;
    const Platform::Vector3 at = piece.hasPosition() ? piece.position().Vector : Platform::Vector3{};
    ECrossSlot slot;
    // Within 0.1 in x the piece lies on the node's Z line, otherwise on its X line. With the node
    // at x 3, z 3, a piece at x 3, z 4 takes PositiveZ: index 1, mask bit 2.
    if (std::abs(Bounds.center.x - at.x) < 0.1f)
        slot = Bounds.center.z - at.z > 0.0f ? ECrossSlot::NegativeZ : ECrossSlot::PositiveZ;
    else
        slot = Bounds.center.x - at.x > 0.0f ? ECrossSlot::NegativeX : ECrossSlot::PositiveX;
    const auto index = static_cast<std::size_t>(slot);
    Array[index] = &piece;
    _mask |= 1 << index;
}

// Bounds is kept, so a node that has moved needs it set anew.
void CrossMask::Clear() {
    Array.fill(nullptr);
    FilledCount = 0;
    _mask = 0;
}

std::pair<EStructureMesh, float> CrossMask::GetCenter(std::int32_t mask) {
    using enum EStructureMesh;
    // Indexed by the arm mask: 1 is NegativeX, 2 PositiveZ, 4 PositiveX, 8 NegativeZ. Arms on both
    // X sides give 5, a straight wall at 270; both Z sides give 10, a straight wall at 0. The
    // order must follow ECrossSlot.
    static constexpr std::array<std::pair<EStructureMesh, float>, 16> Table{{
        {None, 0.0f},
        {WallEnd, 0.0f},
        {WallEnd, 90.0f},
        {WallCornerInner, 0.0f},
        {WallEnd, 180.0f},
        {WallStraight, 270.0f},
        {WallCornerInner, 90.0f},
        {WallCrossT, 90.0f},
        {WallEnd, 270.0f},
        {WallCornerInner, 270.0f},
        {WallStraight, 0.0f},
        {WallCrossT, 0.0f},
        {WallCornerInner, 180.0f},
        {WallCrossT, 270.0f},
        {WallCrossT, 180.0f},
        {WallCrossX, 0.0f},
    }};
    if (mask < 0 || mask >= static_cast<std::int32_t>(Table.size())) return {None, 0.0f};
    return Table[static_cast<std::size_t>(mask)];
}

DynamicWallCenterBuilder::DynamicWallCenterBuilder() {
    // Room for the two faces of four walls, not a limit: the entries point at the meshes
    // themselves, so a growing list does not break them.
    _pieces.reserve(MaxPieces);
    _combine.reserve(MaxPieces);
}

void DynamicWallCenterBuilder::Begin(const Platform::Vector2& position) {
    if (_open) throw Platform::Exception("Apply first");
    _position = position;
    _open = true;
}

void DynamicWallCenterBuilder::AddWall(const WallTile& tile, float angle, const WallCenterMeshesInstance& meshes) {
    if (!_open) throw Platform::Exception("Begin first");
    // Brings the angle to whole degrees in 0..359, negative ones too: -90 becomes 270, which is
    // quarter 3.
    const std::int32_t turned = (static_cast<std::int32_t>(angle) % 360 + 360) % 360;
    const std::size_t quarter = static_cast<std::size_t>(turned / 90) % 4;
    const bool even = quarter % 2 == 0;
    // The face's run follows the node's y in quarters 0 and 2 and its x in quarters 1 and 3. The
    // direction tables then send quarters 0 and 1 to the first branch below, 2 and 3 to the
    // second.
    const float t = even ? _position.y : _position.x;
    const float e = even ? UvDirectionVertical[quarter] : UvDirection[quarter];
    float first;
    float second;
    if (e < 1.0f) {
        // Two starting points 0.1 apart on a three-unit repeat: t = 4 gives 0.9 / 3 = 0.3 and 1 /
        // 3 = 0.333.
        first = WrapUv(t - 0.1f) / 3.0f;
        second = WrapUv(t) / 3.0f;
    } else {
        // The same run read backwards: t = 4 gives 0.633 and 0.667. The outer remainder turns a
        // full 1 into 0, as at t = 3, so the face stays in its tile column.
        first = Remainder(1.0f - WrapUv(t + 0.1f) / 3.0f, 1.0f);
        second = Remainder(1.0f - WrapUv(t) / 3.0f, 1.0f);
    }
    // Set before the early return, so the tile of the last wall added picks the top strip even
    // when no faces are made.
    _top = tile.Top;
    if (!meshes.HalfSideFlipped) return;
    const auto degrees = static_cast<float>(turned);
    const Platform::Matrix4x4 turn = YawMatrix(degrees);
    const std::array<std::pair<float, Platform::Vector3>, 2> halves{{
        {first, {0.1f, 0.0f, -0.05f}},
        {second, {0.1f, 0.0f, 0.05f}},
    }};
    for (const auto& [u, point] : halves) {
        _pieces.push_back(MeshExtensions::BakeUvToAtlas(*meshes.HalfSideFlipped, u + static_cast<float>(tile.Value.x),
                                                        static_cast<float>(tile.Value.y), Multiplier, false));
        Platform::Matrix4x4 placed = turn;
        const Platform::Vector3 moved = turn.MultiplyPoint3x4(point);
        placed(0, 3) = moved.x;
        placed(1, 3) = moved.y;
        placed(2, 3) = moved.z;
        // The entry holds a bare pointer; _pieces keeps the mesh alive until Apply has joined it.
        _combine.push_back({_pieces.back().get(), placed});
    }
}

std::shared_ptr<Platform::Engine::Mesh> DynamicWallCenterBuilder::Apply(const WallCenterMeshesInstance& meshes) {
    if (!_open) throw Platform::Exception("Begin first");
    if (meshes.Top) {
        // The strip number becomes a fraction of a tile column, in row 4: strip 3 starts at 3 /
        // 14.22 = 0.211 before the multiplier.
        _pieces.push_back(
            MeshExtensions::BakeUvToAtlas(*meshes.Top, static_cast<float>(_top) / TopCount, 4.0f, Multiplier, false));
        _combine.push_back({_pieces.back().get(), Platform::Matrix4x4::Identity()});
    }
    _lastCount = _combine.size();
    std::shared_ptr<Platform::Engine::Mesh> result = MeshExtensions::Combine(_combine, "Combined");
    // Cleared only after the join, which reads the meshes through these lists. Begin does not
    // clear them, so the next build relies on this.
    _combine.clear();
    _pieces.clear();
    _open = false;
    return result;
}

} // namespace Ecs::Building
