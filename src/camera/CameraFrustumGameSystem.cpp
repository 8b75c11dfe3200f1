/*
 * Each run recomputes the planes from the camera that one entity refers to and replaces the
 * component on another entity with them; if either entity is absent, nothing changes.
 */
#include "camera/CameraFrustumGameSystem.h"

#include "ecs/Game/GameEntity.h"
#include "platform/camera/Camera.h"

#include <span>

namespace Ecs::Views {

CameraFrustumGameSystem::CameraFrustumGameSystem(const CameraFrustumGameSystemNeeds& needs)
    : Keeps(needs), _cache(std::make_shared<std::vector<Platform::Plane>>(6)) {}

void CameraFrustumGameSystem::Execute() {
    GameEntity* holder = _game.actualCameraEntity();
    GameEntity* camera = _game.cameraEntity();
    if (holder == nullptr || camera == nullptr) return;
    const Platform::Cameras::Camera* actual = holder->actualCamera().Reference.Get();
    // The camera's object went: there are no planes to publish.
    if (actual == nullptr) return;
    // The fixed-size span requires six elements behind it, which the constructor provides by
    // sizing the vector.
    actual->CalculateFrustumPlanes(std::span<Platform::Plane, 6>(_cache->data(), 6));
    camera->ReplaceCameraFrustum(_cache);
}

} // namespace Ecs::Views
