/*
 * Turns a loaded map plan into entities and reads the death point from the save.
 * CreateLocationsSystem makes one Map entity per usable marker and links the two, while
 * MapInitializer adds the camera holder, the path renderer and the camera bounds and then fires
 * the signal that starts the next round. DeathPointLoader works apart from the plan, at container
 * start. A plan that lacks a required object stops the load with an exception, while a missing
 * table row or a damaged corpse record is logged and passed over.
 */
#include "world/map/scene/MapStart.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/records/CorpseSave.h"
#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"
#include "services/logging/D.h"
#include "startup/scenes/LocationsDatabase.h"

#include <optional>
#include <string>

namespace Ecs::Maps {

namespace {

// Resolves the reference once and hands back a plain reference, so callers need no null check. The
// exception text ends with the given words, which name the absent object.
Platform::Engine::SceneObject& Required(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object,
                                        const char* what) {
    Platform::Engine::SceneObject* found = object.Get();
    if (found == nullptr) throw Platform::Exception(std::string("[MapInitializer] The map plan has no ") + what);
    return *found;
}

} // namespace

MapEntity& MapBuilder::BuildRenderer(const MapPlanBehaviour& plan) {
    MapEntity& entity = *_scene.CreateEntity();
    entity.AddBehaviour(plan.PathRenderer);
    entity.AddName(MapKeys::PathRenderer);
    return entity;
}

void MapInitializer::OnMapLoaded(MapPlanBehaviour& plan) {
    // Read before any entity is created, so a plan without a camera point throws with nothing made
    // yet.
    const Platform::Vector3 holder = Platform::Engine::PoseOf(Required(plan._cameraPoint, "camera point")).position;
    StructureEntity& camera = *_structures.CreateEntity();
    camera.AddName(CameraHolder);
    camera.AddPosition(holder);
    _builder.BuildRenderer(plan);
    // Has to precede the signal: its listeners run inside Fire and may already look for the
    // holder, the renderer and the bounds.
    CreateCameraBounds(plan);
    // The second round runs inside this call, through the project bus's declaration.
    _bus.Fire(OnMapPlanInitializedSignal{});
}

BuildingEntity& MapInitializer::CreateCameraBounds(const MapPlanBehaviour& plan) {
    // Both limits are resolved before the entity is created, so a missing one leaves no Building
    // entity without its bounds.
    const Building::CameraLimit min = GetCameraLimit(Required(plan.CameraPositionLimitMin, "minimum camera limit"));
    const Building::CameraLimit max = GetCameraLimit(Required(plan.CameraPositionLimitMax, "maximum camera limit"));
    BuildingEntity& entity = *_building.CreateEntity();
    entity.ReplaceBuildingSettings(false, Platform::Vector2Int{0, 0}, Building::CameraLimit{});
    entity.ReplaceCameraLimits(min, max);
    return entity;
}

Building::CameraLimit MapInitializer::GetCameraLimit(const Platform::Engine::SceneObject& transform) {
    const Platform::Vector3 p = Platform::Engine::PoseOf(transform).position;
    const Platform::Vector3& s = transform.LocalScale();
    // The plane is x and z, so z fills the second coordinate. Position x 10, z 4 with scale x 6, z
    // 2 gives the corners (7, 3) and (13, 5). The scale must not be negative, or the corners
    // change places.
    return {{p.x - s.x / 2.0f, p.z - s.z / 2.0f}, {p.x + s.x / 2.0f, p.z + s.z / 2.0f}};
}

void CreateLocationsSystem::OnMapLoaded(MapPlanBehaviour& plan) {
    const SharedEntity* player = _shared.playerEntity();
    for (const auto& slot : plan.Locations()) {
        Platform::Engine::ABehaviour* behaviour = slot.Get();
        if (behaviour == nullptr) continue; // a marker the engine destroyed since
        // The plan stores plain behaviours, so the marker interface is asked for at run time. A
        // behaviour of another kind is an error in the plan and throws, unlike a missing table
        // row, which costs only that marker.
        auto* marker = dynamic_cast<IMapLocationMarker*>(behaviour);
        if (marker == nullptr) {
            throw Platform::Exception("[CreateLocationsSystem] \"" + behaviour->Owner().Name() +
                                      "\" of the map plan is no location marker");
        }
        const Plan::LocationData* row = _locations.GetLocation(marker->LocationId());
        if (row == nullptr) {
            D::Error("[CreateLocationsSystem] No location [" + marker->LocationId().ToString() +
                     "] in the locations table: its marker is left out");
            continue;
        }
        MapEntity& entity = *_scene.CreateEntity();
        entity.AddId(Gaming::InstanceIdGenerator::GetNext());
        entity.AddBehaviour(slot);
        entity.AddName(row->Id.ToString());
        entity.AddLocation(row->Id);
        entity.AddScene(row->Scene);
        entity.AddPosition(Platform::Engine::PoseOf(behaviour->Owner()).position);
        // Without a player, or with one that has no location, the flag is set to false on every
        // entity.
        entity.isCurrentLocation(player != nullptr && player->hasLocation() && player->location().Name == row->Id);
        entity.AddMapPointType(row->Type);
        // Linked last, so the marker receives an entity that already has all the components set
        // above.
        marker->Link(entity);
    }
}

void DeathPointLoader::Initialize() {
    std::optional<Saves::CorpseSave> corpse;
    try {
        // An empty text is no record, as a missing key is.
        if (!_data.GetString(Key, std::string()).empty()) corpse = _data.GetObject<Saves::CorpseSave>(Key);
    } catch (const Platform::DataException& error) {
        // Only read here; the corpse's own keepers decide what becomes of a damaged record.
        D::Error("[DeathPointLoader]", std::string(Key), "cannot be read and counts as none:", error.what());
        corpse.reset();
    }
    // Runs on every path that reaches it, so the death location is set even without a corpse. A
    // corpse whose map is empty also counts as "None".
    _scene.ReplaceDeathLocation(corpse && !corpse->Map.empty() ? corpse->Map : std::string(None));
}

} // namespace Ecs::Maps
