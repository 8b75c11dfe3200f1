#include "ai/npc/builders/NpcPush.h"

#include "ecs/Game/GameEntity.h"

#include <cmath>

namespace Ecs::Npc::NpcContextExtensions {

namespace {

// A push force given back without its radius (a woken or released creature's, from its NPC row)
// pushes from the creature's centre.
float RadiusOf(const GameEntity& entity) { return entity.hasPushRadius() ? entity.pushRadius().Value : 0.0f; }

} // namespace

void Push(GameEntity& agent, GameEntity& other) {
    const Platform::Vector3 d = agent.position().Vector - other.position().Vector;
    const float r = RadiusOf(agent) + RadiusOf(other);
    const float squared = d.SqrMagnitude();
    if (squared >= r * r) return;
    // Too short a distance has no direction: n is zero and neither moves.
    const Platform::Vector3 n = d.Normalized();
    const float m = std::sqrt(squared);
    const float overlap = m - r;
    agent.ReplacePosition(agent.position().Vector - n * (overlap * agent.pushForce().Value));
    other.ReplacePosition(other.position().Vector + n * (overlap * other.pushForce().Value));
}

} // namespace Ecs::Npc::NpcContextExtensions
