/*
 * Answers questions about a creature's list of perceived entities and its wariness maps, and
 * prunes those maps. Records are found by walking the list from the front, map values through the
 * map's own lookup. No state is kept between calls, and only the pruning changes what it is given.
 */
#include "ai/npc/perception/WarinessExtensions.h"

#include "ecs/Game/GameEntity.h"
#include "services/logging/D.h"

namespace Ecs::Npc {

float WarinessExtensions::GetWarinessMaximum(const GameEntity& agent) {
    const float hearing = agent.hasHearingWariness() ? agent.hearingWariness().Maximum : 0.0f;
    const float vision = agent.hasVisionWariness() ? agent.visionWariness().Maximum : 0.0f;
    return std::max(hearing, vision);
}

bool WarinessExtensions::Has(std::span<const Games::LastKnown> list, ::InstanceId id) {
    for (const Games::LastKnown& entry : list) {
        if (entry.Id == id) return true;
    }
    return false;
}

// Hands back a copy of the first match.
Games::LastKnown WarinessExtensions::Get(std::span<const Games::LastKnown> list, ::InstanceId id) {
    for (const Games::LastKnown& entry : list) {
        if (entry.Id == id) return entry;
    }
    D::Error(Tag, "LastKnown does not exits. [" + id.ToString() + "]");
    return {};
}

float WarinessExtensions::GetAmount(const WarinessMap& list, ::InstanceId id) {
    const float* value = list.Find(id);
    return value != nullptr ? *value : -1.0f;
}

float WarinessExtensions::Maximum(const WarinessMap& list) {
    float maximum = 0.0f;
    for (const float value : list.Values()) maximum = std::max(maximum, value);
    return maximum;
}

bool WarinessExtensions::ClearLowWariness(WarinessMap& list) {
    // Ids are gathered first and erased after the loop, so the map is not changed while it is
    // being stepped through. Unlike Advance, this also drops an entry that has only just begun to
    // rise.
    Games::InstanceIdPooledList::Scope low(Games::InstanceIdPooledList::Spawn());
    for (const auto& [id, value] : list.Entries()) {
        if (value < LowWariness) low.List().push_back(id);
    }
    for (const ::InstanceId id : low.List()) list.Erase(id);
    return !low.List().empty();
}

} // namespace Ecs::Npc
