#include "commands/loot/LootBehaviours.h"

#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/EContainerType.h"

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
    auto animators = std::make_shared<std::vector<Games::SceneBehaviourRef>>();
    for (LootAnimatorBehaviour* animator : Owner().GetBehaviours<LootAnimatorBehaviour>()) {
        animators->push_back(Owner().GetBehaviourRef(*animator));
    }
    if (entity.hasAdditionalBehaviours()) {
        entity.ReplaceAdditionalBehaviours(animators);
    } else {
        entity.AddAdditionalBehaviours(animators);
    }
    Owner().SetActive(true);
}

void LootBehaviour::OnPickUp() {
    StructureEntity* entity = Entity();
    if (entity == nullptr || !entity->hasAdditionalBehaviours() || !entity->additionalBehaviours().References) return;
    for (const Games::SceneBehaviourRef& reference : *entity->additionalBehaviours().References) {
        if (auto* animator = dynamic_cast<LootAnimatorBehaviour*>(reference.Get())) animator->Return(*entity);
    }
}

void LootAnimatorBehaviour::StartSpawnAnimation(StructureEntity& structure, float delay, const Platform::Vector3& from,
                                                const Platform::Vector3& to) {
    _delay = delay;
    _from = from;
    _to = to;
    structure.isLocked(false);
    Return(structure);
}

void LootAnimatorBehaviour::Return(StructureEntity& structure) {
    Platform::Engine::SceneObject* visual = _visual.Get();
    if (visual == nullptr) return;
    _visual = {};
    if (structure.hasReturnToPool()) {
        structure.ReplaceReturnToPool(visual->InstanceId());
    } else {
        structure.AddReturnToPool(visual->InstanceId());
    }
}

} // namespace Ecs::Loot
