#include "creatures/views/GameTemplates.h"

#include "creatures/views/GameBehaviours.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"

#include <string>

namespace Ecs::Views {

namespace {

using Platform::Engine::SceneObject;

struct GameTemplate {
    const char* Name;
    const char* Key;
    void (*Build)(SceneObject&);
};

// A camera on an object of its own under the view, so the view can hold it by handle. The main
// camera carries the rig's brain, which hands it the pose of the live virtual camera.
Platform::Cameras::Camera& AddCamera(SceneObject& view, bool isMain) {
    SceneObject& lens = view.CreateChild("Camera");
    auto& camera = lens.AddBehaviour<Platform::Cameras::Camera>();
    camera.IsMain = isMain;
    if (isMain) lens.AddBehaviour<Platform::Cameras::CameraBrain>();
    return camera;
}

constexpr GameTemplate Templates[] = {
    {"CameraMain", "Prefabs/CameraMain",
     [](SceneObject& object) {
         auto& view = object.AddBehaviour<Games::Behaviours::CameraBehaviour>();
         view.SetCamera(AddCamera(object, true));
     }},
    {"Camera", "Prefabs/Camera", [](SceneObject& object) { object.AddBehaviour<Games::Behaviours::GameBehaviour>(); }},
    {"Player", "Prefabs/Player",
     [](SceneObject& object) { object.AddBehaviour<Games::Behaviours::PlayerBehaviour>(); }},
    {"InventoryCamera", "Prefabs/InventoryCamera",
     [](SceneObject& object) {
         object.AddBehaviour<Games::Behaviours::GameBehaviour>();
         AddCamera(object, false);
     }},
};

} // namespace

void RegisterGameTemplates(Platform::Engine::AssetSystem& assets) {
    for (const GameTemplate& entry : Templates) assets.RegisterTemplate(entry.Key, entry.Build);
}

PrefabRecordArray GameTemplateRecords() {
    PrefabRecordArray records;
    for (const GameTemplate& entry : Templates) records.push_back({entry.Name, {entry.Key}});
    return records;
}

} // namespace Ecs::Views
