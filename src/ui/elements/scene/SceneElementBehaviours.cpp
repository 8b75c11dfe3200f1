/*
 * Moves and plays small scene effects as they are spawned, placed, taken back or enabled. A
 * particle system that is gone is skipped, but the rain object is still placed or detached.
 */
#include "ui/elements/scene/SceneElementBehaviours.h"

#include "ecs/Combat/CombatEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"

namespace Ecs::Duderos {

void AdrenalineRushParticleBehaviour::Spawn(CombatEntity& entity) {
    Platform::Engine::SetWorldPosition(Owner(), entity.position().Vector);
}

void AdrenalineRushParticleBehaviour::Despawn(CombatEntity&) {}

void RainBehaviour::SetParent(Platform::Engine::SceneObject*) {
    if (auto* effect = _particleSystem.Get()) effect->Play();
    // Zeroes the local placement, so reused rain sits at its new parent's origin rather than at an
    // offset left from earlier.
    Owner().LocalPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
    Owner().LocalRotation(Platform::Quaternion::Identity());
}

void RainBehaviour::Clear() {
    if (auto* effect = _particleSystem.Get()) effect->Stop();
    Owner().SetParent(nullptr);
}

void ResetAnchoredPositionBehaviour::OnEnable() {
    if (auto* rect = Owner().GetBehaviour<Platform::Ui::RectTransform>()) rect->AnchoredPosition(_position);
}

} // namespace Ecs::Duderos
