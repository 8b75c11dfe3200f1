/*
 * Runs the visible combat effects from spawn to end. Spawn stores the entity, takes position,
 * direction and size from its components, with neutral defaults for missing ones, and starts the
 * effect; Update or the particle-stopped callback then decides when it is over. An effect ends by
 * marking its entity destroyed, while Despawn drops the reference, so the later callbacks have to
 * check it for null. Some effects time themselves from their own spawn and others from the
 * entity's Timestamp, which must therefore come from the same clock as Now().
 */
#include "combat/scene/CombatEffectBehaviours.h"

#include "ecs/Combat/CombatEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Rotation.h"

#include <cmath>

namespace Ecs::Combat {

using Platform::Vector3;
using Platform::Engine::SceneObject;

namespace {

constexpr float GroundCastDistance = 4.0f;

// Forward along the direction; a zero direction leaves the object as it is turned.
void Face(SceneObject& object, const Vector3& direction) {
    if (direction.SqrMagnitude() > 0.0f)
        Platform::Engine::SetWorldRotation(object, Platform::Tween::LookRotation(direction.Normalized()));
}

Vector3 NormalOf(const CombatEntity& entity) { return entity.hasNormal() ? entity.normal().Vector : Vector3::Zero(); }

double TimestampOf(const CombatEntity& entity) { return entity.hasTimestamp() ? entity.timestamp().Value : 0.0; }

// A missing Duration reads as 0, which TimerProgress turns into 1, so such a countdown is over at
// its first Update.
double DurationOf(const CombatEntity& entity) { return entity.hasDuration() ? entity.duration().Value : 0.0; }

float RadiusOf(const CombatEntity& entity) { return entity.hasRadius() ? entity.radius().Value : 0.0f; }

// The color is taken by value, so the configured color stays intact and the fade starts from it on
// each frame: alpha 0.8 at t = 0.25 gives 0.6.
Platform::Color Faded(Platform::Color color, float t) {
    color.a *= 1.0f - t;
    return color;
}

} // namespace

float TimerProgress(double elapsed, double duration) {
    // Written as a negation so that a NaN duration also counts as finished, along with zero and
    // negative ones. The result is not capped: 3 s of a 2 s timer gives 1.5, so callers test
    // against 1 with < and not for equality.
    if (!(duration > 0.0)) return 1.0f;
    return static_cast<float>(elapsed / duration);
}

void PlaceEffect(SceneObject& object, const CombatEntity& entity, bool alignWithNormal, bool raycastPosition,
                 const CombatBehaviourServices& services) {
    const Vector3 position = entity.hasPosition() ? entity.position().Vector : Vector3::Zero();
    // The position is set before the optional ground cast, so the object is already in place if
    // the cast is skipped or finds nothing.
    Platform::Engine::SetWorldPosition(object, position);
    if (alignWithNormal) Face(object, NormalOf(entity));
    if (!raycastPosition || services.Physics == nullptr || services.Layers == nullptr) return;
    const Platform::Physics::QueryOptions ground{
        services.Layers->GetMask({Platform::Physics::LayerTable::DefaultLayerName})};
    // With the object at height 3 over ground at 0 the hit moves it down to 0; from height 5 the
    // cast of 4 falls short and it stays at 5.
    if (const auto hit = services.Physics->Raycast(position, {0.0f, -1.0f, 0.0f}, GroundCastDistance, ground))
        Platform::Engine::SetWorldPosition(object, hit->point);
}

// Explosion.

void GrenadeExplosionCombatBehaviour::Spawn(CombatEntity& entity) {
    _startAt = Now();
    Enabled(true);
    _entity = &entity;
    PlaceEffect(Owner(), entity, _alignWithNormal, _raycastPosition, _services);
}

void GrenadeExplosionCombatBehaviour::Update() {
    // A negative timeout switches the timer off and leaves the ending to the particles. The
    // comparison is strict, so a timeout of 0 ends the effect at the first Update whose clock has
    // moved past the spawn.
    if (_timeout < 0.0f || _entity == nullptr || !(Now() - _startAt > _timeout)) return;
    _entity->isDestroyed(true);
    Enabled(false);
}

void GrenadeExplosionCombatBehaviour::OnParticleSystemStopped() {
    // The particles may stop after the timeout has already ended the effect or after Despawn; the
    // first case sets the same flag again, the second finds no entity.
    if (_entity != nullptr) _entity->isDestroyed(true);
}

// Particles.

void ParticleCombatBehaviour::Spawn(CombatEntity& entity) {
    _entity = &entity;
    PlaceEffect(Owner(), entity, _alignWithNormal, _raycastPosition, _services);
}

void ParticleCombatBehaviour::OnParticleSystemStopped() {
    if (_entity != nullptr) _entity->isDestroyed(true);
}

// Timed effect.

void TimedEffectCombatBehaviour::Spawn(CombatEntity& entity) {
    _entity = &entity;
    PlaceEffect(Owner(), entity, true, false, _services);
    if (Platform::Render::ParticleSystem* effect = _effect.Get()) effect->Play();
    Enabled(true);
}

void TimedEffectCombatBehaviour::Despawn(CombatEntity&) {
    // Update ends the entity without touching the particles, so this is where they are stopped.
    if (Platform::Render::ParticleSystem* effect = _effect.Get()) effect->Stop();
    _entity.Reset();
}

void TimedEffectCombatBehaviour::Update() {
    if (_entity == nullptr) return;
    // Time runs from the entity's Timestamp, not from Spawn: an effect with a Duration of 2 s
    // spawned 0.5 s after its stamp plays for 1.5 s.
    if (TimerProgress(Now() - TimestampOf(*_entity), DurationOf(*_entity)) < 1.0f) return;
    _entity->isDestroyed(true);
    Enabled(false);
}

// Debris.

void SkullCombatBehaviour::Spawn(CombatEntity& entity) {
    _startAt = Now();
    SceneObject& object = Owner();
    Platform::Engine::SetWorldPosition(object, entity.hasPosition() ? entity.position().Vector : Vector3::Zero());
    // The normal is not normalized, so its length scales the push along with the random power, and
    // a missing normal gives no push. Without a body or a random source the debris is not pushed
    // but still ends on time.
    if (auto* body = object.GetBehaviour<Platform::Physics::RigidBody>();
        body != nullptr && _services.Random != nullptr)
        body->AddForce(NormalOf(entity) * _services.Random->Range(_minimumPower, _maximumPower));
    if (entity.hasReparentTransform()) {
        if (SceneObject* parent = entity.reparentTransform().Target.Get()) object.SetParent(parent);
    }
    _entity = &entity;
    Enabled(true);
}

void SkullCombatBehaviour::Update() {
    if (_entity == nullptr || Now() - _startAt < _duration) return;
    _entity->isDestroyed(true);
    // The reference is cleared after the entity has been marked; the other way round there would
    // be no entity left to mark.
    _entity.Reset();
    Enabled(false);
}

// Tracer.

Platform::Render::LineRenderer* BulletLineCombatBehaviour::Line() const {
    return Owner().GetBehaviour<Platform::Render::LineRenderer>();
}

void BulletLineCombatBehaviour::Spawn(CombatEntity& entity) {
    _entity = &entity;
    _startAt = Now();
    _start = entity.hasPosition() ? entity.position().Vector : Vector3::Zero();
    // Without a Destination the end falls on the start, giving a distance of 0 and a line that
    // does not move.
    _end = entity.hasDestination() ? entity.destination().Position : _start;
    _distance = (_end - _start).Magnitude();
    // A shot that ends where it starts is a point, not a line along a NaN direction.
    _direction = _distance > 0.0f ? (_end - _start) / _distance : Vector3::Zero();
    if (Platform::Render::LineRenderer* line = Line()) {
        line->PositionCount(2);
        line->SetPosition(0, _start);
        line->SetPosition(1, _end);
    }
    Enabled(true);
}

void BulletLineCombatBehaviour::Update() {
    const float t = TimerProgress(Now() - _startAt, _duration);
    if (Platform::Render::LineRenderer* line = Line()) {
        // The direction has unit length, so the start covers _distanceProgress of the distance by
        // t = 1: over 20 units with 0.25 it has moved 2.5 at t = 0.5 and 5 at the end.
        line->SetPosition(0, _start + _direction * (t * _distance * _distanceProgress));
        line->SetPosition(1, _end);
        line->StartColor = Faded(_startColor, t);
        line->EndColor = Faded(_endColor, t);
    }
    if (t < 1.0f || _entity == nullptr) return;
    _entity->isDestroyed(true);
    _entity.Reset();
    Enabled(false);
}

// Circle countdown.

void CircleCountdownCombatBehaviour::Spawn(CombatEntity& entity) {
    _entity = &entity;
    SceneObject& object = Owner();
    Platform::Engine::SetWorldPosition(object, entity.hasPosition() ? entity.position().Vector : Vector3::Zero());
    // The scale is the diameter: a Radius of 3 gives 6.
    const float size = 2.0f * RadiusOf(entity);
    object.LocalScale({size, size, size});
    Enabled(true);
}

void CircleCountdownCombatBehaviour::Update() {
    if (_entity == nullptr) return;
    const float k = TimerProgress(Now() - TimestampOf(*_entity), DurationOf(*_entity));
    // The fill is scaled before the end is tested, so the last frame still shows it at full size.
    // One second into a 4 s countdown its scale is 0.25.
    if (SceneObject* inner = _inner.Get()) inner->LocalScale({k, k, k});
    if (k < 1.0f) return;
    _entity->isDestroyed(true);
    Enabled(false);
}

// Rectangle countdown.

void RectCountdownCombatBehaviour::Spawn(CombatEntity& entity) {
    _entity = &entity;
    SceneObject& object = Owner();
    Platform::Engine::SetWorldPosition(object, entity.hasPosition() ? entity.position().Vector : Vector3::Zero());
    // The object's own scale is reset because the strip's length is written into its shapes below;
    // a leftover scale would stretch it.
    object.LocalScale({1.0f, 1.0f, 1.0f});
    Face(object, NormalOf(entity));
    // Start and duration are fixed at spawn, unlike in the circle and the cone, so the Timestamp
    // and later changes to the Duration have no effect here.
    _startAt = Now();
    _duration = DurationOf(entity);
    const float length = RadiusOf(entity);
    if (Platform::Render::Rectangle* rectangle = _rectangle.Get()) rectangle->Height = length;
    if (Platform::Render::Line* left = _left.Get()) left->End = {0.0f, 0.0f, length};
    if (Platform::Render::Line* right = _right.Get()) right->End = {0.0f, 0.0f, length};
    Enabled(true);
    object.SetActive(true);
}

void RectCountdownCombatBehaviour::Update() {
    if (_entity == nullptr || TimerProgress(Now() - _startAt, _duration) < 1.0f) return;
    Enabled(false);
    _entity->isDestroyed(true);
}

// Cone countdown.

void ConeCountdownCombatBehaviour::Spawn(CombatEntity& entity) {
    _entity = &entity;
    SceneObject& object = Owner();
    Platform::Engine::SetWorldPosition(object, entity.hasPosition() ? entity.position().Vector : Vector3::Zero());
    Face(object, NormalOf(entity));
    // The Cone angle is the full opening in degrees, so half lies on either side of forward.
    // Without a Cone the wedge closes to a line.
    const float half = (entity.hasCone() ? entity.cone().Angle : 0.0f) / 2.0f;
    const float radius = RadiusOf(entity);
    for (const auto& disc : {_outer, _inner, _outline}) {
        if (Platform::Render::Disc* shape = disc.Get()) {
            shape->Radius = radius;
            // The discs count their angle so that the wedge is centred on 90 degrees: an opening
            // of 60 runs from 60 to 120, converted to radians.
            shape->AngleRadiansStart = (90.0f - half) * Platform::Mathf::Deg2Rad;
            shape->AngleRadiansEnd = (90.0f + half) * Platform::Mathf::Deg2Rad;
        }
    }
    const auto side = [radius](Platform::Render::Line* line, float degrees) {
        if (line == nullptr) return;
        const Vector3 p = line->Owner().LocalPosition();
        line->Start = p;
        const float angle = degrees * Platform::Mathf::Deg2Rad;
        // Here 0 degrees points along local z, hence sine for x and cosine for z. For 30 degrees
        // and a radius of 10 the end lies 5 along x and about 8.66 along z from the line's own
        // position.
        line->End = {p.x + std::sin(angle) * radius, 0.0f, p.z + std::cos(angle) * radius};
    };
    side(_left.Get(), half);
    side(_right.Get(), -half);
    Enabled(true);
}

void ConeCountdownCombatBehaviour::Update() {
    if (_entity == nullptr) return;
    const float k = TimerProgress(Now() - TimestampOf(*_entity), DurationOf(*_entity));
    // Growth comes from scaling the inner disc's object; its Radius keeps the full value from
    // Spawn, so the fill reaches the wedge's edge at k = 1.
    if (Platform::Render::Disc* inner = _inner.Get()) inner->Owner().LocalScale({k, k, k});
    if (k < 1.0f) return;
    _entity->isDestroyed(true);
    Enabled(false);
}

} // namespace Ecs::Combat
