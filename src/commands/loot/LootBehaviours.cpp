#include "commands/loot/LootBehaviours.h"

#include "ecs/Structure/StructureEntity.h"

#include <memory>
#include <vector>

namespace Ecs::Loot {

void LootBehaviour::Link(StructureEntity& entity) {
    StructureBehaviour::Link(entity);
    auto animators = std::make_shared<std::vector<Games::SceneBehaviourRef>>();
    for (LootAnimatorBehaviour* animator : Owner().GetBehaviours<LootAnimatorBehaviour>()) {
        animators->push_back(Owner().GetBehaviourRef(*animator));
    }
    if (entity.hasAdditionalBehaviours()) {
        entity.ReplaceAdditionalBehaviours(animators);
    } else {
        entity.AddAdditionalBehaviours(animators);
    }
}

void LootAnimatorBehaviour::StartSpawnAnimation(StructureEntity& structure, float delay, const Platform::Vector3& from,
                                                const Platform::Vector3& to) {
    _delay = delay;
    _from = from;
    _to = to;
    structure.isLocked(false);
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
