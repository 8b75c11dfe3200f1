#pragma once

// A piece's template: the behaviour on its root that fills the piece's components, the additional
// settings that add their own, and the database that finds a template by catalogue id.

#include "ecs/Building/BuildingFwd.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneObject.h"
#include "world/building/keys/BoundsMask.h"
#include "world/building/keys/BoundsMaskExpressionNode.h"
#include "world/building/keys/BuildingId.h"
#include "world/building/keys/BuildingReferences.h"
#include "world/building/keys/EBuildingAtlas.h"
#include "world/building/keys/EGridSize.h"
#include "world/building/keys/EMountType.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Ecs::Building {

// What a piece's view does for its entity when the piece is made.
class IEcsBuilding {
public:
    virtual ~IEcsBuilding() = default;
    virtual void Build(BuildingEntity& entity) = 0;
};

// A further behaviour of a template that adds its own components (a door's leaf, a platform's
// edge rule).
class AEcsBuildingBehaviour : public Platform::Engine::ABehaviour {
public:
    virtual void Build(BuildingEntity& entity) = 0;
};

// The root behaviour of a piece's template.
class BuildingPrefabBehaviour : public Platform::Engine::ABehaviour, public IEcsBuilding {
public:
    std::vector<RendererRef> _meshes;
    EMountType _mountType = EMountType::Platform;
    float _surfaceOffset = 0.0f;
    bool _raycastOffset = true;
    EGridSize _horizontalGrid = EGridSize::Normal;
    EGridSize _verticalGrid = EGridSize::Normal;
    BoundsMask _body;
    std::shared_ptr<std::vector<BoundsMaskExpressionNode>> _mask =
        std::make_shared<std::vector<BoundsMaskExpressionNode>>();
    EBuildingAtlas _atlas = EBuildingAtlas::Default;
    std::vector<Platform::Engine::Ref<AEcsBuildingBehaviour>> _additionalSettings;
    TransformRef _visualRoot; // none: nothing of the view is lifted

    EGridSize HorizontalGrid() const { return _horizontalGrid; }

    // Behaviour, Bounds, GroundMask, MountType, Renderers, GridSize, SurfaceOffset, BoundsMask,
    // Position, Rotation, RaycastOffset, BuildingAtlas and VisualRootTransform (removed without a
    // visual root), in that order, then each additional setting's own in array order. The renderer
    // list and the mask array are shared with the template.
    void Build(BuildingEntity& entity) override;
};

// A template with a mesh renderer of its own for the piece's run-time mesh.
class DynamicMeshBuildingPrefabBehaviour final : public BuildingPrefabBehaviour {
public:
    RendererRef DynamicMesh;
};

// A template of a catalogue id.
struct BuildingPrefab {
    BuildingId Id;
    Platform::Di::ObjectTemplate Prefab; // builds a copy whose root carries a BuildingPrefabBehaviour
};

// The templates of the pieces by catalogue id.
class BuildingPrefabsDatabase {
public:
    std::vector<BuildingPrefab> Prefabs;

    // The first record of the id; none logs "[BuildingPrefabsDatabase] Prefab with id {0} not found"
    // and gives null.
    const BuildingPrefab* Find(const BuildingId& id) const;
};

// An authored list of templates, by their object names.
class PrefabDatabaseBehaviour final : public Platform::Engine::ABehaviour {
public:
    struct Entry {
        std::string Name;
        Platform::Di::ObjectTemplate Prefab;
    };
    std::vector<Entry> _prefabs;

    std::vector<std::string> GetNames() const;
    // Null past the end.
    const Platform::Di::ObjectTemplate* GetPrefab(std::size_t index) const;
};

} // namespace Ecs::Building
