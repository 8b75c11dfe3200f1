/*
 * Derives the camera's local position from its local rotation, so turning it swings it around its
 * parent's origin.
 */
#include "camera/CameraOffsetBehaviour.h"

namespace Behaviours {

void CameraOffsetBehaviour::Update() {
    Platform::Engine::SceneObject* camera = Camera.Get();
    if (camera == nullptr) return;
    camera->LocalPosition(camera->LocalRotation() * Platform::Vector3{0.0f, 0.0f, -_radius});
}

} // namespace Behaviours
