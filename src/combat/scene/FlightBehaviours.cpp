/*
 * Moves grenades and missiles frame by frame and runs the ring and strip that announce them. A
 * flight's Spawn takes the entity and resets position, velocity and clock; its Update then moves
 * the object, writes the position back to the entity and tests the step for hits. The end of a
 * flight is only flagged on the entity. The countdown variants combine these parts: the grenade
 * works out its landing first and flies while the ring fills, whereas the missile waits until its
 * strip's duration has passed.
 */
#include "combat/scene/FlightBehaviours.h"

#include "combat/projectiles/ProjectileHelper.h"
#include "ecs/Combat/CombatEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/tween/Rotation.h"

#include <cmath>
#include <cstdint>

namespace Ecs::Combat {

using Platform::Vector3;
using Platform::Engine::SceneObject;

namespace {

// A zero direction has no heading, so the object keeps its rotation. That happens in a frame
// without movement, such as one with a frame time of 0.
void Face(SceneObject& object, const Vector3& direction) {
    if (direction.SqrMagnitude() > 0.0f)
        Platform::Engine::SetWorldRotation(object, Platform::Tween::LookRotation(direction.Normalized()));
}

// Missing settings count as switched off. Missiles start their trail through this test too, so the
// grenade setting governs both.
bool TrailEnabled(const CombatEntity& entity) {
    return entity.hasEffectSettings() && entity.effectSettings().Reference != nullptr &&
           entity.effectSettings().Reference->IsGrenadeTrailEnabled();
}

const SceneObject* IgnoredObjectOf(const CombatEntity& entity) {
    return entity.hasIgnoredObject() ? entity.ignoredObject().Reference.Get() : nullptr;
}

// The hits of the last step; none without a physics world to ask.
int HitsOfStep(const CombatBehaviourServices& services, const Vector3& previous, const Vector3& step,
               const RaycastData& data, const CombatEntity& entity) {
    if (services.Physics == nullptr) return 0;
    return ProjectileHelper::Raycast(*services.Physics, services.Time->DeltaTime(), previous, step, data,
                                     IgnoredObjectOf(entity));
}

} // namespace

// Trail.

void FlightTrail::Start(Platform::Render::LineRenderer* line, const CombatEntity& entity, const Vector3& position) {
    _enabled = TrailEnabled(entity);
    if (line == nullptr) return;
    if (!_enabled) {
        line->IsEnabled(false);
        return;
    }
    // Gathers the whole line at the start point, so a reused object does not draw a streak from
    // where its last flight ended.
    for (std::size_t i = 0; i < line->PositionCount(); ++i) line->SetPosition(i, position);
    line->IsEnabled(true);
}

void FlightTrail::Step(Platform::Render::LineRenderer* line, const Vector3& position) {
    // An empty line must be turned away here, because the unsigned count minus one below would
    // wrap around.
    if (!_enabled || line == nullptr || line->PositionCount() == 0) return;
    line->SetPosition(0, position);
    if ((_last - position).Magnitude() <= ShiftDistance) return;
    // Runs from the tail to the head so that each point takes its neighbour's old place. With
    // points N, B, C, where N is the new head, the result is N, N, B; running the other way would
    // copy N over the whole line.
    for (std::size_t i = line->PositionCount() - 1; i >= 1; --i) line->SetPosition(i, line->GetPosition(i - 1));
    _last = position;
}

// Grenade.

void GrenadeCombatBehaviour::Spawn(CombatEntity& entity) {
    // Completing a flight switches the behaviour off, so a reused grenade has to be switched on
    // again.
    Enabled(true);
    _entity = &entity;
    _startAt = Now();
    // The fall speed builds up during a flight and would otherwise carry over into the next one.
    _gravity = Vector3::Zero();
    _previous = entity.position().Vector;
    _velocity = entity.hasVelocity() ? entity.velocity().Vector : Vector3::Zero();
    SceneObject& object = Owner();
    Platform::Engine::SetWorldPosition(object, _previous);
    Face(object, _velocity);
    _trailPoints.Start(_trail.Get(), entity, _previous);
}

void GrenadeCombatBehaviour::Update() {
    if (_entity == nullptr) return;
    CombatEntity& entity = *_entity;
    const float dt = DeltaTime();
    const float sm = entity.hasSpeedMultiplier() ? entity.speedMultiplier().Value : 1.0f;
    // Gravity gathers as a speed, and the multiplier enters here and again in the movement below.
    // It therefore speeds up the flight along much the same arc: at 2 the thrown part of a step
    // doubles and the fall grows fourfold, just as after twice the time.
    _gravity.y += sm * -ProjectileHelper::Gravity * dt;
    SceneObject& object = Owner();
    const Vector3 p = Platform::Engine::PoseOf(object).position;
    const Vector3 next = p + (_velocity * sm + _gravity * sm) * dt;
    entity.ReplacePosition(next);
    Platform::Engine::SetWorldPosition(object, next);
    const Vector3 step = next - _previous;
    Face(object, step);
    const bool arrived = entity.hasDestination() &&
                         (entity.destination().Position - next).SqrMagnitude() <= MinimalFinalPositionSqrDistance;
    // Arrival is tested first, so a grenade at its destination completes without a ray being cast.
    if (arrived || HitsOfStep(_services, _previous, step, _raycastData, entity) > 0) {
        Complete();
        return;
    }
    // Moves up only after the hit test, which needs the old point to cover the whole step.
    _previous = next;
    if (Now() - _startAt > _lifetime) {
        Complete();
        return;
    }
    _trailPoints.Step(_trail.Get(), next);
}

// Called from Update alone, after its null test, so the entity is there. Switching the behaviour
// off ends its updates, and the flag is set once.
void GrenadeCombatBehaviour::Complete() {
    _entity->isComplete(true);
    Enabled(false);
}

// Missile.

void MissileCombatBehaviour::Spawn(CombatEntity& entity) {
    Enabled(true);
    SceneObject& object = Owner();
    // The countdown variant switches the missile object off while it waits, so the launch has to
    // switch it on again.
    object.SetActive(true);
    _entity = &entity;
    _startAt = Now();
    _previous = entity.position().Vector;
    _velocity = entity.hasVelocity() ? entity.velocity().Vector : Vector3::Zero();
    Platform::Engine::SetWorldPosition(object, _previous);
    Face(object, _velocity);
    _trailPoints.Start(_trail.Get(), entity, _previous);
}

void MissileCombatBehaviour::Despawn(CombatEntity&) {
    _entity.Reset();
    Enabled(false);
}

void MissileCombatBehaviour::Update() {
    if (_entity == nullptr) return;
    CombatEntity& entity = *_entity;
    SceneObject& object = Owner();
    const Vector3 p = Platform::Engine::PoseOf(object).position;
    // A straight flight without gravity, at the behaviour's own multiplier and not the entity's. A
    // velocity of (0, 0, 10), a multiplier of 2 and a frame of 0.05 s move it 1 along z.
    const Vector3 next = p + _velocity * (_speedMultiplier * DeltaTime());
    entity.ReplacePosition(next);
    Platform::Engine::SetWorldPosition(object, next);
    const Vector3 step = next - _previous;
    Face(object, step);
    // Completing only flags the entity: the missile flies on until it is gone.
    if (HitsOfStep(_services, _previous, step, _raycastData, entity) > 0) {
        entity.isComplete(true);
        return;
    }
    _previous = next;
    if (Now() - _startAt > _lifetime) {
        entity.isComplete(true);
        return;
    }
    _trailPoints.Step(_trail.Get(), next);
}

// Circle countdown of the grenade.

void CircleCountdownBehaviour::Spawn(CombatEntity& entity, const Vector3& position, float duration) {
    SceneObject& object = Owner();
    Platform::Engine::SetWorldPosition(object, position);
    // The scale is the diameter: a radius of 1.5 gives 3.
    const float size = 2.0f * _radius;
    object.LocalScale({size, size, size});
    _timestamp = Now();
    _duration = duration;
    _entity = &entity;
    Enabled(true);
    object.SetActive(true);
}

void CircleCountdownBehaviour::Update() {
    if (_entity == nullptr) return;
    // A throw that lands at once (from below its target) shows a full ring at once.
    const float k = _duration > 0.0f ? static_cast<float>((Now() - _timestamp) / _duration) : 1.0f;
    // The inner part grows with the share of time gone: 0.5 s into a duration of 2 s gives 0.25.
    // The last frame may pass 1 slightly, but the whole object is hidden in that same call.
    if (SceneObject* inner = _inner.Get()) inner->LocalScale({k, k, k});
    if (k < 1.0f) return;
    Enabled(false);
    _entity.Reset();
    Owner().SetActive(false);
}

// Rectangle countdown.

void RectCountdownBehaviour::Spawn(CombatEntity& entity) {
    _entity = &entity;
    SceneObject& object = Owner();
    const Vector3 velocity = entity.hasVelocity() ? entity.velocity().Vector : Vector3::Zero();
    // Without a velocity there is no direction to lay the strip along, so the object's present
    // rotation is kept.
    const Platform::Quaternion rotation = velocity.SqrMagnitude() > 0.0f
                                              ? Platform::Tween::LookRotation(velocity.Normalized())
                                              : Platform::Engine::PoseOf(object).rotation;
    Platform::Engine::SetWorldRotation(object, rotation);
    // The offset is turned with the strip, so it keeps its place relative to the flight: (0, 0, 1)
    // becomes (1, 0, 0) for a missile flying along x.
    Platform::Engine::SetWorldPosition(object, entity.position().Vector + rotation * _offset);
    object.LocalScale({1.0f, 1.0f, 1.0f});
    _timestamp = Now();
    // The fill and both edge lines take the same length, so they end level.
    if (Platform::Render::Rectangle* rectangle = _rectangle.Get()) rectangle->Height = _length;
    if (Platform::Render::Line* left = _left.Get()) left->End = {0.0f, 0.0f, _length};
    if (Platform::Render::Line* right = _right.Get()) right->End = {0.0f, 0.0f, _length};
    // An earlier run may have ended by hiding the shapes.
    Show(true);
    Enabled(true);
    object.SetActive(true);
}

void RectCountdownBehaviour::Update() {
    if (_entity == nullptr) return;
    const float k = _duration > 0.0f ? static_cast<float>((Now() - _timestamp) / _duration) : 1.0f;
    if (k < 1.0f) return;
    Enabled(false);
    // When the strip decides the entity's end, it flags it and leaves its shapes on show.
    // Otherwise it hides them and lets go of the entity, which lives on.
    if (_destroysEntity) {
        _entity->isDestroyed(true);
        return;
    }
    Show(false);
    _entity.Reset();
}

// Switches the shapes and not the object, which stays active; a shape that is not set is passed
// over.
void RectCountdownBehaviour::Show(bool shown) {
    if (Platform::Render::Rectangle* rectangle = _rectangle.Get()) rectangle->IsEnabled(shown);
    if (Platform::Render::Line* left = _left.Get()) left->IsEnabled(shown);
    if (Platform::Render::Line* right = _right.Get()) right->IsEnabled(shown);
}

// Grenade with countdown.

void GrenadeWithCountdownCombatBehaviour::Spawn(CombatEntity& entity) {
    const int frameRate = _services.Application != nullptr ? _services.Application->TargetFrameRate() : 30;
    // Without a destination the start point takes its place. The frame rate handed over is the
    // application's target, or 30 when there is no application.
    const ProjectileMovement landing = ProjectileHelper::SimulateProjectileWithGravityMovement(
        entity.position().Vector, entity.hasDestination() ? entity.destination().Position : entity.position().Vector,
        entity.hasVelocity() ? entity.velocity().Vector : Vector3::Zero(),
        entity.hasSpeedMultiplier() ? entity.speedMultiplier().Value : 1.0f, frameRate);
    // Has to come before the grenade starts: its arrival test reads this destination, so the
    // grenade ends at the point where the ring is drawn.
    entity.ReplaceDestination(landing.Point);
    if (GrenadeCombatBehaviour* grenade = _grenade.Get()) grenade->Spawn(entity);
    if (CircleCountdownBehaviour* countdown = _countdown.Get())
        countdown->Spawn(entity, landing.Point, landing.Duration);
    Enabled(true);
}

void GrenadeWithCountdownCombatBehaviour::Despawn(CombatEntity& entity) {
    if (GrenadeCombatBehaviour* grenade = _grenade.Get()) grenade->Despawn(entity);
    if (CircleCountdownBehaviour* countdown = _countdown.Get()) countdown->Despawn();
}

// Missile with countdown.

void MissileWithCountdownCombatBehaviour::Spawn(CombatEntity& entity) {
    _entity = &entity;
    if (RectCountdownBehaviour* countdown = _countdown.Get()) {
        // The strip only shows the way; the missile decides when the entity ends.
        countdown->_destroysEntity = false;
        countdown->Spawn(entity);
    }
    // Every launch needs a new source, since the last Despawn left the old one cancelled and its
    // token would call off this launch too.
    _routine = std::make_unique<Platform::Tasks::CancellationSource>();
    _delay = SpawnAfterDelay(entity, _routine->Token());
    _delay.Own(_routine->Token());
    Enabled(true);
}

void MissileWithCountdownCombatBehaviour::Despawn(CombatEntity& entity) {
    // A launch still waiting never happens for a pooled object.
    if (_routine) _routine->Cancel();
    _entity.Reset();
    if (MissileCombatBehaviour* missile = _missile.Get()) missile->Despawn(entity);
    if (RectCountdownBehaviour* countdown = _countdown.Get()) countdown->Despawn(entity);
}

Platform::Tasks::Task<> MissileWithCountdownCombatBehaviour::SpawnAfterDelay(CombatEntity& entity,
                                                                             Platform::Tasks::CancellationToken token) {
    if (MissileCombatBehaviour* missile = _missile.Get()) missile->Owner().SetActive(false);
    const RectCountdownBehaviour* countdown = _countdown.Get();
    // The wait is the strip's own duration, so the missile starts as the strip runs out. Without a
    // strip it is 0, and without a scheduler there is no wait at all.
    const float delay = countdown != nullptr ? countdown->Duration() : 0.0f;
    if (_services.Scheduler != nullptr) {
        // Rounds to the nearest millisecond: 0.7506 s becomes 751, where a plain cast would give
        // 750.
        co_await _services.Scheduler->WaitMilliseconds(static_cast<std::int64_t>(std::lround(delay * 1000.0f)),
                                                       Platform::Tasks::ETimeKind::Scaled, token);
    }
    // During the wait the object may have been despawned or given to another entity, or the entity
    // may have ended. The token and the identity are tested first, so the entity itself is read
    // only while this launch still belongs to it.
    if (token.IsCancelled() || _entity != &entity || !entity.isEnabled() || entity.isDestroyed()) co_return;
    if (MissileCombatBehaviour* missile = _missile.Get()) missile->Spawn(entity);
}

} // namespace Ecs::Combat
