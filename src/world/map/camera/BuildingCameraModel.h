#pragma once

// The drag and pinch camera of the world map, as far as the map needs it until base building
// brings its own camera: the target "BuildingTarget", a one-finger pan that coasts after release,
// a two-finger pinch that moves the zoom entity, and the clamps that keep the target inside the
// Building context's camera limit.

#include "core/math/SmoothedValue.h"
#include "ecs/Building/BuildingFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Vector3.h"
#include "ui/hud/keys/ICameraUpdatedListener.h"
#include "ui/hud/keys/TouchEvent.h"

namespace Behaviours {
class CameraModel;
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

    // The target "BuildingTarget" at the origin.
    void Initialize() override;
    void Dispose() override { Stop(); }
    void CameraUpdate(const Platform::Rect& canvas) override;

    // While coasting or forced: moves the target by its velocity, slowing it, and the camera to the
    // clamped target.
    void Refresh(bool force);
    void Stop() { _inertia = false; }

    void BeginDrag(const ::Ui::Hud::TouchEvent& touch);
    // One finger pans; with two fingers held the pinch zooms.
    void Drag(const ::Ui::Hud::TouchEvent& touch);
    void EndDrag(const ::Ui::Hud::TouchEvent& touch);

    // Least: records the place to glide to until the base's camera glides there itself.
    void SetPosition(const Platform::Vector3& position) {
        _glideTarget = position;
        _hasGlideTarget = true;
    }
    bool HasGlideTarget() const { return _hasGlideTarget; }
    const Platform::Vector3& GlideTarget() const { return _glideTarget; }
    // Least: the ground point under the screen centre, the origin until the base's camera projects it.
    Platform::Vector3 CenterToWorld(float /*height*/ = 0.0f) const { return {}; }

    bool IsCoasting() const { return _inertia; }
    const Platform::Vector3& Velocity() const { return _velocity; }
    // Looked up by name each time: the scene's clean-up may have taken it.
    GameEntity* TargetEntity() const;

private:
    void MoveCamera(const ::Ui::Hud::TouchEvent& touch);
    void RotateAndZoom();
    void ZoomBy(const ::Ui::Hud::TouchEvent& a, const ::Ui::Hud::TouchEvent& b);
    void SetCameraPosition(const Platform::Vector3& position);
    Platform::Vector3 TargetPosition() const;

    Platform::Vector3 _velocity;
    Zelk::SmoothedValue _speed{2};
    bool _inertia = false;
    Platform::Vector3 _offset;
    Platform::Vector3 _beginPosition;
    Platform::Vector3 _glideTarget;
    bool _hasGlideTarget = false;
};

} // namespace Ecs::Building::Ui
