#include "world/map/camera/BuildingCameraModel.h"

#include "camera/CameraModel.h"
#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "ui/controls/TouchController.h"
#include "world/map/camera/MapConfig.h"

namespace Ecs::Building::Ui {

Platform::Vector3 ABuildingCameraClamp::Clamp(const Platform::Vector3& position) {
    const BuildingEntity* settings = _building.buildingSettingsEntity();
    if (settings == nullptr) return position;
    const CameraLimit& limit = settings->buildingSettings().Value;
    return {Platform::Mathf::Clamp(position.x, limit.Minimum.x, limit.Maximum.x), position.y,
            Platform::Mathf::Clamp(position.z, limit.Minimum.y, limit.Maximum.y)};
}

BuildingCameraModel::BuildingCameraModel(const BuildingCameraModelNeeds& needs) : Keeps(needs) {}

void BuildingCameraModel::Initialize() {
    GameEntity& target = *_game.CreateEntity();
    target.AddId(Gaming::InstanceIdGenerator::GetNext());
    target.AddName(Target);
    target.AddPosition(Platform::Vector3{});
    target.AddRotation(0.0f);
}

GameEntity* BuildingCameraModel::TargetEntity() const { return ::GetEntityWithName(_game, Target); }

Platform::Vector3 BuildingCameraModel::TargetPosition() const {
    const GameEntity* target = TargetEntity();
    return target != nullptr && target->hasPosition() ? target->position().Vector : Platform::Vector3{};
}

void BuildingCameraModel::CameraUpdate(const Platform::Rect&) {
    Refresh(false);
    _camera.Refresh();
}

void BuildingCameraModel::Refresh(bool force) {
    if (!_inertia && !force) return;
    GameEntity* target = TargetEntity();
    if (target == nullptr) return;
    const Platform::Vector3 clamped = _clamp.Clamp(TargetPosition());
    target->ReplacePosition(clamped + _velocity * _time.DeltaTime());
    SetCameraPosition(clamped);
    if (_velocity.Magnitude() > StopSpeed) {
        _velocity = _velocity * Damping;
    } else {
        _inertia = false;
    }
}

void BuildingCameraModel::BeginDrag(const ::Ui::Hud::TouchEvent& touch) {
    Stop();
    _beginPosition = TargetPosition();
    _offset = _camera.ToWorld(touch.Position, 0.0f) - _beginPosition;
}

void BuildingCameraModel::Drag(const ::Ui::Hud::TouchEvent& touch) {
    _touches.SetTouch(touch);
    if (_touches.Count() >= 2) {
        RotateAndZoom();
    } else {
        MoveCamera(touch);
    }
}

void BuildingCameraModel::EndDrag(const ::Ui::Hud::TouchEvent&) {
    _inertia = true;
    _velocity = _velocity * (2.0f * _speed.Value());
    _speed.Set(0.0f);
}

void BuildingCameraModel::MoveCamera(const ::Ui::Hud::TouchEvent& touch) {
    GameEntity* target = TargetEntity();
    if (target == nullptr) return;
    const Platform::Vector3 position = TargetPosition();
    const Platform::Vector3 ground = _camera.ToWorld(touch.Position, 0.0f);
    const Platform::Vector3 delta = (ground - position) - _offset;
    const Platform::Vector3 goal = _beginPosition - delta;
    const Platform::Vector3 step = goal - position;
    _speed.Add(step.Magnitude());
    _velocity = step.Normalized();
    const Platform::Vector3 clamped = _clamp.Clamp(goal);
    target->ReplacePosition(clamped);
    SetCameraPosition(clamped);
}

void BuildingCameraModel::RotateAndZoom() {
    const ::Ui::Hud::TouchEvent& a = _touches.TouchA();
    const ::Ui::Hud::TouchEvent& b = _touches.TouchB();
    const Platform::Vector3 groundA = _camera.ToWorld(a.Position, 0.0f);
    const Platform::Vector3 groundB = _camera.ToWorld(b.Position, 0.0f);
    const Platform::Vector3 beforeA = _camera.ToWorld(a.Position - a.Delta, 0.0f);
    const Platform::Vector3 beforeB = _camera.ToWorld(b.Position - b.Delta, 0.0f);
    if ((beforeA - groundA).SqrMagnitude() < 1e-10f && (beforeB - groundB).SqrMagnitude() < 1e-10f) return;
    // The map's camera is rotation-locked; turning the view comes with base building's camera.
    const GameEntity* camera = _game.cameraEntity();
    if (camera != nullptr && !camera->isZoomLocked()) ZoomBy(a, b);
}

void BuildingCameraModel::ZoomBy(const ::Ui::Hud::TouchEvent& a, const ::Ui::Hud::TouchEvent& b) {
    GameEntity* zoom = ::GetEntityWithName(_game, Zoom);
    if (zoom == nullptr || !zoom->hasPosition() || !zoom->hasRadius()) return;
    const float previous = ((a.Position - a.Delta) - (b.Position - b.Delta)).Magnitude();
    const float current = (a.Position - b.Position).Magnitude();
    const Platform::Vector3 was = zoom->position().Vector;
    const float y = Platform::Mathf::Clamp(was.y - (current - previous) * _config.ZoomSpeed,
                                           static_cast<float>(_config.Zoom.Min), static_cast<float>(_config.Zoom.Max));
    const float radius = zoom->radius().Value;
    if (radius == 0.0f) return; // no line to move along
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
    camera->ReplacePosition(position);
    if (!camera->hasBehaviour()) return;
    if (Platform::Engine::ABehaviour* view = camera->behaviour().Component.Get())
        Platform::Engine::SetWorldPosition(view->Owner(), position);
}

} // namespace Ecs::Building::Ui
