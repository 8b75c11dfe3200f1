/*
 * Fills a piece's entity from the authored values of its template, and looks templates up by id or
 * by index. Build writes the root's components first and the additional settings' afterwards, so a
 * setting may read or replace what the root wrote. Both lookups return a pointer into the
 * database's own vector, valid only until that vector changes, and null when nothing matches.
 */
#include "world/building/views/BuildingPrefabBehaviour.h"

#include "ecs/Building/BuildingEntity.h"
#include "platform/engine/WorldPose.h"
#include "services/logging/D.h"
#include "world/building/placement/BuildingExtensions.h"

namespace Ecs::Building {

void BuildingPrefabBehaviour::Build(BuildingEntity& entity) {
    Platform::Engine::SceneObject& view = Owner();
    entity.ReplaceBehaviour(view.GetBehaviourRef(*this));
    entity.ReplaceBounds(_body.Bounds);
    entity.ReplaceGroundMask(_body.Mask);
    entity.ReplaceMountType(_mountType);
    entity.ReplaceRenderers(_meshes);
    entity.ReplaceGridSize(_horizontalGrid, _verticalGrid);
    entity.ReplaceSurfaceOffset(_surfaceOffset);
    entity.ReplaceBoundsMask(_mask);
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(view);
    entity.ReplacePosition(pose.position);
    // Only the turn about the vertical axis reaches the entity; a tilt of the view is dropped.
    entity.ReplaceRotation(BuildingExtensions::VerticalAngle(pose.rotation));
    entity.isRaycastOffset(_raycastOffset);
    entity.ReplaceBuildingAtlas(_atlas);
    if (_visualRoot.IsAlive())
        entity.ReplaceVisualRootTransform(_visualRoot);
    else
        static_cast<void>(entity.TryRemoveVisualRootTransform()); // a piece may have had none
    for (const Platform::Engine::Ref<AEcsBuildingBehaviour>& settings : _additionalSettings) {
        if (AEcsBuildingBehaviour* behaviour = settings.Get()) behaviour->Build(entity);
    }
}

const BuildingPrefab* BuildingPrefabsDatabase::Find(const BuildingId& id) const {
    for (const BuildingPrefab& prefab : Prefabs)
        if (prefab.Id == id) return &prefab;
    D::Error("[BuildingPrefabsDatabase]", "Prefab with id " + id.Value() + " not found");
    return nullptr;
}

std::vector<std::string> PrefabDatabaseBehaviour::GetNames() const {
    std::vector<std::string> names;
    names.reserve(_prefabs.size());
    for (const Entry& entry : _prefabs) names.push_back(entry.Name);
    return names;
}

const Platform::Di::ObjectTemplate* PrefabDatabaseBehaviour::GetPrefab(std::size_t index) const {
    // With three entries, index 2 is the last that finds a template and 3 already gives null.
    return index < _prefabs.size() ? &_prefabs[index].Prefab : nullptr;
}

} // namespace Ecs::Building
