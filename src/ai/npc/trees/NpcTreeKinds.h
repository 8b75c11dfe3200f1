#pragma once

#include "ai/arbolet/TreeAssets.h"

namespace Ecs::Fsm {
class FsmDependencies;
}

namespace Ecs::Npc::Ai::BehaviourTrees {

// Registers the game's own node kinds with their readers. Every node made reaches the scene through
// `scene`, the run's one values object. A name that is no Game component, or a comparison outside
// the six, refuses the tree naming its file and node.
void RegisterNpcTreeKinds(Arbolet::Core::NodeKinds& kinds, Ecs::Fsm::FsmDependencies& scene);

} // namespace Ecs::Npc::Ai::BehaviourTrees
