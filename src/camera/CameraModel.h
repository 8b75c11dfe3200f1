#pragma once

#include "core/math/SmoothedValue.h"
#include "platform/camera/Camera.h"
#include "platform/di/Injection.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Ray.h"
#include "platform/ui/UiFwd.h"
#include "ui/hud/keys/TouchEvent.h"

namespace Behaviours {

struct ScreenPositionAndVisibility {
    Platform::Vector3 Position; // viewport coordinates, z the depth
    bool IsVisible = false;
};

// What CameraModel keeps.
struct CameraModelNeeds {
    Platform::Engine::SceneHost& _host;
    const Platform::Engine::ITime& _time;
    const IInput& _input;
};

// The scene camera's conversions between screen, viewport, ground and interface coordinates, a
// drag-to-pan gesture that glides on after the finger lifts, and a two-anchor twist (with the Left
// Control and Left Shift keys). Every call first makes sure it has the camera: the main camera
// once the one it had is gone.
class CameraModel : private Platform::Di::Keeps<CameraModelNeeds> {
public:
    explicit CameraModel(const CameraModelNeeds& needs);

    // Where the camera ray through the pixel meets the horizontal plane at that height; zero when
    // it never does.
    Platform::Vector3 ToWorld(const Platform::Vector2& screen, float height = 0.0f);
    Platform::Ray RayToWorld(const Platform::Vector2& screen);
    Platform::Vector3 ToScreen(const Platform::Vector3& world);
    // Visible while x and y lie strictly inside (-0.1, 1.1); depth is not looked at.
    ScreenPositionAndVisibility GetScreenPositionAndVisibility(const Platform::Vector3& world);
    // The world point's screen pixel in the local space of the canvas's rectangle, seen through
    // the canvas's camera (none for an overlay), as (x, y, 0).
    Platform::Vector3 ToUi(const Platform::Vector3& world, const Platform::Ui::Canvas& canvas);

    void BeginDrag(const Ui::Hud::TouchEvent& touch);
    void Drag(const Ui::Hud::TouchEvent& touch);
    void EndDrag(const Ui::Hud::TouchEvent& touch);
    void PutAnchor(const Ui::Hud::TouchEvent& touch);
    // One step of the glide after a drag.
    void Refresh();
    // Ends the glide and the drag's smoothing, so the camera stays where something else puts it.
    void Stop();

    bool IsGliding() const { return _inertia; }
    const Platform::Vector3& Velocity() const { return _velocity; }

    static constexpr float VisibleMin = -0.1f;
    static constexpr float VisibleMax = 1.1f;
    // The visibility rule on viewport coordinates.
    static bool IsVisible(const Platform::Vector3& viewport) {
        return viewport.x > VisibleMin && viewport.x < VisibleMax && viewport.y > VisibleMin && viewport.y < VisibleMax;
    }

private:
    Platform::Cameras::Camera& Camera();
    Platform::Engine::SceneObject& Transform();
    Platform::Vector3 Position();
    void Position(const Platform::Vector3& world);
    void Twist();

    Platform::Engine::Ref<Platform::Cameras::Camera> _camera;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _transform;
    Platform::Vector3 _velocity;
    Zelk::SmoothedValue _speed{2};
    bool _inertia = false;
    Platform::Vector3 _offset;
    Platform::Vector3 _beginCamera;
    Platform::Vector2 _anchor;
    Platform::Vector2 _anchorDelta;
    Platform::Vector2 _anchorB;
    Platform::Vector2 _anchorBDelta;
};

} // namespace Behaviours
