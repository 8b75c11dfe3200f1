/*
 * Makes catalogue pieces in layers: CreateAtSite picks a place and hands it to CreateBulked, which
 * puts the piece under the cursor in Create mode and relies on Create for the entity and its
 * traits. Ids are checked before anything is changed, so a refused one leaves the mode, the name
 * counter and the stored places alone. Two things last between calls: the parent object of the
 * views and _index, the number behind unique names. The remembered and default places live in the
 * BuildingContext.
 */
#include "world/building/placement/BuildingFactory.h"

#include "core/scene/SceneObjectExtensions.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneHost.h"
#include "platform/physics/LayerTable.h"
#include "services/logging/D.h"
#include "world/building/keys/BuildingPositionElement.h"
#include "world/building/keys/EBuildingMode.h"
#include "world/building/keys/EBuildingType.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/placement/IBuildingResourcesChecker.h"
#include "world/building/placement/OctreeExtensions.h"
#include "world/building/views/BuildingPrefabBehaviour.h"
#include "world/building/views/DynamicMeshBuildingFactory.h"
#include "world/map/camera/BuildingCameraModel.h"

#include <array>
#include <limits>
#include <vector>

namespace Ecs::Building {

Platform::Engine::SceneObject& BuildingFactory::EnsureParent() {
    if (Platform::Engine::SceneObject* parent = _parent.Get()) return *parent;
    // Made once per factory; a parent the scene took away meanwhile is made anew.
    Platform::Engine::SceneObject& parent = _host.CreateObject(ParentName);
    // A failed move is only logged; the parent is still stored and used, so the warning comes once
    // per parent and not once per piece.
    if (!_scenes.MoveToMainScene(parent))
        D::Warning("[BuildingFactory]", "No main scene is loaded: the", ParentName, "stays in the active scene");
    _parent = parent.GetRef();
    _initialized = true;
    return parent;
}

const BuildingPrefab& BuildingFactory::CheckBuildable(const BuildingId& id) const {
    // The result is dropped on purpose: the call is here to refuse an id that has no entry.
    _database.Find(id);
    const BuildingPrefab* prefab = _prefabs.Find(id);
    if (prefab == nullptr || !prefab->Prefab)
        throw Platform::Exception("[BuildingFactory] No template for building '" + id.Value() + "'",
                                  "Add a record of the id to the BuildingPrefabsDatabase.");
    return *prefab;
}

BuildingEntity& BuildingFactory::Create(const BuildingId& id, const Platform::Vector3& position, float angle,
                                        const std::string& name) {
    // Both look-ups come first, so a refusal leaves the world as it was.
    const BuildingItemEntry& entry = _database.Find(id);
    const BuildingPrefab* prefab = &CheckBuildable(id);
    Platform::Engine::SceneObject& parent = EnsureParent();
    // The view is named after the id alone, so views of one id share a name; the unique name goes
    // on the entity.
    BuildingEntity& entity = BuildingExtensions::Create(_building, prefab->Prefab, parent, id.Value(), position, angle);
    entity.AddBuildingId(id);
    entity.AddRemoveType(entry.RemoveType);
    entity.AddBuildingConstruction(entry.ConstructionType);
    entity.AddBuildingType(entry.Type);
    entity.isMovable(entry.IsMovable);
    entity.isRotatable(entry.IsRotatable);
    entity.AddName(name);
    entity.isUpgradeable(!entry.Upgrade.IsNone());
    // Asked after AddBuildingId, so the new piece is itself among those counted.
    entity.isAdditionalBuilding(IsAdditional(id));
    if (_dynamicMeshes.Accepts(entity)) _dynamicMeshes.Build(entity, false);
    // Runs after any mesh is built, so the view ends at the entity's own position and angle.
    BuildingExtensions::SynchronizeTransform(entity);
    if (entry.Type == EBuildingType::Station || entry.Type == EBuildingType::Raid) {
        entity.isStructure(true);
        // Only Station and Raid pieces advance the counter here. It stops at the maximum, because
        // going past it would overflow a signed integer.
        if (_index < std::numeric_limits<std::int32_t>::max()) ++_index;
    }
    return entity;
}

BuildingEntity& BuildingFactory::Create(const BuildingId& id, const Platform::Vector3& position, float angle) {
    // The name is only formed once the id is known to be buildable, so a refusal changes no counter.
    CheckBuildable(id);
    return Create(id, position, angle, GetUniqueName(id));
}

std::string BuildingFactory::GetUniqueName(const BuildingId& id) {
    auto nameAt = [&id](std::int32_t index) { return id.Value() + "." + std::to_string(index); };
    // The first try leaves _index alone, so pieces of different ids can share a number, their
    // names differing by the id in front.
    std::string name = nameAt(_index);
    if (GetEntityWithName(_building, name) == nullptr) return name;
    // On a clash the counter jumps by the number of entities instead of stepping through taken
    // names: index 7 with 40 entities goes on at 47. The sum is formed in 64 bits and then
    // clamped, as it may exceed 32.
    const std::int64_t jumped = static_cast<std::int64_t>(_index) + _building.count();
    _index = static_cast<std::int32_t>(std::min<std::int64_t>(jumped, std::numeric_limits<std::int32_t>::max()));
    while (true) {
        name = nameAt(_index);
        // Ends the search at the maximum, so the loop can neither run forever nor overflow the
        // increment below.
        if (_index == std::numeric_limits<std::int32_t>::max())
            throw Platform::Exception("[BuildingFactory] No free name is left for building '" + id.Value() + "'");
        // Advanced before the test, so a returned name's number is already behind the counter:
        // handing out 47 leaves _index at 48.
        ++_index;
        if (GetEntityWithName(_building, name) == nullptr) return name;
    }
}

bool BuildingFactory::IsAdditional(const BuildingId& id) {
    const BuildingItemEntry& entry = _database.Find(id);
    std::int32_t ordinary = 0;
    for (BuildingEntity* piece : GetEntitiesWithBuildingId(_building, id))
        if (!piece->isAdditionalBuilding()) ++ordinary;
    // With an Amount of 2, a count of 2 gives false and a count of 3 gives true. Pieces already
    // marked additional are left out, so they do not use up the allowance.
    return ordinary > entry.Amount;
}

BuildingEntity& BuildingFactory::CreateBulked(const BuildingId& id, const Platform::Vector3& position, float angle) {
    // Checked ahead of the mode switch, since a refused id must not leave the context in Create
    // mode.
    CheckBuildable(id);
    _building.ReplaceBuildingMode(EBuildingMode::Create);
    BuildingEntity& entity = Create(id, position, angle);
    // Takes the position as it stands before TryRoundPosition may change it.
    entity.AddCursor(entity.position().Vector);
    OctreeExtensions::TryRoundPosition(_building, entity);
    entity.ReplaceBuildingSource(_resources.GetSource(id));
    if (Platform::Engine::SceneObject* view =
            entity.behaviour().Component ? &entity.behaviour().Component->Owner() : nullptr) {
        const int kept = _layers.NameToLayer(KeptLayer);
        // A named array, because the span passed below only points at it and needs it alive during
        // the call.
        const std::array<int, 1> ignored{kept};
        const int buildings = _layers.NameToLayer(BuildingsLayer);
        // The two layers differ when undefined: without BuildingsLayer nothing is changed, while
        // without KeptLayer the change goes ahead with no exception.
        if (buildings < 0)
            D::Error("[BuildingFactory]", "No layer", BuildingsLayer, "is defined: the view keeps its layers");
        else
            ::Zelk::Extensions::SceneObjectExtensions::SetLayerExcept(
                *view, buildings, kept < 0 ? std::span<const int>{} : std::span<const int>(ignored));
    }
    // Stores the place as requested by the caller, not the rounded one.
    BuildingExtensions::StorePosition(_building, id, position, angle);
    return entity;
}

BuildingEntity& BuildingFactory::CreateAtSite(const BuildingId& id) {
    // A refused id leaves the remembered and default places as they were.
    CheckBuildable(id);
    // Later sources override earlier ones: the camera centre, then the remembered place of the id,
    // then a default place. The camera is moved only for the last two.
    Platform::Vector3 position = _camera.CenterToWorld();
    float angle = 0.0f;
    if (_building.hasBuildingsPreviousPosition()) {
        if (const BuildingPositionElementRef* previous = _building.buildingsPreviousPosition().Positions.Find(id);
            previous != nullptr && *previous) {
            position = (*previous)->Position;
            angle = (*previous)->Angle;
            _camera.SetPosition(position);
        }
    }
    if (_building.hasBuildingsDefaultPosition()) {
        auto& list = _building.buildingsDefaultPosition().List;
        for (auto it = list.begin(); it != list.end(); ++it) {
            // Empty elements are skipped; only the first match is used, so a second default of the
            // same id waits for a later call.
            if (!*it || (*it)->Id != id) continue;
            position = (*it)->Position;
            angle = (*it)->Angle;
            _camera.SetPosition(position);
            // The shortened list is built as a copy, since list refers into the component about to
            // be replaced. The erase position is therefore carried over as an offset.
            std::vector<BuildingPositionElementRef> rest = list;
            rest.erase(rest.begin() + (it - list.begin()));
            // Replaced with the shortened list, so that its save runs.
            _building.ReplaceBuildingsDefaultPosition(rest);
            // Leaving at once is required: after the replacement, it and list may no longer be
            // valid.
            break;
        }
    }
    return CreateBulked(id, position, angle);
}

} // namespace Ecs::Building
