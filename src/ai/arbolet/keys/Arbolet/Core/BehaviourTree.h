#pragma once

// Least stand-in: the Game components need this type now; its subsystem completes it.

#include <memory>

namespace Arbolet::Core {

// A behaviour tree run for an entity.
class BehaviourTree;
using BehaviourTreeHandle = std::shared_ptr<BehaviourTree>;

} // namespace Arbolet::Core
