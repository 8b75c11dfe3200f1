/*
 * Separates two creatures whose push radii overlap: Push copies both positions, PushApart works
 * out the new places on the copies, and only a true result is written back to the entities.
 */
#include "ai/npc/builders/NpcPush.h"

#include "ecs/Game/GameEntity.h"

#include <cmath>

namespace Ecs::Npc::NpcContextExtensions {

float PushRadiusOf(const GameEntity& entity) { return entity.hasPushRadius() ? entity.pushRadius().Value : 0.0f; }

bool PushApart(Platform::Vector3& agent, float agentRadius, float agentForce, Platform::Vector3& other,
               float otherRadius, float otherForce) {
    const Platform::Vector3 d = agent - other;
    const float r = agentRadius + otherRadius;
    const float squared = d.SqrMagnitude();
    // Creatures that just touch count as apart, and so do two without any radius.
    if (squared >= r * r) return false;
    // Too short a distance has no direction: n is zero and neither moves.
    const Platform::Vector3 n = d.Normalized();
    const float m = std::sqrt(squared);
    // Negative here, so the signs below push outward: radii 2 and 2 at distance 3 give -1, and
    // forces of 0.5 move each creature 0.5 away, to distance 4.
    const float overlap = m - r;
    agent = agent - n * (overlap * agentForce);
    other = other + n * (overlap * otherForce);
    return true;
}

void Push(GameEntity& agent, GameEntity& other) {
    Platform::Vector3 a = agent.position().Vector;
    Platform::Vector3 o = other.position().Vector;
    if (!PushApart(a, PushRadiusOf(agent), agent.pushForce().Value, o, PushRadiusOf(other), other.pushForce().Value))
        return;
    agent.ReplacePosition(a);
    other.ReplacePosition(o);
}

} // namespace Ecs::Npc::NpcContextExtensions
