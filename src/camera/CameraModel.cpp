/*
 * Converts pixels to points on a horizontal plane and world points back to the view, and moves the
 * camera by means of those conversions. BeginDrag records where the ground was grabbed, Drag moves
 * the camera and smooths its step length, and EndDrag turns the result into a velocity that
 * Refresh spends call by call. With Left Shift held, Drag instead twists about the anchor
 * PutAnchor stored.
 */
#include "camera/CameraModel.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include "camera/Placement.h"
#include "platform/core/Exception.h"
#include "platform/engine/WorldPose.h"

#include <cmath>

namespace Behaviours {

namespace {

constexpr float GlideStopSpeed = 0.01f;
// Applied once per Refresh call, not per second: a velocity of 1 falls below GlideStopSpeed after
// about 113 calls.
constexpr float GlideDamping = 0.96f;
// The engine's vector equality: closer than this squared distance counts as the same point.
constexpr float SamePointSqrDistance = 1e-10f;

// Angle carries no direction, so the sign comes from which side of the axis the cross product
// points to; parallel vectors count as positive.
float SignedAngle(const Platform::Vector3& from, const Platform::Vector3& to, const Platform::Vector3& axis) {
    const float angle = Platform::Vector3::Angle(from, to);
    return Platform::Vector3::Dot(axis, Platform::Vector3::Cross(from, to)) >= 0.0f ? angle : -angle;
}

} // namespace

CameraModel::CameraModel(const CameraModelNeeds& needs) : Keeps(needs) {}

Platform::Cameras::Camera& CameraModel::Camera() {
    if (Platform::Cameras::Camera* camera = _camera.Get()) return *camera;
    Platform::Cameras::Camera* main = Platform::Cameras::Camera::Main(_host);
    if (main == nullptr) {
        throw Platform::Exception("[CameraModel] There is no main camera in the loaded scenes",
                                  "Mark the scene's camera as the main one.");
    }
    // Both references are renewed together, so Transform can rely on _transform once Camera() has
    // returned.
    _camera = main->Owner().GetBehaviourRefTo(*main);
    _transform = main->Owner().GetRef();
    return *main;
}

Platform::Engine::SceneObject& CameraModel::Transform() {
    Camera();
    return *_transform.Get(); // alive while its camera is
}

Platform::Vector3 CameraModel::Position() { return Platform::Engine::PoseOf(Transform()).position; }

void CameraModel::Position(const Platform::Vector3& world) { Placement::SetWorldPosition(Transform(), world); }

Platform::Vector3 CameraModel::ToWorld(const Platform::Vector2& screen, float height) {
    const Platform::Ray ray = RayToWorld(screen);
    // The horizontal plane at that height: a ray along it or away from it never meets it.
    if (std::abs(ray.Direction.y) < 1e-6f) return Platform::Vector3::Zero();
    // Solves Origin.y + distance * Direction.y = height: from 10 units up with Direction.y at -0.5
    // and height 0, the distance is 20.
    const float distance = (height - ray.Origin.y) / ray.Direction.y;
    if (distance < 0.0f) return Platform::Vector3::Zero();
    return ray.GetPoint(distance);
}

Platform::Ray CameraModel::RayToWorld(const Platform::Vector2& screen) { return Camera().ScreenPointToRay(screen); }

// The result is in viewport units, as IsVisible expects, not in pixels; ToUi asks the camera for
// pixels itself.
Platform::Vector3 CameraModel::ToScreen(const Platform::Vector3& world) { return Camera().WorldToViewportPoint(world); }

ScreenPositionAndVisibility CameraModel::GetScreenPositionAndVisibility(const Platform::Vector3& world) {
    const Platform::Vector3 viewport = ToScreen(world);
    return {viewport, IsVisible(viewport)};
}

Platform::Vector3 CameraModel::ToUi(const Platform::Vector3& world, const Platform::Ui::Canvas& canvas) {
    const Platform::Vector3 screen = Camera().WorldToScreenPoint(world);
    auto* rect = canvas.Owner().GetBehaviour<Platform::Ui::RectTransform>();
    Platform::Vector2 local;
    if (rect == nullptr || !Platform::Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                               *rect, {screen.x, screen.y}, canvas.EventCamera(), local)) {
        return {};
    }
    return {local.x, local.y, 0.0f};
}

void CameraModel::BeginDrag(const Ui::Hud::TouchEvent& touch) {
    // A new touch ends a running glide, or Refresh would go on moving the camera under the finger.
    _inertia = false;
    _beginCamera = Position();
    _offset = ToWorld(touch.Position) - _beginCamera;
}

void CameraModel::Drag(const Ui::Hud::TouchEvent& touch) {
    if (_input.GetKey(EKeyCode::LeftShift)) {
        _anchorB = touch.Position;
        _anchorBDelta = touch.Delta;
        Twist();
        return;
    }
    const Platform::Vector3 current = Position();
    // Subtracting the current position cancels the camera's own movement since the grab. With the
    // camera at x 0 and the ground grabbed at 3, a finger now over 5 gives a drift of 2 and a
    // camera at -2, which puts 3 back under the finger.
    const Platform::Vector3 drift = (ToWorld(touch.Position) - current) - _offset;
    const Platform::Vector3 next = _beginCamera - drift;
    const Platform::Vector3 step = next - current;
    _speed.Add(step.Magnitude());
    _velocity = step.Normalized();
    Position(next);
}

void CameraModel::EndDrag(const Ui::Hud::TouchEvent&) {
    _inertia = true;
    // Until here _velocity is only the last step's direction; this gives it a length for Refresh
    // to scale by the frame time.
    _velocity = _velocity * (2.0f * _speed.Value());
    _speed.Set(0.0f);
}

void CameraModel::PutAnchor(const Ui::Hud::TouchEvent& touch) {
    Camera();
    if (!_input.GetKey(EKeyCode::LeftControl)) return;
    _anchor = touch.Position;
    // A zero delta keeps the anchor fixed in Twist, where a0 then equals a.
    _anchorDelta = Platform::Vector2::Zero();
}

void CameraModel::Refresh() {
    Camera();
    if (!_inertia) return;
    Position(Position() + _velocity * _time.DeltaTime());
    if (_velocity.Magnitude() > GlideStopSpeed) {
        _velocity = _velocity * GlideDamping;
    } else {
        _inertia = false;
    }
}

void CameraModel::Stop() {
    _inertia = false;
    _velocity = Platform::Vector3();
    _speed.Set(0.0f);
}

// Measures the angle from the anchors' present line on the ground back to their previous one and
// turns the camera by it about the first anchor, so the ground appears to follow the second.
void CameraModel::Twist() {
    const Platform::Vector3 a = ToWorld(_anchor);
    const Platform::Vector3 b = ToWorld(_anchorB);
    const Platform::Vector3 a0 = ToWorld(_anchor - _anchorDelta);
    const Platform::Vector3 b0 = ToWorld(_anchorB - _anchorBDelta);
    // A second anchor that has not moved on the ground leaves nothing to turn by.
    if ((b0 - b).SqrMagnitude() < SamePointSqrDistance) return;
    Placement::RotateAround(Transform(), a, Platform::Vector3::Up(),
                            SignedAngle(b - a, b0 - a0, Platform::Vector3::Up()));
}

} // namespace Behaviours
