/*
 * Places objects on a circle and takes them back. PlaceAll first has Config hand each point its
 * angle and radius, then each point moves itself with Do; UndoAll relies on the position that Do
 * saved.
 */
#include "debug/testscene/CircleLayout.h"

#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"

#include <cmath>
#include <cstdint>

namespace Tests {

namespace {

constexpr float DegreesToRadians = 0.017453292f;

Platform::Quaternion AboutZ(float degrees) {
    return Platform::Quaternion::AngleAxis(degrees, Platform::Vector3{0.0f, 0.0f, 1.0f});
}

} // namespace

void PointOnCircle::Do() {
    Platform::Engine::SceneObject& object = Owner();
    _lastPosition = Platform::Engine::PoseOf(object).position;
    const float radians = Angle * DegreesToRadians;
    // The offset is added to the object's present position: Angle 90 with Radius 2 moves it by
    // about (0, 2, 0).
    Platform::Engine::SetWorldPosition(
        object, _lastPosition + Platform::Vector3{Radius * std::cos(radians), Radius * std::sin(radians), 0.0f});
    object.LocalRotation(AboutZ(Angle + Rotate));
}

void PointOnCircle::Undo() {
    Platform::Engine::SceneObject& object = Owner();
    Platform::Engine::SetWorldPosition(object, _lastPosition);
    object.LocalRotation(Platform::Quaternion::Identity());
}

void PointsOnCircle::Config() {
    // Guards the division by count below.
    if (Points.empty()) return;
    const auto count = static_cast<std::int32_t>(Points.size());
    // Integer division: seven points get a step of 51, so the last stands at StartAngle + 306.
    const std::int32_t step = 360 / count;
    for (std::int32_t i = 0; i < count; ++i) {
        PointOnCircle* point = Points[static_cast<std::size_t>(i)].Get();
        // An empty reference still uses up its slot, so the other points keep their angles.
        if (point == nullptr) continue;
        point->Angle = StartAngle + static_cast<float>(i * step);
        point->Radius = Radius;
    }
}

void PointsOnCircle::PlaceAll() {
    Config();
    for (const auto& point : Points)
        if (PointOnCircle* placed = point.Get()) placed->Do();
}

void PointsOnCircle::UndoAll() {
    for (const auto& point : Points)
        if (PointOnCircle* placed = point.Get()) placed->Undo();
}

} // namespace Tests
