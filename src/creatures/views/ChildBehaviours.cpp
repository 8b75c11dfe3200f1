/*
 * Carries values between a view's parts and its game entity. Some behaviours write a radius or a
 * size into the entity once at link; others register as a listener and adjust the model or the
 * line at each change. Those that keep the entity let go of it in Unlink, and the timed destroy
 * reads that reference again after its wait to learn whether it still applies.
 */
#include "creatures/views/ChildBehaviours.h"

#include "creatures/CreatureMath.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/LogSink.h"
#include "platform/tasks/Scheduler.h"

#include <cmath>
#include <string>

namespace Ecs::Games::Behaviours {

void ActionGameBehaviour::Link(GameEntity& entity) { entity.ReplaceActionRadius(_radius); }

void SizeGameBehaviour::Link(GameEntity& entity) {
    // Without a collider the entity gets no Size at all, rather than a zero one.
    if (Platform::Physics::ACollider* collider = _collider.Get()) entity.AddSize(collider->WorldBounds().Size());
}

void SpawnRadiusBehaviour::Link(GameEntity& entity) { entity.AddSpawnRadius(_ignoreRadius, _radius); }

// Locked rotation -----------------------------------------------------------------------------

void LockRotationBehaviour::Link(GameEntity& entity) {
    _entity = &entity;
    // The heading is taken once, here; an entity without a Rotation counts as heading 0.
    _defaultAngle = CreatureMath::Yaw(entity.hasRotation() ? entity.rotation().Angle : 0.0f);
    entity.ReplaceOnRotationChangedListener(BehaviourListener<IOnRotationChangedListener>(*this));
}

void LockRotationBehaviour::Unlink() {
    // The listener is removed only while it is still this behaviour. Link replaces whatever
    // listener was there, so another one may have taken the place since, and it must stay.
    if (_entity != nullptr && _entity->isEnabled() && _entity->hasOnRotationChangedListener() &&
        _entity->onRotationChangedListener().Reference.Is(this)) {
        _entity->RemoveOnRotationChangedListener();
    }
    _entity.Reset();
}

void LockRotationBehaviour::OnRotationChanged(GameEntity& entity) {
    if (!entity.hasBehaviour()) return;
    if (Platform::Engine::ABehaviour* view = entity.behaviour().Component.Get()) {
        // The change itself is ignored: the stored heading is written back over whatever the view
        // was turned to.
        view->Owner().LocalRotation(_defaultAngle);
    }
}

// Line variants -------------------------------------------------------------------------------

void LineRendererVariantsGameBehaviour::Link(GameEntity& entity) {
    _entity = &entity;
    entity.ReplaceOnIndexChangedListener(BehaviourListener<IOnIndexChangedListener>(*this));
    // The listener hears only of later changes, so the index the entity already has is applied by
    // hand.
    OnIndexChanged(entity);
}

void LineRendererVariantsGameBehaviour::Unlink() {
    if (_entity != nullptr && _entity->isEnabled() && _entity->hasOnIndexChangedListener() &&
        _entity->onIndexChangedListener().Reference.Is(this)) {
        _entity->RemoveOnIndexChangedListener();
    }
    _entity.Reset();
}

void LineRendererVariantsGameBehaviour::OnIndexChanged(GameEntity& entity) {
    Platform::Render::LineRenderer* renderer = _renderer.Get();
    if (renderer == nullptr || !entity.hasIndex()) return;
    const int index = entity.index().Value;
    // With 3 variants, 0 to 2 pass while -1 and 3 are logged. The sign is tested first because the
    // cast would turn -1 into a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= _variants.size()) {
        Platform::LogSink::Instance().Write(Platform::ELogLevel::Error,
                                            "[LineRendererVariantsGameBehaviour] \"" + Owner().Name() + "\": index " +
                                                std::to_string(index) + " outside its " +
                                                std::to_string(_variants.size()) + " variants");
        return;
    }
    const LineRendererSettings& variant = _variants[static_cast<std::size_t>(index)];
    renderer->WidthCurve = variant.Curve;
    renderer->Materials = variant.Materials;
}

// Timed destroy -------------------------------------------------------------------------------

void DestroyAfterTimeGameBehaviour::Link(GameEntity& entity) {
    _entity = &entity;
    _wait = Wait();
}

Platform::Tasks::Task<> DestroyAfterTimeGameBehaviour::Wait() {
    // Seconds become whole milliseconds, rounded to the nearest: the default 3.0 gives 3000.
    const auto milliseconds = static_cast<std::int64_t>(std::lround(static_cast<double>(_time) * 1000.0));
    co_await _scheduler.WaitMilliseconds(milliseconds, Platform::Tasks::ETimeKind::Real, _lifetime.Token());
    // Unlink empties the reference during the wait, so an unlinked view destroys nothing when the
    // time is up.
    if (_entity != nullptr && _entity->isEnabled()) _entity->isDestroyed(true);
}

void DestroyAfterTimeGameBehaviour::OnDestroy() { _lifetime.Cancel(); }

} // namespace Ecs::Games::Behaviours
