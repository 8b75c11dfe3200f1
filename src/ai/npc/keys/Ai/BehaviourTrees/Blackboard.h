#pragma once

// Least form: the floats the creature code keeps; the behaviour trees complete it.

#include "platform/core/InsertionOrderedMap.h"

#include <cstdint>
#include <memory>

namespace Ecs::Npc::Ai::BehaviourTrees {

// A creature's blackboard: floats by int key (timed gates, stored vectors).
class Blackboard {
public:
    ::Platform::InsertionOrderedMap<std::int32_t, float> Floats;
};
using BlackboardHandle = std::shared_ptr<Blackboard>;

} // namespace Ecs::Npc::Ai::BehaviourTrees
