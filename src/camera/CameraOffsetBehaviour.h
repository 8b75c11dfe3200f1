#pragma once

#include "platform/engine/SceneObject.h"

#include <utility>

namespace Behaviours {

// An orbit arm: keeps the camera radius units behind its own facing.
class CameraOffsetBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> Camera;

    CameraOffsetBehaviour(Platform::Engine::Ref<Platform::Engine::SceneObject> camera, float radius)
        : Camera(std::move(camera)), _radius(radius) {}

    // Every frame.
    void Update();

private:
    float _radius;
};

} // namespace Behaviours
