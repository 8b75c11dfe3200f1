#include "ui/elements/scene/SceneElementBehaviours.h"

#include "ecs/Combat/CombatEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/ui/RectTransform.h"

namespace Ecs::Duderos {

void AdrenalineRushParticleBehaviour::Spawn(CombatEntity& entity) {
    Platform::Engine::SetWorldPosition(Owner(), entity.position().Vector);
}

void AdrenalineRushParticleBehaviour::Despawn(CombatEntity&) {}

void ResetAnchoredPositionBehaviour::OnEnable() {
    if (auto* rect = Owner().GetBehaviour<Platform::Ui::RectTransform>()) rect->AnchoredPosition(_position);
}

} // namespace Ecs::Duderos
