#pragma once

// The free camera of building mode and of the world map: the target "BuildingTarget" the camera
// looks at while building mode shows, a one-finger pan that coasts after release, a glide to a
// place, a two-finger pinch that moves the zoom entity and a twist that turns the view where the
// camera is not rotation-locked, and the clamps that keep the target inside the Building context's
// camera limit.

#include "core/math/SmoothedValue.h"
#include "ecs/Building/BuildingFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "ui/hud/keys/ICameraUpdatedListener.h"
#include "ui/hud/keys/TouchEvent.h"

namespace Behaviours {
class CameraModel;
class IInput;
} // namespace Behaviours
namespace Platform::Cameras {
class VirtualCamera;
}
namespace Platform::Engine {
class ITime;
}
namespace Ui::Controls {
class ITouchController;
}
namespace Ecs::Maps {
class MapConfig;
}

namespace Ecs::Building::Ui {

// Keeps a camera target inside the ground rectangle of the Building context's settings.
class IBuildingCameraClampPosition {
public:
    virtual ~IBuildingCameraClampPosition() = default;
    virtual Platform::Vector3 Clamp(const Platform::Vector3& position) = 0;
};

// x into [Minimum.x, Maximum.x] and z into [Minimum.y, Maximum.y] of BuildingSettings.Value; y as
// it is. Without settings the position is kept.
class ABuildingCameraClamp : public IBuildingCameraClampPosition {
public:
    explicit ABuildingCameraClamp(BuildingContext& building) : _building(building) {}
    Platform::Vector3 Clamp(const Platform::Vector3& position) override;

private:
    BuildingContext& _building;
};

// The world map's clamp.
class MapCameraClampPosition final : public ABuildingCameraClamp {
public:
    using Injection = Platform::Di::Interfaces<IBuildingCameraClampPosition>;
    using ABuildingCameraClamp::ABuildingCameraClamp;
};

// The base's and the raid's clamp.
class BuildingCameraClampPosition final : public ABuildingCameraClamp {
public:
    using Injection = Platform::Di::Interfaces<IBuildingCameraClampPosition>;
    using ABuildingCameraClamp::ABuildingCameraClamp;
};

// What BuildingCameraModel keeps.
struct BuildingCameraModelNeeds {
    GameContext& _game;
    Behaviours::CameraModel& _camera;
    IBuildingCameraClampPosition& _clamp;
    const Ecs::Maps::MapConfig& _config;
    ::Ui::Controls::ITouchController& _touches;
    const Platform::Engine::ITime& _time;
    // The screen's size, for its centre.
    const Behaviours::IInput& _input;
};

class BuildingCameraModel final : public Platform::Di::IInitializable,
                                  public Platform::Di::IDisposable,
                                  public Ecs::WorldCanvas::ICameraUpdatedListener,
                                  private Platform::Di::Keeps<BuildingCameraModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable,
                                               Ecs::WorldCanvas::ICameraUpdatedListener>;

    static constexpr const char* Target = "BuildingTarget";
    static constexpr const char* Zoom = "CameraZoom";
    // Coasting slows by this each frame and ends at this speed.
    static constexpr float Damping = 0.96f;
    static constexpr float StopSpeed = 0.01f;

    explicit BuildingCameraModel(const BuildingCameraModelNeeds& needs);

    // While building mode shows, its virtual camera has this priority; 0 once it hides.
    static constexpr int ShownPriority = 1000;
    static constexpr int HiddenPriority = 0;
    // A glide covers this part of the remaining way each frame.
    static constexpr float GlideStep = 0.25f;

    // The target "BuildingTarget" at the origin.
    void Initialize() override;
    // Forgets the target: later refreshes and drags do nothing.
    void Dispose() override;
    void CameraUpdate(const Platform::Rect& canvas) override;

    // While coasting or forced: moves the target by its velocity, slowing it, and the camera to the
    // clamped target; otherwise, while gliding, a quarter of the way on.
    void Refresh(bool force);
    // Ends coasting and gliding.
    void Stop() {
        _inertia = false;
        _lerp = false;
    }

    // The target becomes what the camera follows, at the player's place; with a player the building
    // virtual camera takes over and the view stops turning.
    void OnShow();
    // The player is followed again.
    void OnHide();

    void BeginDrag(const ::Ui::Hud::TouchEvent& touch);
    // One finger pans; with two fingers held the pinch zooms (and turns, where not locked).
    void Drag(const ::Ui::Hud::TouchEvent& touch);
    void EndDrag(const ::Ui::Hud::TouchEvent& touch);

    // Glides the target to the place, frame by frame; coasting stops.
    void SetPosition(const Platform::Vector3& position);
    bool IsGliding() const { return _lerp; }
    const Platform::Vector3& GlideTarget() const { return _lerpPosition; }

    // Where the camera ray through the screen point meets the horizontal plane at the height; zero
    // when it does not.
    Platform::Vector3 ToWorld(const Platform::Vector2& screen, float height = 0.0f);
    Platform::Ray RayToWorld(const Platform::Vector2& screen);
    // The ground point under the middle of the screen.
    Platform::Vector3 CenterToWorld(float height = 0.0f);

    bool IsCoasting() const { return _inertia; }
    const Platform::Vector3& Velocity() const { return _velocity; }
    // Looked up by name each time: the scene's clean-up may have taken it. Null after Dispose.
    GameEntity* TargetEntity() const;

private:
    void MoveCamera(const ::Ui::Hud::TouchEvent& touch);
    void RotateAndZoom();
    void Rotate(const Platform::Vector3& a, const Platform::Vector3& b, const Platform::Vector3& a0,
                const Platform::Vector3& b0);
    void ZoomBy(const ::Ui::Hud::TouchEvent& a, const ::Ui::Hud::TouchEvent& b);
    void SetCameraPosition(const Platform::Vector3& position);
    static float ClampCameraRotation(float angle) { return angle; }
    Platform::Vector3 TargetPosition() const;
    // The camera entity, with its view; null, with one error a showing, when the scene has none.
    GameEntity* ShownCamera(const char* step);
    // The building virtual camera of the camera's view; null, with one warning a showing, when the
    // view has none (the view then keeps showing through its own camera).
    Platform::Cameras::VirtualCamera* BuildingCamera(GameEntity& camera, const char* step);

    Platform::Vector3 _velocity;
    Zelk::SmoothedValue _speed{2};
    bool _inertia = false;
    bool _lerp = false;
    Platform::Vector3 _offset;
    Platform::Vector3 _beginPosition;
    Platform::Vector3 _lerpPosition;
    bool _disposed = false;
    bool _missingCameraTold = false;
    bool _missingBuildingCameraTold = false;
};

} // namespace Ecs::Building::Ui
