#pragma once

#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Arbolet::Core {
class BehaviourTree;
}

namespace Ecs::Npc::Ai::BehaviourTrees {

// Hands every node of the tree that reads the scene's values the values object, in node order, and
// sets "Owner" to `owner`.
void PrepareTree(Arbolet::Core::BehaviourTree& tree, GameEntity& owner, const BehaviourTreeDependencies& dependencies);

// What BehaviourTreeCreateSystem keeps.
struct BehaviourTreeCreateSystemNeeds {
    GameContext& _game;
    BehaviourTreeDependencies& _dependencies;
};

// Starts the tree a Game entity is given, and the new one each time it is replaced.
class BehaviourTreeCreateSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                        private Platform::Di::Keeps<BehaviourTreeCreateSystemNeeds> {
public:
    explicit BehaviourTreeCreateSystem(const BehaviourTreeCreateSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasBehaviourTree(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What BehaviourTreeRunSystem keeps.
struct BehaviourTreeRunSystemNeeds {
    GameContext& _game;
};

// Steps every started tree of a Game entity once a frame; a tree that never started (no root) is
// skipped.
class BehaviourTreeRunSystem final : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem>,
                                     private Platform::Di::Keeps<BehaviourTreeRunSystemNeeds> {
public:
    explicit BehaviourTreeRunSystem(const BehaviourTreeRunSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _trees;
    std::vector<GameEntity*> _buffer;
};

} // namespace Ecs::Npc::Ai::BehaviourTrees
