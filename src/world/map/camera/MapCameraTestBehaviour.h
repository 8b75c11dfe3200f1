#pragma once

// A debug view for trying the map camera's settings: drag a target with the mouse and step the
// camera's field of view, pitch and height from an immediate-mode panel. No system refers to it; a
// debug scene calls its Update and OnGui.

#include "platform/engine/SceneObject.h"

namespace Behaviours {
class IInput;
}
namespace Platform::Cameras {
class Camera;
}
namespace Platform::Engine {
class IDebugGui;
}

namespace Ecs::Maps {

class MapCameraTestBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr float Speed = 20.0f;
    // How far the mouse moves per axis unit, as the engine's mouse axes read it.
    static constexpr float AxisPerPixel = 0.1f;

    Platform::Engine::Ref<Platform::Engine::SceneObject> Target;
    Platform::Engine::Ref<Platform::Cameras::Camera> Camera;

    // While the primary button is held: the target moves by (mouse x, 0, mouse y) x Speed.
    void Update(const Behaviours::IInput& input);
    void OnGui(Platform::Engine::IDebugGui& gui);

    float AngleX() const { return _angleX; }

private:
    void Reset();
    void ApplyAngle();

    float _angleX = 50.0f;
    bool _held = false;
    float _lastX = 0.0f;
    float _lastY = 0.0f;
};

} // namespace Ecs::Maps
