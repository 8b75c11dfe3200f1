#pragma once

#include "ai/fsm/FsmBlueprintReaders.h"

namespace Ecs::Fsm {

// The readers of the creature states' nodes: every settings field a node may give, by its name.
void RegisterNpcStateReaders(FsmBlueprintReaders& readers);

} // namespace Ecs::Fsm
