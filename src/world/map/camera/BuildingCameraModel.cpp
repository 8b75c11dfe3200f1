/*
 * Moves a named target entity over the ground and keeps the camera entity and its view on it.
 * Touch handlers move the target directly while fingers are down; EndDrag and SetPosition only set
 * state, which Refresh plays out frame by frame as coasting or gliding. Coasting wins over gliding
 * when both flags are set. OnShow and OnHide hand the follow flag between player and target, and
 * change the building camera's priority and the rotation lock along with it.
 */
#include "world/map/camera/BuildingCameraModel.h"

#include "camera/CameraModel.h"
#include "core/ids/InstanceIdGenerator.h"
#include "creatures/views/GameBehaviours.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "services/logging/D.h"
#include "ui/controls/TouchController.h"
#include "world/map/camera/MapConfig.h"

#include <cmath>

namespace Ecs::Building::Ui {

namespace {

// Points count as the same when closer than this squared distance.
constexpr float SamePointSqrDistance = 1e-10f;

// The angle in degrees about the axis that turns from onto to; positive counter-clockwise seen from
// the axis's tip.
float SignedAngle(const Platform::Vector3& from, const Platform::Vector3& to, const Platform::Vector3& axis) {
    // Angle gives no direction, so the sign comes from the cross product's side of the axis.
    // Parallel or opposite vectors have a zero cross product and count as positive, so a half turn
    // is 180 and not -180.
    const float angle = Platform::Vector3::Angle(from, to);
    return Platform::Vector3::Dot(axis, Platform::Vector3::Cross(from, to)) >= 0.0f ? angle : -angle;
}

} // namespace

Platform::Vector3 ABuildingCameraClamp::Clamp(const Platform::Vector3& position) {
    const BuildingEntity* settings = _building.buildingSettingsEntity();
    if (settings == nullptr) return position;
    const CameraLimit& limit = settings->buildingSettings().Value;
    return {Platform::Mathf::Clamp(position.x, limit.Minimum.x, limit.Maximum.x), position.y,
            Platform::Mathf::Clamp(position.z, limit.Minimum.y, limit.Maximum.y)};
}

BuildingCameraModel::BuildingCameraModel(const BuildingCameraModelNeeds& needs) : Keeps(needs) {}

void BuildingCameraModel::Initialize() {
    // Clearing the flag lets the model be initialized again after Dispose.
    _disposed = false;
    GameEntity& target = *_game.CreateEntity();
    target.AddId(Gaming::InstanceIdGenerator::GetNext());
    target.AddName(Target);
    target.AddPosition(Platform::Vector3{});
    target.AddRotation(0.0f);
}

// The target entity itself is not destroyed here; the flag only makes TargetEntity return null.
void BuildingCameraModel::Dispose() {
    Stop();
    _disposed = true;
}

GameEntity* BuildingCameraModel::TargetEntity() const {
    return _disposed ? nullptr : ::GetEntityWithName(_game, Target);
}

Platform::Vector3 BuildingCameraModel::TargetPosition() const {
    const GameEntity* target = TargetEntity();
    return target != nullptr && target->hasPosition() ? target->position().Vector : Platform::Vector3{};
}

void BuildingCameraModel::CameraUpdate(const Platform::Rect&) {
    // The target and camera entity move first, so the camera model is refreshed after this frame's
    // step.
    Refresh(false);
    _camera.Refresh();
}

void BuildingCameraModel::Refresh(bool force) {
    if (_inertia || force) {
        _lerp = false;
        GameEntity* target = TargetEntity();
        if (target == nullptr) return;
        // The clamp is applied before the velocity step, so the stored target may lie one step
        // beyond the limit until the next refresh pulls it back, while the camera is only given
        // the clamped place. A forced call with no velocity simply clamps the target and brings
        // the camera to it.
        const Platform::Vector3 clamped = _clamp.Clamp(TargetPosition());
        target->ReplacePosition(clamped + _velocity * _time.DeltaTime());
        SetCameraPosition(clamped);
        if (_velocity.Magnitude() > StopSpeed) {
            // The slowing is per call and not per second: a speed of 1 goes to 0.96, then 0.9216,
            // and takes 113 calls to fall to StopSpeed.
            _velocity = _velocity * Damping;
        } else {
            _inertia = false;
        }
        return;
    }
    if (!_lerp) return;
    GameEntity* target = TargetEntity();
    if (target == nullptr) return;
    const Platform::Vector3 position = TargetPosition();
    // Each step covers a quarter of what is left: from 0 towards 8 it goes to 2, 3.5, 4.625. The
    // glide has no arrival test, so _lerp stays set until a Stop, a pan, or a coasting or forced
    // refresh clears it.
    const Platform::Vector3 next = position + (_lerpPosition - position) * GlideStep;
    target->ReplacePosition(next);
    SetCameraPosition(next);
}

void BuildingCameraModel::SetPosition(const Platform::Vector3& position) {
    _lerpPosition = position;
    _inertia = false;
    _lerp = true;
    // A later forced refresh adds the velocity to the target, so old drift must not survive here.
    _velocity = Platform::Vector3{};
}

GameEntity* BuildingCameraModel::ShownCamera(const char* step) {
    GameEntity* camera = _game.cameraEntity();
    if (camera != nullptr && camera->hasBehaviour() && camera->behaviour().Component.Get() != nullptr) return camera;
    // The flag limits the error to one per showing; OnShow resets it.
    if (!_missingCameraTold) {
        _missingCameraTold = true;
        D::Error("[BuildingCameraModel]", step, "finds no camera entity with a view: the camera is left as it is");
    }
    return nullptr;
}

Platform::Cameras::VirtualCamera* BuildingCameraModel::BuildingCamera(GameEntity& camera, const char* step) {
    const auto* view =
        dynamic_cast<const Ecs::Games::Behaviours::CameraViewBehaviour*>(camera.behaviour().Component.Get());
    Platform::Cameras::VirtualCamera* building = view != nullptr ? view->Building.Get() : nullptr;
    if (building == nullptr && !_missingBuildingCameraTold) {
        _missingBuildingCameraTold = true;
        D::Warning("[BuildingCameraModel]", step,
                   "finds no building virtual camera on the camera's view: the view keeps its camera");
    }
    return building;
}

void BuildingCameraModel::OnShow() {
    _missingCameraTold = false;
    _missingBuildingCameraTold = false;
    GameEntity* target = TargetEntity();
    if (target == nullptr) return;
    target->isCameraTarget(true);
    GameEntity* player = _game.playerEntity();
    // Without a player the target already has the follow flag, but priority and rotation lock stay
    // as they are.
    if (player == nullptr) return;
    player->isCameraTarget(false);
    if (player->hasPosition()) target->ReplacePosition(player->position().Vector);
    if (GameEntity* camera = ShownCamera("OnShow")) {
        if (Platform::Cameras::VirtualCamera* building = BuildingCamera(*camera, "OnShow"))
            building->Priority(ShownPriority);
        // With this lock a two-finger gesture only zooms, since RotateAndZoom checks it before
        // turning.
        camera->isRotationLocked(true);
    }
}

void BuildingCameraModel::OnHide() {
    if (GameEntity* camera = ShownCamera("OnHide")) {
        if (Platform::Cameras::VirtualCamera* building = BuildingCamera(*camera, "OnHide"))
            building->Priority(HiddenPriority);
        camera->isRotationLocked(false);
    }
    // The follow flags are handed back even when no camera was found above, and each entity is
    // handled on its own, so one missing does not hold up the other.
    if (GameEntity* target = TargetEntity()) target->isCameraTarget(false);
    if (GameEntity* player = _game.playerEntity()) player->isCameraTarget(true);
    Stop();
}

Platform::Vector3 BuildingCameraModel::ToWorld(const Platform::Vector2& screen, float height) {
    return _camera.ToWorld(screen, height);
}

Platform::Ray BuildingCameraModel::RayToWorld(const Platform::Vector2& screen) { return _camera.RayToWorld(screen); }

Platform::Vector3 BuildingCameraModel::CenterToWorld(float height) {
    return ToWorld({static_cast<float>(_input.ScreenWidth()) * 0.5f, static_cast<float>(_input.ScreenHeight()) * 0.5f},
                   height);
}

void BuildingCameraModel::BeginDrag(const ::Ui::Hud::TouchEvent& touch) {
    if (_disposed) return;
    Stop();
    _beginPosition = TargetPosition();
    // The offset is the ground point under the finger relative to the target, which MoveCamera
    // uses as the grip to hold on to.
    _offset = _camera.ToWorld(touch.Position, 0.0f) - _beginPosition;
}

void BuildingCameraModel::Drag(const ::Ui::Hud::TouchEvent& touch) {
    if (_disposed) return;
    // The touch is stored before the count is read, so the choice between pan and pinch takes this
    // event into account.
    _touches.SetTouch(touch);
    if (_touches.Count() >= 2) {
        RotateAndZoom();
    } else {
        MoveCamera(touch);
    }
}

void BuildingCameraModel::EndDrag(const ::Ui::Hud::TouchEvent&) {
    if (_disposed) return;
    _inertia = true;
    // MoveCamera leaves a unit direction in _velocity, so this sets its length: a smoothed step of
    // 0.5 gives a coasting speed of 1 unit per second, as Refresh multiplies by the frame time.
    // The speed is then zeroed so the next drag starts without it.
    _velocity = _velocity * (2.0f * _speed.Value());
    _speed.Set(0.0f);
}

void BuildingCameraModel::MoveCamera(const ::Ui::Hud::TouchEvent& touch) {
    GameEntity* target = TargetEntity();
    if (target == nullptr) return;
    const Platform::Vector3 position = TargetPosition();
    const Platform::Vector3 ground = _camera.ToWorld(touch.Position, 0.0f);
    // Measuring the ground point relative to the target cancels the camera's own movement. With
    // the target starting at 0 and an offset of 3, a finger now over 4 gives a delta of 1 and a
    // goal of -1; once the camera has moved there the finger is over 3, the delta is still 1 and
    // the goal holds.
    const Platform::Vector3 delta = (ground - position) - _offset;
    const Platform::Vector3 goal = _beginPosition - delta;
    const Platform::Vector3 step = goal - position;
    // Speed and direction come from the goal before clamping, so dragging against the limit still
    // builds up speed.
    _speed.Add(step.Magnitude());
    _velocity = step.Normalized();
    const Platform::Vector3 clamped = _clamp.Clamp(goal);
    target->ReplacePosition(clamped);
    SetCameraPosition(clamped);
    _lerp = false;
}

void BuildingCameraModel::RotateAndZoom() {
    const ::Ui::Hud::TouchEvent& a = _touches.TouchA();
    const ::Ui::Hud::TouchEvent& b = _touches.TouchB();
    const Platform::Vector3 groundA = _camera.ToWorld(a.Position, 0.0f);
    const Platform::Vector3 groundB = _camera.ToWorld(b.Position, 0.0f);
    // The earlier finger positions are projected through the present camera, so the difference
    // shows finger movement only.
    const Platform::Vector3 beforeA = _camera.ToWorld(a.Position - a.Delta, 0.0f);
    const Platform::Vector3 beforeB = _camera.ToWorld(b.Position - b.Delta, 0.0f);
    // Both fingers must be at rest to skip the step; one moving finger is enough to turn or zoom.
    if ((beforeA - groundA).SqrMagnitude() < SamePointSqrDistance &&
        (beforeB - groundB).SqrMagnitude() < SamePointSqrDistance)
        return;
    const GameEntity* camera = _game.cameraEntity();
    if (camera == nullptr) return;
    if (!camera->isRotationLocked()) Rotate(groundA, groundB, beforeA, beforeB);
    if (!camera->isZoomLocked()) ZoomBy(a, b);
}

void BuildingCameraModel::Rotate(const Platform::Vector3& a, const Platform::Vector3& b, const Platform::Vector3& a0,
                                 const Platform::Vector3& b0) {
    GameEntity* target = TargetEntity();
    if (target == nullptr) return;
    // The angle runs from the present finger line back to the previous one, opposite to the
    // fingers' twist. The target then turns about the first finger's ground point, which serves as
    // the pivot.
    const float angle = SignedAngle(b - a, b0 - a0, Platform::Vector3::Up());
    const Platform::Quaternion turn = Platform::Quaternion::AngleAxis(angle, Platform::Vector3::Up());
    const Platform::Vector3 turned = _clamp.Clamp(a + turn * (TargetPosition() - a));
    target->ReplacePosition(turned);
    // The step's own angle, as the y Euler angle of the turn: 0 to 360.
    float heading = std::fmod(angle, 360.0f);
    // fmod keeps the sign of its input, so -30 is moved up to 330.
    if (heading < 0.0f) heading += 360.0f;
    target->ReplaceRotation(heading);
    SetCameraPosition(turned);
    if (GameEntity* camera = _game.cameraEntity()) camera->ReplaceRotation(ClampCameraRotation(heading));
}
void BuildingCameraModel::ZoomBy(const ::Ui::Hud::TouchEvent& a, const ::Ui::Hud::TouchEvent& b) {
    GameEntity* zoom = ::GetEntityWithName(_game, Zoom);
    if (zoom == nullptr || !zoom->hasPosition() || !zoom->hasRadius()) return;
    const float previous = ((a.Position - a.Delta) - (b.Position - b.Delta)).Magnitude();
    const float current = (a.Position - b.Position).Magnitude();
    const Platform::Vector3 was = zoom->position().Vector;
    // Spreading the fingers lowers the height: at a ZoomSpeed of 0.02, going from 100 to 150
    // pixels apart takes y from 10 to 9, within the configured limits.
    const float y = Platform::Mathf::Clamp(was.y - (current - previous) * _config.ZoomSpeed,
                                           static_cast<float>(_config.Zoom.Min), static_cast<float>(_config.Zoom.Max));
    const float radius = zoom->radius().Value;
    if (radius == 0.0f) return; // no line to move along
    // z is derived from y so the zoom point stays on one line: y = 9 with radius 2 gives z = 4.5.
    zoom->ReplacePosition(Platform::Vector3{was.x, y, y / radius});
    if (GameEntity* target = TargetEntity()) {
        const Platform::Vector3 clamped = _clamp.Clamp(TargetPosition());
        target->ReplacePosition(clamped);
        SetCameraPosition(clamped);
    }
}

void BuildingCameraModel::SetCameraPosition(const Platform::Vector3& position) {
    GameEntity* camera = _game.cameraEntity();
    if (camera == nullptr) return;
    // The entity's position is updated even when it has no view; with one, the view's owner is
    // moved in the same call.
    camera->ReplacePosition(position);
    if (!camera->hasBehaviour()) return;
    if (Platform::Engine::ABehaviour* view = camera->behaviour().Component.Get())
        Platform::Engine::SetWorldPosition(view->Owner(), position);
}

} // namespace Ecs::Building::Ui
