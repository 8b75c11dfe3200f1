/*
 * Turns a structure entity into a loot pile and animates its flight from the body to its spot.
 * Linking the pile also lists its animators on the entity, and OnPickUp later finds them through
 * that list. A spawn request runs as a coroutine that waits out the delay, moves the object once a
 * frame and finally unlocks the structure. The flight number and the held structure are the shared
 * state that tells a running flight whether to go on.
 */
#include "commands/loot/LootBehaviours.h"

#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/EContainerType.h"
#include "platform/engine/WorldPose.h"
#include "platform/tasks/Scheduler.h"
#include "services/logging/D.h"

#include <algorithm>

#include <memory>
#include <vector>

namespace Ecs::Loot {

void LootBehaviour::Link(StructureEntity& entity) {
    entity.AddActionId(_placement._actionId);
    entity.isIgnoreRotation(true);
    entity.AddOffset(_offset);
    entity.AddPointOfView(_pointOfView);
    entity.isVisibleActionIcon(false);
    // The loot container builder makes it the pile's one-cell container.
    entity.AddCreateContainer(Storekeeper::EContainerType::Loot, 1);
    StructureBehaviour::Link(entity);
    _placement.AddTo(entity, Owner(), false);
    entity.AddBacklightRadius(_backlightRadius);
    entity.AddBacklightOffset(_backlightOffset);
    entity.AddRadarIcon(_radarIcon);
    for (LootAnimatorBehaviour* animator : Owner().GetBehaviours<LootAnimatorBehaviour>()) animator->Link(entity);
    Owner().SetActive(true);
}

// The list may hold other kinds of behaviour and references whose target is gone; the cast yields
// null for both, and they are skipped.
void LootBehaviour::OnPickUp() {
    StructureEntity* entity = Entity();
    if (entity == nullptr || !entity->hasAdditionalBehaviours() || !entity->additionalBehaviours().References) return;
    for (const Games::SceneBehaviourRef& reference : *entity->additionalBehaviours().References) {
        if (auto* animator = dynamic_cast<LootAnimatorBehaviour*>(reference.Get())) animator->Return(*entity);
    }
}

// Rises from 0 to 1 at half time and returns to 0, so with the default height of 1.25 the pile
// peaks 1.25 above its start.
Platform::Tween::AnimationCurve LootAnimatorBehaviour::ArcCurve() {
    return Platform::Tween::AnimationCurve(std::vector<Platform::Tween::Keyframe>{
        {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -4.0f, -4.0f}});
}

void LootAnimatorBehaviour::Link(StructureEntity& entity) {
    if (!entity.hasAdditionalBehaviours() || !entity.additionalBehaviours().References) {
        entity.ReplaceAdditionalBehaviours(std::make_shared<std::vector<Games::SceneBehaviourRef>>());
    }
    // Copying the shared pointer keeps the list alive while the component that holds it is
    // replaced.
    auto references = entity.additionalBehaviours().References;
    references->push_back(Owner().GetBehaviourRef(*this));
    entity.ReplaceAdditionalBehaviours(references);
}

void LootAnimatorBehaviour::OnSpawn(StructureEntity& structure, float delay, const Platform::Vector3& initial,
                                    const Platform::Vector3& target) {
    _delay = delay;
    _from = initial;
    _to = target;
    Hold(&structure);
    // Raising the number makes any earlier flight stop at its next check, so two flights never
    // move the object in turns.
    const std::uint32_t flight = ++_flight;
    // Without frames to wait for, the end pose and the unlocking both happen before this call
    // returns.
    if (_scheduler == nullptr || _time == nullptr) {
        ProcessAnimation(1.0f, initial, target);
        Land(structure);
        return;
    }
    if (Platform::Engine::SceneObject* visual = _visual.Get()) visual->SetActive(false);
    Fly(flight, delay, initial, target).Own(_lifetime.Token()).OnFailed([](std::exception_ptr error) {
        D::Error("[LootAnimatorBehaviour] The flight failed: " + Platform::Tasks::DescribeException(error));
    });
}

// The vectors are taken by value because the coroutine runs on after OnSpawn has returned, when
// the caller's references may be dead.
Platform::Tasks::Task<> LootAnimatorBehaviour::Fly(std::uint32_t flight, float delay, Platform::Vector3 initial,
                                                   Platform::Vector3 target) {
    // The pile may go with its location mid-flight: then the flight just ends.
    // A newer flight took over, or the pile went; a pile that went is let go here.
    const auto gone = [this, flight] {
        // The number is tested first: when a newer flight has taken over, _structure belongs to
        // that flight, and the old one must leave without releasing it.
        if (flight != _flight) return true;
        if (_structure.Get() != nullptr && _structure->isEnabled()) return false;
        Hold(nullptr);
        return true;
    };
    float t = 0.0f;
    co_await _scheduler->WaitForFrames(1, _lifetime.Token());
    // Each wait is followed by this check, since the structure can be destroyed or disabled
    // between frames.
    if (gone()) co_return;
    while (delay > 0.0f) {
        delay -= _time->DeltaTime();
        co_await _scheduler->WaitForFrames(1, _lifetime.Token());
        if (gone()) co_return;
    }
    if (Platform::Engine::SceneObject* visual = _visual.Get()) visual->SetActive(true);
    // A flight of no length lands at once.
    if (_duration <= 0.0f) ProcessAnimation(1.0f, initial, target);
    // Testing the duration here also keeps the division below away from zero.
    while (_duration > 0.0f && t <= _duration) {
        ProcessAnimation(t / _duration, initial, target);
        t += _time->DeltaTime();
        co_await _scheduler->WaitForFrames(1, _lifetime.Token());
        if (gone()) co_return;
    }
    // No wait lies between the last check and this line, so the structure is still held.
    Land(*_structure);
}

void LootAnimatorBehaviour::Land(StructureEntity& structure) {
    structure.isLocked(false);
    Hold(nullptr);
}

void LootAnimatorBehaviour::Hold(StructureEntity* structure) {
    // The old subscription is removed while _structure still points to its entity, which is why
    // the reset comes last. Holding the same structure again keeps the existing subscription
    // instead of adding a second.
    if (StructureEntity* held = _structure.Get(); held != nullptr && held != structure) {
        held->OnDestroyEntity().Unsubscribe(_destroyToken);
        _destroyToken = 0;
    }
    if (structure != nullptr && structure != _structure.Get()) {
        _destroyToken = structure->OnDestroyEntity().Subscribe([this](Platform::Ecs::Entity*) { Hold(nullptr); });
    }
    _structure.Reset(structure);
}

// With the default curves, a flight from x 2 to x 6 is at x 4 and 1.25 above its start at progress
// 0.5. Height is measured from initial.y alone; target.y is not read.
void LootAnimatorBehaviour::ProcessAnimation(float progress, const Platform::Vector3& initial,
                                             const Platform::Vector3& target) {
    const float a = _curveXZ.Evaluate(progress);
    const float x = initial.x + (target.x - initial.x) * a;
    const float z = initial.z + (target.z - initial.z) * a;
    const float y = initial.y + _height * _curveY.Evaluate(progress);
    Platform::Engine::SetWorldPosition(Owner(), {x, y, z});
    // Clamping keeps a curve that overshoots from enlarging or mirroring the pile.
    const float scale = std::clamp(_curveScale.Evaluate(progress), 0.0f, 1.0f);
    Owner().LocalScale({scale, scale, scale});
}

void LootAnimatorBehaviour::Return(StructureEntity& structure) {
    Platform::Engine::SceneObject* visual = _visual.Get();
    if (visual == nullptr) return;
    // Forgetting the visual first means a second call finds nothing and makes no second request.
    _visual = {};
    if (structure.hasReturnToPool()) {
        structure.ReplaceReturnToPool(visual->InstanceId());
    } else {
        structure.AddReturnToPool(visual->InstanceId());
    }
}

} // namespace Ecs::Loot
