/*
 * Picks the target that matters most to an agent from what it sees and hears. Queries for an
 * entity look up each remembered id and rank by the weight stored on the pursued entity. Queries
 * for an id rank by the entry's own Significance and look nothing up, so they can return an id
 * whose entity is gone. Noise sources are ranked apart, by loudness.
 */
#include "creatures/GameContextExtensions.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

namespace Ecs::Games {

namespace {

// The weight a pursued entity holds for the agent; -1 when it holds none.
float WeightFor(const GameEntity& entity, InstanceId agent) {
    if (!entity.hasCurrentPursueWeight()) return -1.0f;
    const float* weight = entity.currentPursueWeight().Dictionary.Find(agent);
    return weight != nullptr ? *weight : -1.0f;
}

} // namespace

GameEntity* GameContextExtensions::GetTargetWithMostWeight(GameContext& game, InstanceId agent,
                                                           std::span<const LastKnown> list) {
    GameEntity* best = nullptr;
    float bestWeight = -1.0f;
    // Gone entities and noise sources are skipped wherever they stand, the first entry included.
    for (const LastKnown& entry : list) {
        GameEntity* entity = GetEntityWithId(game, entry.Id);
        if (entity == nullptr || entity->hasNoiseSource()) continue;
        const float weight = WeightFor(*entity, agent);
        // The null test lets an entity of weight -1 be chosen when nothing better follows, and
        // equal weights keep the earlier entry. Weights of -1, 0 and 0 give the second.
        if (best == nullptr || weight > bestWeight) {
            best = entity;
            bestWeight = weight;
        }
    }
    return best;
}

GameEntity* GameContextExtensions::FindTargetWithMostWeight(GameContext& game, const GameEntity& agent) {
    const InstanceId id = agent.id().Value;
    GameEntity* seen = GetTargetWithMostWeight(game, id, agent.visionList().List);
    GameEntity* heard = GetTargetWithMostWeight(game, id, agent.hearingList().List);
    if (seen == nullptr) return heard;
    if (heard == nullptr) return seen;
    // A tie goes to the heard one, also when both weigh -1.
    return WeightFor(*seen, id) > WeightFor(*heard, id) ? seen : heard;
}

GameEntity* GameContextExtensions::FindNoiseSourceWithMostWeight(GameContext& game, const GameEntity& agent) {
    GameEntity* best = nullptr;
    for (const LastKnown& entry : agent.hearingList().List) {
        GameEntity* entity = GetEntityWithId(game, entry.Id);
        if (entity == nullptr || !entity->hasNoiseSource()) continue;
        // Radius and distance play no part here, and equal amounts keep the earlier source.
        if (best == nullptr || entity->loudness().Amount > best->loudness().Amount) best = entity;
    }
    return best;
}

InstanceId GameContextExtensions::GetTargetIdWithMostWeight(std::span<const LastKnown> list) {
    if (list.empty()) return InstanceId::None();
    const LastKnown* best = &list.front();
    for (const LastKnown& entry : list) {
        // A leading entry without an id gives way to the next one whatever its significance: none
        // with 5, then A with 2, gives A.
        if (best->Id == InstanceId::None() || entry.Significance > best->Significance) best = &entry;
    }
    return best->Id;
}

InstanceId GameContextExtensions::FindTargetIdWithMostWeight(const GameEntity& agent) {
    const InstanceId seen = GetTargetIdWithMostWeight(agent.visionList().List);
    // Anything seen wins, however significant a sound may be.
    if (seen != InstanceId::None()) return seen;
    return GetTargetIdWithMostWeight(agent.hearingList().List);
}

bool GameContextExtensions::HasLastKnow(std::span<const LastKnown> list, InstanceId id) {
    for (const LastKnown& entry : list) {
        if (entry.Id == id) return true;
    }
    return false;
}

} // namespace Ecs::Games
