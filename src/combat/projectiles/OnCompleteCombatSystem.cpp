#include "combat/projectiles/OnCompleteCombatSystem.h"

#include "combat/keys/Events/IOnCompleteListener.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/CombatMatcher.h"

namespace Ecs::Combat {

OnCompleteCombatSystem::OnCompleteCombatSystem(CombatContext& combat)
    : AReactiveSystem(combat.CreateCollector(CombatMatcher::Complete())) {}

void OnCompleteCombatSystem::React(std::vector<CombatEntity*>& entities) {
    for (CombatEntity* entity : entities) {
        // A listener may change the entity; each one told is the one listed when the walk began.
        const std::vector<Events::IOnCompleteListener*> listeners = entity->onCompleteListener().List;
        for (Events::IOnCompleteListener* listener : listeners) listener->OnComplete(*entity);
    }
}

} // namespace Ecs::Combat
