#pragma once

// Engine objects that Building components reference. Scene objects and behaviours are handles that
// read as gone once the engine destroyed them; materials and the two octrees are shared.

#include "core/ids/InstanceId.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityOwner.h"
#include "platform/engine/SceneObject.h"
#include "platform/spatial/LooseOctree.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BuildingEntity;

namespace Platform::Render {
class Renderer;
class Material;
} // namespace Platform::Render
namespace Platform::Nav {
class NavCutBehaviour;
}

namespace Ecs::Building {

// Completed by the door and wall-mesh features.
class DoorColliderBehaviour;
class MeshRendererBehaviour;

using RendererRef = Platform::Engine::Ref<Platform::Render::Renderer>;
using MaterialRef = std::shared_ptr<Platform::Render::Material>;
using NavmeshCutRef = Platform::Engine::Ref<Platform::Nav::NavCutBehaviour>;
using TransformRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;
using DoorColliderBehaviourRef = Platform::Engine::Ref<DoorColliderBehaviour>;

// A merged mesh object in the meshes octree: known by its object's instance id, which stays the
// same after the object is gone, and reached through a handle that then reads as gone.
struct MeshRendererItem {
    std::int32_t InstanceId = 0;
    Platform::Engine::Ref<MeshRendererBehaviour> Behaviour;

    friend bool operator==(const MeshRendererItem& a, const MeshRendererItem& b) {
        return a.InstanceId == b.InstanceId;
    }
};

struct MeshRendererItemHash {
    std::size_t operator()(const MeshRendererItem& item) const { return std::hash<std::int32_t>()(item.InstanceId); }
};

// The placement octree holds the pieces, which it retains while they are in it, so a piece destroyed
// while placed is still readable until it is taken out. It also keeps the working lists that the
// placement queries share: one set per scene, emptied after each use (main thread, not reentrant).
class BuildingOctree final : public Platform::Spatial::LooseOctree<BuildingEntity*>, public Platform::Ecs::EntityOwner {
public:
    static constexpr const char* OwnerName = "BuildingOctree";

    BuildingOctree(float initialWorldSize, const Platform::Vector3& initialWorldPosition, float minNodeSize,
                   float looseness)
        : LooseOctree(initialWorldSize, initialWorldPosition, minNodeSize, looseness), EntityOwner(OwnerName) {
        Buffer.reserve(4);
        Temporary.reserve(4);
        WallSupport.reserve(4);
        Processed.reserve(4);
    }
    BuildingOctree(const BuildingOctree&) = delete;
    BuildingOctree& operator=(const BuildingOctree&) = delete;
    ~BuildingOctree() { ReleaseAll(); }

    // The octree's own hold on a piece it holds; the piece is given as its entity.
    void Retain(Platform::Ecs::Entity& entity) {
        entity.Retain(this);
        _retained.push_back(&entity);
    }
    // False when the octree did not retain it.
    bool Release(Platform::Ecs::Entity& entity) {
        for (std::size_t i = 0; i < _retained.size(); ++i) {
            if (_retained[i] != &entity) continue;
            _retained[i] = _retained.back();
            _retained.pop_back();
            entity.Release(this);
            return true;
        }
        return false;
    }
    // Lets go of every piece: the scene's building world ends (its mode entity is destroyed).
    void ReleaseAll() {
        std::vector<Platform::Ecs::Entity*> held;
        held.swap(_retained);
        for (Platform::Ecs::Entity* entity : held) entity->Release(this);
    }
    std::size_t RetainedCount() const { return _retained.size(); }

    std::vector<BuildingEntity*> Buffer;
    std::vector<BuildingEntity*> Temporary;
    std::vector<BuildingEntity*> WallSupport;
    std::vector<BuildingEntity*> Processed;
    std::vector<float> Distances;
    std::vector<BuildingEntity*> Stack;
    // A children list being rewritten before it replaces a piece's own.
    std::vector<InstanceId> Ids;

private:
    std::vector<Platform::Ecs::Entity*> _retained;
};
using BuildingOctreeRef = std::shared_ptr<BuildingOctree>;
using BuildingMeshesOctree = Platform::Spatial::LooseOctree<MeshRendererItem, MeshRendererItemHash>;
using BuildingMeshesOctreeRef = std::shared_ptr<BuildingMeshesOctree>;

} // namespace Ecs::Building
