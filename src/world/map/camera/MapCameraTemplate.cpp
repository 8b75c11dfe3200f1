/*
 * Builds the map camera's rig and makes it reachable by prefab name. RegisterMapCameraTemplate
 * ties the builder to MapCameraAddress, and WithMapCamera points the camera's prefab record at the
 * same address, so both are needed for the name to lead to the rig.
 */
#include "world/map/camera/MapCameraTemplate.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "world/map/camera/MapCamera.h"

#include <string>

namespace Ecs::Maps {

void BuildMapCamera(Platform::Engine::SceneObject& object) {
    auto& view = object.AddBehaviour<MapCameraBehaviour>();
    Platform::Engine::SceneObject& lens = object.CreateChild(MapCameraBehaviour::MainCamera);
    // CreateZoom later divides by this offset's z, so a z of 0 would leave the map without zoom.
    lens.LocalPosition(MapCameraOffset);
    auto& camera = lens.AddBehaviour<Platform::Cameras::VirtualCamera>();
    camera.LookAt = object.GetRef();
    // Not live until the map's zoom is set up.
    camera.Priority(0);
    view.AddCamera(camera);
    // The close camera that entering a location makes live; after the main one, which the zoom reads.
    Platform::Engine::SceneObject& nearLens = object.CreateChild(MapCameraBehaviour::NearCamera);
    nearLens.LocalPosition(MapNearCameraOffset);
    auto& nearCamera = nearLens.AddBehaviour<Platform::Cameras::VirtualCamera>();
    nearCamera.LookAt = object.GetRef();
    nearCamera.Priority(0);
    view.AddCamera(nearCamera);
}

void RegisterMapCameraTemplate(Platform::Engine::AssetSystem& assets) {
    assets.RegisterTemplate(std::string(MapCameraAddress), &BuildMapCamera);
}

// Works on its own copy of the records. Only the first row with the name is redirected, and the
// other rows keep their order.
PrefabRecordArray WithMapCamera(PrefabRecordArray records) {
    for (PrefabRecord& record : records) {
        if (record.Name == MapCameraInitialize::CameraPrefab) {
            record.Reference = {std::string(MapCameraAddress)};
            return records;
        }
    }
    records.push_back({MapCameraInitialize::CameraPrefab, {std::string(MapCameraAddress)}});
    return records;
}

} // namespace Ecs::Maps
