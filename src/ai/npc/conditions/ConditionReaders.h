#pragma once

#include "ai/fsm/FsmBlueprintReaders.h"
#include "ai/fsm/FsmDependencies.h"

namespace Ecs::Fsm {

// Registers the creature conditions by class name, each reading its stored keys. A comparison or
// other enumeration given by a name outside its members is refused when the blueprint loads, naming
// the file and the node. The conditions read the scene through dependencies, which outlives them.
void RegisterConditionReaders(FsmBlueprintReaders& readers, FsmDependencies& dependencies);

} // namespace Ecs::Fsm
