#pragma once

#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstdint>

namespace Ecs::Npc::Ai::BehaviourTrees {

// What BehaviourTreeDependencyProvider keeps.
struct BehaviourTreeDependencyProviderNeeds {
    Handlers::AttackWithMagazineListener& _attackWithMagazine;
    Combat::IVisualEffectsSettings& _visualEffectsSettings;
    Combat::ProjectileDatabase& _projectileDatabase;
    UmpireContext& _umpire;
    BehaviourTreeDependencies& _dependencies;
};

// Fills the tree tasks' values with this scene's when the scene container makes it. Disposing it
// empties them only while they are still its own, so an older scene going away after a newer one
// came up leaves the newer scene's values alone.
class BehaviourTreeDependencyProvider final : public Platform::Di::IDisposable,
                                              private Platform::Di::Keeps<BehaviourTreeDependencyProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit BehaviourTreeDependencyProvider(const BehaviourTreeDependencyProviderNeeds& needs);

    void Dispose() override;

private:
    std::uint64_t _id;
};

} // namespace Ecs::Npc::Ai::BehaviourTrees
