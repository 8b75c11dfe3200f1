#pragma once

// What several creature states share: the clock they read and the target they would pick.

#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/Time.h"

namespace Ecs::Fsm::NpcStateHelpers {

// Real time since start-up: named pauses, turns and timestamps run on it, also while paused.
inline float Now(const Platform::Engine::ITime& time) { return static_cast<float>(time.RealtimeSinceStartup()); }

// The heaviest creature the agent sees or hears; none for a creature without senses.
inline GameEntity* HeaviestTarget(GameContext& game, const GameEntity& agent) {
    if (!agent.hasVisionList() || !agent.hasHearingList()) return nullptr;
    return Games::GameContextExtensions::FindTargetWithMostWeight(game, agent);
}

inline GameEntity* Find(GameContext& game, ::InstanceId id) { return GetEntityWithId(game, id); }

} // namespace Ecs::Fsm::NpcStateHelpers
