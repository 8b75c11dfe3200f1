#pragma once

#include "ecs/Game/GameFwd.h"
#include "platform/math/Vector3.h"

namespace Ecs::Npc::NpcContextExtensions {

// Pushes two overlapping creatures apart along the line between them, each by its own push force's
// share of the overlap of their push radii. Creatures that do not overlap, or stand at the same
// point, stay where they are.
void Push(GameEntity& agent, GameEntity& other);

// The push radius a creature pushes with: a push force given back without its radius (a woken or
// released creature's, from its NPC row) pushes from the creature's centre.
float PushRadiusOf(const GameEntity& entity);

// What Push works out, on places of the caller's: false when the two do not overlap and neither
// is to be moved; true when both are to be given their new places (which stay the same for two at
// one point).
bool PushApart(Platform::Vector3& agent, float agentRadius, float agentForce, Platform::Vector3& other,
               float otherRadius, float otherForce);

} // namespace Ecs::Npc::NpcContextExtensions
