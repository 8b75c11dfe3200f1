/*
 * Moves a target object by mouse drag and adjusts a camera from a debug panel. Update and OnGui
 * act on separate references, and each checks its own before use, so either can be unset. The
 * pitch is kept in _angleX and written to the camera by ApplyAngle, while field of view and height
 * are read from the camera itself.
 */
#include "world/map/camera/MapCameraTestBehaviour.h"

#include "platform/camera/Camera.h"
#include "platform/engine/DebugRecorders.h"
#include "platform/engine/Input.h"
#include "platform/math/Quaternion.h"

#include <cstdio>
#include <string>

namespace Ecs::Maps {

namespace {

std::string Fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    return text;
}

} // namespace

void MapCameraTestBehaviour::Update(const Behaviours::IInput& input) {
    const Platform::Vector2 mouse = input.MousePosition();
    if (!input.GetMouseButton(0)) {
        _held = false;
        return;
    }
    // The first update of a press only records the mouse position; otherwise the target would jump
    // by the distance from the last drag.
    if (_held) {
        if (Platform::Engine::SceneObject* target = Target.Get()) {
            // A mouse move of 3 pixels to the right gives 3 * 0.1 = 0.3, and times Speed the
            // target moves 6 units along x.
            const Platform::Vector3 step{(mouse.x - _lastX) * AxisPerPixel, 0.0f, (mouse.y - _lastY) * AxisPerPixel};
            target->LocalPosition(target->LocalPosition() + step * Speed);
        }
    }
    _held = true;
    _lastX = mouse.x;
    _lastY = mouse.y;
}

void MapCameraTestBehaviour::OnGui(Platform::Engine::IDebugGui& gui) {
    Platform::Cameras::Camera* camera = Camera.Get();
    gui.Scale(1.0f);
    gui.BeginVertical();
    if (gui.Button("Reset")) Reset();
    // Without a camera only the Reset button is drawn.
    if (camera != nullptr) {
        gui.BeginHorizontal();
        gui.Label("FOV:");
        if (gui.Button("-2")) camera->FieldOfView -= 2.0f;
        // Drawn between the two buttons, so a press on the minus shows at once and a press on the
        // plus shows on the next pass.
        gui.Label(Fixed(camera->FieldOfView, 0));
        if (gui.Button("+2")) camera->FieldOfView += 2.0f;
        gui.EndHorizontal();

        gui.BeginHorizontal();
        gui.Label("Angle X:");
        if (gui.Button("-5")) {
            _angleX -= 5.0f;
            ApplyAngle();
        }
        gui.Label(Fixed(_angleX, 1));
        if (gui.Button("+5")) {
            _angleX += 5.0f;
            ApplyAngle();
        }
        gui.EndHorizontal();

        Platform::Engine::SceneObject& lens = camera->Owner();
        gui.BeginHorizontal();
        gui.Label("Height:");
        Platform::Vector3 position = lens.LocalPosition();
        if (gui.Button("-0.25")) position.y -= 0.25f;
        if (gui.Button("+0.25")) position.y += 0.25f;
        lens.LocalPosition(position);
        gui.Label(Fixed(position.y, 2));
        gui.EndHorizontal();
    }
    gui.EndVertical();
}

// Restores the target, pitch and field of view; the camera's height stays as it was set.
void MapCameraTestBehaviour::Reset() {
    if (Platform::Engine::SceneObject* target = Target.Get()) target->LocalPosition({0.0f, 8.5f, 12.5f});
    _angleX = 50.0f;
    if (Platform::Cameras::Camera* camera = Camera.Get()) {
        camera->FieldOfView = 27.0f;
        ApplyAngle();
    }
}

void MapCameraTestBehaviour::ApplyAngle() {
    Platform::Cameras::Camera* camera = Camera.Get();
    if (camera == nullptr) return;
    const Platform::Quaternion yaw = Platform::Quaternion::AngleAxis(180.0f, {0.0f, 1.0f, 0.0f});
    const Platform::Quaternion pitch = Platform::Quaternion::AngleAxis(_angleX, {1.0f, 0.0f, 0.0f});
    // The order matters: a half turn about y reverses the x axis, so swapping the factors would
    // tilt the lens the other way.
    camera->Owner().LocalRotation(yaw * pitch);
}

} // namespace Ecs::Maps
