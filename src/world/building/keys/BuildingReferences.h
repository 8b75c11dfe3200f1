#pragma once

// Engine objects that Building components reference. Scene objects and behaviours are handles that
// read as gone once the engine destroyed them; materials and the two octrees are shared.

#include "platform/engine/SceneObject.h"
#include "platform/spatial/LooseOctree.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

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

// The placement octree holds the pieces, which it retains while they are in it.
using BuildingOctree = Platform::Spatial::LooseOctree<BuildingEntity*>;
using BuildingOctreeRef = std::shared_ptr<BuildingOctree>;
using BuildingMeshesOctree = Platform::Spatial::LooseOctree<MeshRendererItem, MeshRendererItemHash>;
using BuildingMeshesOctreeRef = std::shared_ptr<BuildingMeshesOctree>;

} // namespace Ecs::Building
