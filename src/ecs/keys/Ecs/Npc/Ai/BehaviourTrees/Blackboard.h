#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include <memory>

namespace Ecs::Npc::Ai::BehaviourTrees {

// A creature's blackboard: floats by int key.
class Blackboard;
using BlackboardHandle = std::shared_ptr<Blackboard>;

} // namespace Ecs::Npc::Ai::BehaviourTrees
