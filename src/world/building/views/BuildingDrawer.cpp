/*
 * Keeps the merged wall meshes in step with the placed pieces. A changed or removed wall piece
 * leads to Draw, which finds or makes the two nodes at its ends; DrawNode then gathers the wall
 * pieces around each node in the mask and rebuilds its full and cropped mesh from arms plus a
 * centre. The working lists and the mask are members reused from call to call, so Draw must not be
 * entered again while it runs. The meshes octree has to exist before the first draw.
 */
#include "world/building/views/BuildingDrawer.h"

#include "core/scene/SceneObjectExtensions.h"
#include "ecs/Building/BuildingMatcher.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/WorldPose.h"
#include "services/logging/D.h"
#include "world/building/keys/EGroundMask.h"
#include "world/building/placement/OctreeExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Ecs::Building {

namespace {

using Platform::Engine::CombineInstance;
using Platform::Engine::Mesh;

// Both a missing component and a null reference inside it count as no octree.
BuildingMeshesOctree& MeshesOctreeOf(BuildingContext& context) {
    if (!context.hasMeshesOctree() || !context.meshesOctree().Reference)
        throw Platform::Exception("[BuildingDrawer] The building world has no meshes octree yet",
                                  "InitializeBuildingSystem makes it when the scene's systems start.");
    return *context.meshesOctree().Reference;
}

// No piece, or a piece without a texture index, gets the default tile, so callers need no check of
// their own.
WallTile TileOf(BuildingEntity* piece) {
    if (piece == nullptr || !piece->hasTextureIndex()) return {};
    return {piece->textureIndex().Value, piece->textureIndex().Top};
}

float HorizontalDistanceSquared(const Platform::Vector3& a, const Platform::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

} // namespace

// Both versions are kept, so that cropping later only swaps meshes. The current cropping decides
// which one appears now.
void MeshRendererBehaviour::SetMesh(std::shared_ptr<const Mesh> large, std::shared_ptr<const Mesh> small) {
    _large = std::move(large);
    _small = std::move(small);
    Show();
}

void MeshRendererBehaviour::Toggle(bool cropped) {
    _isCropped = cropped;
    Show();
    // Only the chosen pillar is switched, since ShowPilar has turned the others off. A negative
    // index means none, and one past the list is ignored.
    if (_pilar >= 0 && static_cast<std::size_t>(_pilar) < _pillars.size())
        if (Platform::Engine::SceneObject* pillar = _pillars[static_cast<std::size_t>(_pilar)].Get())
            pillar->SetActive(!cropped);
}

void MeshRendererBehaviour::ShowPilar(std::int32_t index) {
    if (index == _pilar) return;
    for (const auto& pillar : _pillars)
        if (Platform::Engine::SceneObject* object = pillar.Get()) object->SetActive(false);
    // The index is stored even when the wall is cropped and nothing is shown, so that
    // Toggle(false) can bring the pillar back.
    _pilar = index;
    if (index < 0 || static_cast<std::size_t>(index) >= _pillars.size() || _isCropped) return;
    if (Platform::Engine::SceneObject* pillar = _pillars[static_cast<std::size_t>(index)].Get())
        pillar->SetActive(true);
}

const Mesh* MeshRendererBehaviour::Shown() const {
    const Platform::Engine::MeshFilter* filter = _filter.Get();
    // Without an assigned filter the one on the same object is used.
    if (filter == nullptr) filter = Owner().GetBehaviour<Platform::Engine::MeshFilter>();
    return filter != nullptr ? filter->mesh.get() : nullptr;
}

void MeshRendererBehaviour::Show() {
    Platform::Engine::MeshFilter* filter = _filter.Get();
    if (filter == nullptr) filter = Owner().GetBehaviour<Platform::Engine::MeshFilter>();
    if (filter != nullptr) filter->mesh = _isCropped ? _small : _large;
}

Platform::Engine::SceneObject& MeshRendererBehaviourFactory::Container() {
    // The container is made on first use, and again whenever the kept reference no longer yields
    // an object.
    if (Platform::Engine::SceneObject* container = _container.Get()) return *container;
    Platform::Engine::SceneObject& container = _host.CreateObject(ContainerName);
    if (!_scenes.MoveToMainScene(container))
        D::Warning("[MeshRendererBehaviourFactory]", "No main scene is loaded: the", ContainerName,
                   "stays in the active scene");
    _container = container.GetRef();
    return container;
}

MeshRendererBehaviour& MeshRendererBehaviourFactory::Create(const Platform::Bounds& nodeBounds) {
    Platform::Engine::SceneObject& node = Container().CreateChild("MeshRenderer");
    auto& filter = node.AddBehaviour<Platform::Engine::MeshFilter>();
    auto& renderer = node.AddBehaviour<MeshRendererBehaviour>();
    renderer._filter = node.GetBehaviourRefTo(filter);
    // A missing shape still gets a child, so that pillar indices stay equal to those of the
    // prototype's list.
    for (const auto& pillar : _meshRendererBehaviour._pillars) {
        const Platform::Engine::SceneObject* shape = pillar.Get();
        Platform::Engine::SceneObject& copy = node.CreateChild(shape != nullptr ? shape->Name() : "Pillar");
        copy.SetActive(false);
        renderer._pillars.push_back(copy.GetRef());
    }
    node.SetActive(true);
    // The object stands at height 0, while NodeBounds keeps the height it was given for the octree
    // queries.
    Platform::Engine::SetWorldPosition(node, {nodeBounds.center.x, 0.0f, nodeBounds.center.z});
    renderer.NodeBounds = nodeBounds;
    // Registering the node lets the next Draw that touches these bounds reuse it instead of making
    // a second one in the same place.
    MeshesOctreeOf(_building).Add({node.InstanceId(), node.GetBehaviourRef<MeshRendererBehaviour>()}, nodeBounds);
    return renderer;
}

BuildingDrawer::BuildingDrawer(const BuildingDrawerNeeds& needs) : Keeps(needs) {
    _hits.reserve(10);
    _nodes.reserve(2);
    _pieces.reserve(10);
    _keep.reserve(16);
    _large.reserve(5);
    _small.reserve(5);
}

std::array<Platform::Bounds, 2> BuildingDrawer::NodeBounds(const Platform::Bounds& pieceBounds) {
    // The nodes lie one unit either way along the longer side. A piece centred at x 5, z 8 and
    // longer in x gets nodes at x 4 and x 6, both at z 8; equal sides count as running along z.
    // The piece's own height is not used.
    const Platform::Vector3 step = pieceBounds.extents.x > pieceBounds.extents.z ? Platform::Vector3{1.0f, 0.0f, 0.0f}
                                                                                 : Platform::Vector3{0.0f, 0.0f, 1.0f};
    const Platform::Vector3 centre = pieceBounds.center;
    const auto node = [](const Platform::Vector3& at) {
        return Platform::Bounds{{at.x, NodeHeight, at.z}, Size * 0.5f};
    };
    return {node(centre - step), node(centre + step)};
}

float BuildingDrawer::FaceU(float t, float orientation, float axis) {
    // The mirrored face runs backwards: where WrapUv gives 0.75, the straight branch returns 0.25
    // and this one 0.75. With WrapUv at 0 the mirrored value would be 1, which fmod folds back to
    // 0.
    if (axis < 1.0f) {
        const float s = orientation < 1.0f ? 0.9f : 0.0f;
        return std::fmod(1.0f - WrapUv(t + s) / 3.0f, 1.0f);
    }
    const float s = orientation < 1.0f ? 0.0f : -0.9f;
    return WrapUv(t + s) / 3.0f;
}

void BuildingDrawer::Draw(const Platform::Bounds& pieceBounds) {
    BuildingMeshesOctree& octree = MeshesOctreeOf(_building);
    _hits.clear();
    octree.GetColliding(pieceBounds, _hits);
    _nodes.clear();
    for (const MeshRendererItem& hit : _hits)
        if (MeshRendererBehaviour* node = hit.Behaviour.Get()) _nodes.push_back(node);
    _hits.clear();
    if (_nodes.size() > 2) {
        // The count is taken before the list is emptied; emptying it keeps stale node pointers
        // from outliving the exception.
        const std::size_t count = _nodes.size();
        _nodes.clear();
        throw Platform::Exception("O_o more than 2, actually [" + std::to_string(count) + "]!");
    }
    if (_nodes.size() < 2) {
        const std::array<Platform::Bounds, 2> ends = NodeBounds(pieceBounds);
        if (_nodes.empty()) {
            _nodes.push_back(&_renderers.Create(ends[0]));
            _nodes.push_back(&_renderers.Create(ends[1]));
        } else if (HorizontalDistanceSquared(_nodes.front()->NodeBounds.center, ends[0].center) < 0.1f) {
            // The node found stands at the first end, so only the second is missing. The limit of
            // 0.1 is a squared distance, about 0.32 units on the ground.
            _nodes.push_back(&_renderers.Create(ends[1]));
        } else {
            _nodes.push_back(&_renderers.Create(ends[0]));
        }
    }
    // Both ends are redrawn, because the piece is an arm of each and changes the shape of both
    // centres.
    for (MeshRendererBehaviour* node : _nodes) DrawNode(*node);
    _nodes.clear();
}

void BuildingDrawer::DrawNode(MeshRendererBehaviour& renderer) {
    // Arms of the previous node must go before this node's pieces are added.
    _mask.Clear();
    _mask.Bounds = renderer.NodeBounds;
    BuildingOctree& octree = OctreeExtensions::OctreeOf(_building);
    _pieces.clear();
    octree.GetColliding(_mask.Bounds, _pieces);
    // Other pieces near the node, such as those without a ground mask, are not arms of the wall.
    for (BuildingEntity* piece : _pieces)
        if (piece->hasGroundMask() && piece->groundMask().Value == EGroundMask::Wall) _mask.Add(*piece);
    _pieces.clear();

    _large.clear();
    _small.clear();
    std::int32_t pilar = -1;
    try {
        GenerateWalls(_large, _small, pilar);
        GenerateCenter(_large, _meshes.LargeMeshes(), _keep);
        GenerateCenter(_small, _meshes.SmallMeshes(), _keep);
        // Combine has to run while _keep still holds the baked meshes, because the entries carry
        // only raw pointers to them.
        renderer.SetMesh(MeshExtensions::Combine(_large, "Combined"), MeshExtensions::Combine(_small, "Combined"));
        renderer.ShowPilar(pilar);
    } catch (...) {
        // A failed build must leave nothing behind: the next node would otherwise merge these
        // entries into its own mesh, and the mask would go on pointing at these pieces.
        _large.clear();
        _small.clear();
        _keep.clear();
        _mask.Clear();
        throw;
    }
    _large.clear();
    _small.clear();
    _keep.clear();
    _mask.Clear();
}

void BuildingDrawer::GenerateWalls(std::vector<CombineInstance>& large, std::vector<CombineInstance>& small,
                                   std::int32_t& pilar) {
    const Platform::Vector3 node = _mask.Bounds.center;
    // Starting from the lowest value lets the first arm's pillar win whatever it is.
    std::int32_t most = std::numeric_limits<std::int32_t>::min();
    std::int32_t firstPilar = 0;
    bool anyArm = false;
    bool allSame = true;
    for (std::size_t slot = 0; slot < _mask.Array.size(); ++slot) {
        BuildingEntity* arm = _mask.Array[slot];
        if (arm == nullptr) continue;
        static constexpr std::array<std::array<float, 2>, 4> Sample{
            {{-0.1f, 0.0f}, {0.0f, 0.1f}, {0.1f, 0.0f}, {0.0f, -0.1f}}};
        // Even slots read x and odd slots z, a tenth of a unit off the centre toward their side. A
        // node at x 4, z 8 gives 3.9 for slot 0 and 8.1 for slot 1.
        const float t = slot % 2 == 0 ? node.x + Sample[slot][0] : node.z + Sample[slot][1];
        const float orientation = UvDirection[slot][0];
        const float axis = UvDirection[slot][1];
        const WallTile tile = TileOf(arm);
        const float column = static_cast<float>(tile.Value.x);
        const float row = static_cast<float>(tile.Value.y);
        // The first offset is picked by the tile's Top, the other two by its column and row. They
        // differ only in the axis passed to FaceU, so a face may be mirrored. A FaceU of 0.25 in
        // column 2 gives 2.25.
        const std::array<Platform::Vector2, 3> offsets{{
            {static_cast<float>(tile.Top) / TopCount, 4.0f},
            {FaceU(t, orientation, orientation) + column, row},
            {FaceU(t, orientation, axis) + column, row},
        }};
        // An arm without a texture index votes with pillar 0. The vote counts even if the arm's
        // mesh turns out to be missing.
        const std::int32_t armPilar = arm->hasTextureIndex() ? arm->textureIndex().Pilar : 0;
        if (!anyArm) firstPilar = armPilar;
        allSame = allSame && armPilar == firstPilar;
        most = std::max(most, armPilar);
        anyArm = true;

        const EStructureMesh kind =
            arm->hasDynamicMeshSettings() ? arm->dynamicMeshSettings().Structure : EStructureMesh::None;
        const Platform::Matrix4x4 placed = YawMatrix(SlotAngle[slot]);
        // The full and the cropped mesh get the same offsets and turn, so they match when swapped.
        const std::array<std::pair<MeshRef, std::vector<CombineInstance>*>, 2> sets{{
            {_meshes.Get(kind), &large},
            {_meshes.GetSmall(kind), &small},
        }};
        for (const auto& [mesh, entries] : sets) {
            // Only this set loses the arm; the other set and the remaining arms are still built.
            if (!mesh) {
                D::Error("[BuildingDrawer]", "No mesh of kind", ToString(kind), "for the wall piece",
                         arm->hasName() ? arm->name().Value : arm->ToString(), ": its arm is left out");
                continue;
            }
            std::shared_ptr<Mesh> baked = MeshExtensions::BakeUvToAtlas(*mesh, offsets, Multiplier);
            if (!baked) continue;
            // The list takes a share in the mesh, which would otherwise die at the end of this
            // pass and leave the entry's pointer dangling.
            _keep.push_back(baked);
            entries->push_back({baked.get(), placed});
        }
    }
    // A pillar appears only where arms disagree. Arms with 2 and 2 give -1, arms with 1 and 3 give
    // 3, and a node with one arm or none gives -1.
    pilar = anyArm && !allSame ? most : -1;
}

void BuildingDrawer::GenerateCenter(std::vector<CombineInstance>& entries, const WallCenterMeshesInstance& meshes,
                                    std::vector<std::shared_ptr<Mesh>>& keep) {
    // The mask of occupied slots decides both the shape of the centre and its turn; for None the
    // arms stand alone.
    const auto [kind, angle] = CrossMask::GetCenter(_mask.Mask());
    if (kind == EStructureMesh::None) return;
    // The slots are listed relative to the turn: the one at the angle, the next, the previous, the
    // opposite. An angle of 270 gives q 3 and the order 3, 0, 2, 1. The angle must not be
    // negative, as it is cast to an unsigned type.
    const auto q = static_cast<std::size_t>(angle / 90.0f) % 4;
    const std::array<std::size_t, 4> directions{q, (q + 1) % 4, (q + 3) % 4, (q + 2) % 4};
    const auto tile = [&](std::size_t k) { return TileOf(_mask.Array[directions[k]]); };
    // Begin sets the centre's place, the AddWall calls collect its sides, and Apply turns them
    // into one mesh, so this order has to stay.
    _center.Begin({_mask.Bounds.center.x, _mask.Bounds.center.z});
    switch (kind) {
    // Both sides of a straight wall take the tile of the same arm and differ by half a turn.
    case EStructureMesh::WallStraight:
        _center.AddWall(tile(1), angle, meshes);
        _center.AddWall(tile(1), angle + 180.0f, meshes);
        break;
    case EStructureMesh::WallCornerOuter:
        _center.AddWall(tile(0), angle, meshes);
        _center.AddWall(tile(1), angle + 90.0f, meshes);
        break;
    // The sides use the same two angles as the outer corner but with the arms' tiles exchanged.
    case EStructureMesh::WallCornerInner:
        _center.AddWall(tile(1), angle, meshes);
        _center.AddWall(tile(0), angle + 90.0f, meshes);
        break;
    case EStructureMesh::WallCrossT:
        _center.AddWall(tile(1), angle, meshes);
        break;
    // The single arm's tile covers the end face and the two faces beside it.
    case EStructureMesh::WallEnd:
        _center.AddWall(tile(0), angle, meshes);
        _center.AddWall(tile(0), angle + 90.0f, meshes);
        _center.AddWall(tile(0), angle - 90.0f, meshes);
        break;
    default:
        break;
    }
    std::shared_ptr<Mesh> centre = _center.Apply(meshes);
    if (!centre) return;
    keep.push_back(centre);
    // Identity, because the turn already went into AddWall, whereas an arm carries its turn in its
    // matrix.
    entries.push_back({centre.get(), Platform::Matrix4x4::Identity()});
}

bool IsWallLike(BuildingEntity& piece) {
    // The position is required because the redraw needs the piece's bounds. Every structure kind
    // but Platform passes, None included.
    return piece.hasPosition() && piece.hasDynamicMeshSettings() &&
           piece.dynamicMeshSettings().Structure != EStructureMesh::Platform;
}

MeshBuilderSystem::MeshBuilderSystem(const MeshBuilderSystemNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::BuildingState())), Keeps(needs) {}

// The state is asked for again, since it may have been taken off between the change and this
// reaction.
bool MeshBuilderSystem::Filter(BuildingEntity* entity) { return entity->hasBuildingState() && IsWallLike(*entity); }

void MeshBuilderSystem::React(std::vector<BuildingEntity*>& entities) {
    // Each piece redraws its two nodes completely, so neighbours that share a node rebuild it once
    // each.
    for (BuildingEntity* piece : entities) _drawer.Draw(OctreeExtensions::GetBounds(*piece));
}

bool DestroyMeshCommand::Accepts(BuildingEntity& piece) { return IsWallLike(piece) && piece.isRemoveBuilding(); }

// The redraw takes its arms from the building octree and does not look at the removal mark, so the
// piece must already be out of that octree for its arm to disappear. Its components must still be
// there to give the bounds.
void DestroyMeshCommand::Remove(BuildingEntity& piece) { _drawer.Draw(OctreeExtensions::GetBounds(piece)); }

} // namespace Ecs::Building
