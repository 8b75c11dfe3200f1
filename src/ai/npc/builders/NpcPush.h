#pragma once

#include "ecs/Game/GameFwd.h"

namespace Ecs::Npc::NpcContextExtensions {

// Pushes two overlapping creatures apart along the line between them, each by its own push force's
// share of the overlap of their push radii. Creatures that do not overlap, or stand at the same
// point, stay where they are.
void Push(GameEntity& agent, GameEntity& other);

} // namespace Ecs::Npc::NpcContextExtensions
