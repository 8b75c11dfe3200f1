/*
 * Ties the shared tree values to one scene: construction fills them and keeps the filler number in
 * _id, and Dispose hands that number back to empty them.
 */
#include "ai/npc/trees/BehaviourTreeDependencyProvider.h"

namespace Ecs::Npc::Ai::BehaviourTrees {

BehaviourTreeDependencyProvider::BehaviourTreeDependencyProvider(const BehaviourTreeDependencyProviderNeeds& needs)
    : Keeps(needs), _id(needs._dependencies.Fill(&needs._attackWithMagazine, &needs._visualEffectsSettings,
                                                 &needs._projectileDatabase, &needs._umpire)) {}

void BehaviourTreeDependencyProvider::Dispose() { _dependencies.Empty(_id); }

} // namespace Ecs::Npc::Ai::BehaviourTrees
