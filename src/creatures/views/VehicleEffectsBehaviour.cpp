/*
 * Animates wheels from how far things have moved. For a vehicle, Update turns the body's forward
 * travel into wheel spin and dust, while FixedUpdate sets the wheels on the ground by casting rays
 * from their stored rest offsets. OnEnable records those offsets and the starting position that
 * both depend on. The second behaviour spins a single wheel from its own speed instead.
 */
#include "creatures/views/VehicleEffectsBehaviour.h"

#include "platform/engine/DebugRecorders.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Queries.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Rotation.h"

#include <cmath>
#include <cstddef>

namespace Behaviours {

namespace VehicleEffects {

constexpr float GroundRay = 1.0f;
constexpr float WheelPhase = 30.0f;
constexpr float GizmoRadius = 0.02f;

// Turns for a distance; a wheel of no radius gives an infinity, which would stay in the angle for
// good, so anything not finite counts as no turn.
float Turns(float distance, float radius) {
    // A radius of 0.5 has a circumference of about 3.14, so a distance of 6.28 gives 2 turns. A
    // negative distance gives negative turns.
    const float turns = distance / (2.0f * Platform::Mathf::Pi * radius);
    return std::isfinite(turns) ? turns : 0.0f;
}

} // namespace VehicleEffects

Platform::Engine::SceneObject& VehicleEffectsBehaviour::Body() const {
    Platform::Engine::SceneObject* body = _transform.Get();
    return body != nullptr ? *body : Owner();
}

void VehicleEffectsBehaviour::OnEnable() {
    StoreOffsets();
    // From where the vehicle stands now, so its first frame is not a drive from the origin.
    _previous = Platform::Engine::PoseOf(Body()).position;
}

void VehicleEffectsBehaviour::StoreOffsets() {
    _wheelOffsets.clear();
    for (const auto& wheel : _wheels) {
        const Platform::Engine::SceneObject* object = wheel.Get();
        // A missing wheel still gets an entry, which keeps the offsets at the same indexes as the
        // wheels.
        _wheelOffsets.push_back(object != nullptr ? object->LocalPosition() : Platform::Vector3{});
    }
}

void VehicleEffectsBehaviour::Update() {
    // Covers an offset list not yet filled and a wheel list whose length has changed, so the
    // indexing by wheel stays in range.
    if (_wheelOffsets.size() != _wheels.size()) StoreOffsets();
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(Body());
    const Platform::Vector3 step = pose.position - _previous;
    _previous = pose.position;
    // Projecting the step on the body's forward axis ignores sideways sliding and makes reversing
    // negative, so the wheels turn back.
    const float forward = Platform::Vector3::Dot(step, pose.rotation * Platform::Vector3::Forward());

    // Averaging with the last value smooths starts and stops: at a steady 0.1 turns a frame from
    // rest it goes 0.05, 0.075, 0.0875.
    _rotationVelocity = (_rotationVelocity + VehicleEffects::Turns(forward, _radius)) / 2.0f;
    // Whole turns are dropped from the step and its sign is kept: 1.25 turns is 450 degrees and
    // adds 90.
    _rotationAngle += std::fmod(_rotationVelocity * 360.0f, 360.0f);
    for (std::size_t i = 0; i < _wheels.size(); ++i) {
        // Neighbouring wheels stand 30 degrees apart so they don't look identical: at an angle of
        // 10 the first three show 10, 40 and 70.
        if (Platform::Engine::SceneObject* wheel = _wheels[i].Get())
            wheel->LocalRotation(Platform::Tween::FromEuler(
                {static_cast<float>(i) * VehicleEffects::WheelPhase + _rotationAngle, 0.0f, 0.0f}));
    }

    if (forward < _minumumDistance) return;
    _distance += forward;
    if (_distance < _particleEveryMeter) return;
    // The surplus is dropped, not carried over. With a spacing of 0.5 and steps of 0.2, dust comes
    // at 0.6 and counting restarts from 0. Resetting before the particle check also stops distance
    // piling up while there is no particle system.
    _distance = 0.0f;
    Platform::Render::ParticleSystem* particles = _particles.Get();
    if (particles == nullptr) return;
    for (const auto& point : _wheelsParticles) {
        const Platform::Engine::SceneObject* object = point.Get();
        if (object == nullptr) continue;
        Platform::Render::EmitParams params;
        params.Position = Platform::Engine::PoseOf(*object).position;
        particles->Emit(params, 1);
    }
}

void VehicleEffectsBehaviour::FixedUpdate() {
    if (_wheelOffsets.size() != _wheels.size()) StoreOffsets();
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(Body());
    for (std::size_t i = 0; i < _wheels.size(); ++i) {
        Platform::Engine::SceneObject* wheel = _wheels[i].Get();
        if (wheel == nullptr) continue;
        // The ray starts from the stored offset, not the wheel's current place, so a wheel already
        // moved to the ground doesn't shift its own ray. The offset is read in the body's space,
        // and the ray points down in the world however the body tilts.
        const auto hit =
            _physics.Raycast(pose.TransformPoint(_wheelOffsets[i]), {0.0f, -1.0f, 0.0f}, VehicleEffects::GroundRay);
        // The wheel's centre goes one radius above the ground: a hit at height 0 with radius 0.4
        // puts it at 0.4. Without a hit it returns to its rest offset.
        if (hit)
            Platform::Engine::SetWorldPosition(*wheel, hit->point + Platform::Vector3::Up() * _radius);
        else
            wheel->LocalPosition(_wheelOffsets[i]);
    }
}

void VehicleEffectsBehaviour::DrawGizmos(Platform::Engine::IDebugDraw& draw) {
    if (_wheelOffsets.size() != _wheels.size()) StoreOffsets();
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(Body());
    const Platform::Color color{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < _wheels.size(); ++i) {
        const Platform::Engine::SceneObject* wheel = _wheels[i].Get();
        if (wheel == nullptr) continue;
        // Repeats the cast of FixedUpdate, so the line shows the ground point the wheel is placed
        // from.
        const auto hit =
            _physics.Raycast(pose.TransformPoint(_wheelOffsets[i]), {0.0f, -1.0f, 0.0f}, VehicleEffects::GroundRay);
        if (!hit) continue;
        const Platform::Vector3 from = Platform::Engine::PoseOf(*wheel).position;
        draw.Line(from, hit->point, color);
        draw.Sphere(from, VehicleEffects::GizmoRadius, color);
        draw.Sphere(hit->point, VehicleEffects::GizmoRadius, color);
    }
}

void WheelRotationFromDistanceBehaviour::Update(float deltaTime) {
    // A frame of no duration (time stopped) has no speed; dividing by it would leave NaN for good.
    if (!(deltaTime > 0.0f)) return;
    Platform::Engine::SceneObject* wheel = _transform.Get();
    if (wheel == nullptr) return;
    const Platform::Vector3 position = Platform::Engine::PoseOf(*wheel).position;
    const Platform::Vector3 velocity = (position - _previous) * (1.0f / deltaTime);
    _previous = position;
    // Speed has no sign, so this wheel turns the same way whichever way it travels. The value is
    // in turns per second, hence the deltaTime factor in the next step.
    _rotationVelocity = (_rotationVelocity + VehicleEffects::Turns(velocity.Magnitude(), _radius)) / 2.0f;
    _rotationAngle += std::fmod(deltaTime * _rotationVelocity * 360.0f, 360.0f);
    wheel->LocalRotation(Platform::Tween::FromEuler({_rotationAngle, 0.0f, 0.0f}));
}

void WheelRotationFromDistanceBehaviour::ApplyAuthoringDefaults() {
    if (_transform.Get() == nullptr) _transform = Owner().GetRef();
    // An offset shorter than about 0.32 (squared length under 0.1) counts as not set and is taken
    // from the wheel.
    if (_offset.SqrMagnitude() < 0.1f) {
        if (const Platform::Engine::SceneObject* wheel = _transform.Get()) _offset = wheel->LocalPosition();
    }
}

} // namespace Behaviours
