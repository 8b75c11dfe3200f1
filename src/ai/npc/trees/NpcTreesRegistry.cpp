/*
 * Adds four NPC tree and ability classes to the composition registry, each under a string equal to
 * its unqualified class name; renaming a class does not change its string.
 */
#include "ai/npc/trees/AbilitiesDatabase.h"
#include "ai/npc/trees/BehaviourTreeDependencyProvider.h"
#include "ai/npc/trees/BehaviourTreeSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterNpcTrees(Composition::Registry& registry) {
    registry.Add<Ecs::Abilities::AbilitiesDatabase>("AbilitiesDatabase");
    registry.Add<Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeDependencyProvider>("BehaviourTreeDependencyProvider");
    registry.Add<Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeCreateSystem>("BehaviourTreeCreateSystem");
    registry.Add<Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeRunSystem>("BehaviourTreeRunSystem");
}

} // namespace Registries
