/*
 * Runs the behaviour trees of Game entities in two steps: the reactive system prepares and starts
 * a tree when its component arrives, and the run system updates the started trees on each Execute.
 */
#include "ai/npc/trees/BehaviourTreeSystems.h"

#include "ai/arbolet/BehaviourTree.h"
#include "ai/npc/trees/ITreeDependent.h"
#include "ecs/Game/GameMatcher.h"

namespace Ecs::Npc::Ai::BehaviourTrees {

void PrepareTree(Arbolet::Core::BehaviourTree& tree, GameEntity& owner, const BehaviourTreeDependencies& dependencies) {
    for (int i = 0; i < tree.NodeCount(); ++i)
        if (auto* dependent = dynamic_cast<ITreeDependent*>(tree.GetNode(i))) dependent->Inject(dependencies);
    if (Arbolet::Core::Blackboard* board = tree.GetBlackboard())
        board->Set("Owner", Arbolet::Core::BlackboardValue(Arbolet::Core::RetainedGameEntity(&owner)));
}

BehaviourTreeCreateSystem::BehaviourTreeCreateSystem(const BehaviourTreeCreateSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::BehaviourTree())), Keeps(needs) {}

void BehaviourTreeCreateSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        const auto& tree = entity->behaviourTree().Reference;
        // The component can be there with a null reference, so passing Filter does not yet mean
        // there is a tree to start.
        if (tree == nullptr) continue;
        PrepareTree(*tree, *entity, _dependencies);
        tree->Start();
        tree->BeginTraversal();
    }
}

BehaviourTreeRunSystem::BehaviourTreeRunSystem(const BehaviourTreeRunSystemNeeds& needs)
    : Keeps(needs), _trees(needs._game.GetGroup(GameMatcher::BehaviourTree())) {}

void BehaviourTreeRunSystem::Execute() {
    // The loop walks a copy of the group, so an update that adds or drops a tree component does
    // not disturb the iteration.
    _trees.GetEntities(_buffer);
    for (GameEntity* entity : _buffer) {
        const auto& tree = entity->behaviourTree().Reference;
        if (tree != nullptr && tree->IsInitialized()) tree->Update();
    }
    _buffer.clear();
}

} // namespace Ecs::Npc::Ai::BehaviourTrees
