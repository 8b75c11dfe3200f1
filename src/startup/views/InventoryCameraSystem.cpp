/*
 * Waits until both views exist, places and hides the camera in that run, and in later runs copies
 * the entity's Active flag to the camera's object.
 */
#include "startup/views/InventoryCameraSystem.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

namespace Ecs::Views {

namespace {

// The object of the entity's view, or nullptr while it has none (or its object is gone).
Platform::Engine::SceneObject* ViewObject(GameEntity* entity) {
    if (entity == nullptr || !entity->hasBehaviour()) return nullptr;
    Platform::Engine::ABehaviour* view = entity->behaviour().Component.Get();
    return view == nullptr ? nullptr : &view->Owner();
}

} // namespace

void InventoryCameraSystem::Execute() {
    GameEntity* camera = _game.organizerCameraEntity();
    Platform::Engine::SceneObject* cameraObject = ViewObject(camera);
    // An object here also proves that the camera entity is not null, which the last step relies
    // on.
    if (cameraObject == nullptr) return;
    if (!_isSetUp) {
        Platform::Engine::SceneObject* playerObject = ViewObject(_game.inventoryPlayerEntity());
        if (playerObject == nullptr) return;
        _isSetUp = true;
        cameraObject->SetParent(playerObject);
        cameraObject->SetActive(false);
        // The flag is first followed on the next run, even if the entity is Active already.
        return;
    }
    if (cameraObject->ActiveSelf() != camera->isActive()) cameraObject->SetActive(camera->isActive());
}

} // namespace Ecs::Views
