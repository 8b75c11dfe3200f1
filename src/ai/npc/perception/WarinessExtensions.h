#pragma once

// Helpers over what a creature perceives and how sure it is of each perceived entity.

#include "ai/npc/keys/LastKnown.h"
#include "core/ids/InstanceId.h"
#include "creatures/GamePooledLists.h"
#include "platform/core/InsertionOrderedMap.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <span>

class GameEntity;

namespace Ecs::Npc {

// A creature's wariness of each perceived entity, 0..1, in the order the entities were first perceived.
using WarinessMap = Platform::InsertionOrderedMap<::InstanceId, float>;

struct WarinessExtensions {
    static constexpr const char* Tag = "[WarinessExtensions]";
    // Entries below this are forgotten.
    static constexpr float LowWariness = 0.01f;

    // The larger of the hearing and vision maxima (a sense the creature lacks counts 0).
    static float GetWarinessMaximum(const GameEntity& agent);
    static bool Has(std::span<const Games::LastKnown> list, ::InstanceId id);
    // The record of that id; an error and an empty record when the list has none.
    static Games::LastKnown Get(std::span<const Games::LastKnown> list, ::InstanceId id);
    // -1 when the id has no entry.
    static float GetAmount(const WarinessMap& list, ::InstanceId id);
    // Never below 0, so 0 for an empty map.
    static float Maximum(const WarinessMap& list);
    // Removes every entry under 0.01; true when anything went.
    static bool ClearLowWariness(WarinessMap& list);

    // amount / time, where a time of 0 (a deaf or blinded creature has all times 0) sends the value
    // straight to its end: a gain to 1, a loss to 0, and no change at all for 0 / 0. A NaN would
    // otherwise stay in the map for ever and spoil its maximum.
    static float Rate(float amount, float time) {
        if (time != 0.0f) return amount / time;
        if (amount > 0.0f) return std::numeric_limits<float>::infinity();
        if (amount < 0.0f) return -std::numeric_limits<float>::infinity();
        return 0.0f;
    }

    static float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

    // One pass over the map: rate(id) added to each entry and clamped; the largest value written is
    // returned, also when its entry is then dropped for being low. An entry under 0.01 is dropped
    // unless it rose in this pass: a new sighting starts at 0, and at a high frame rate one frame's
    // gain alone stays under 0.01, so dropping it would keep a creature from ever noticing anything.
    // rate may read the map, and values change in place while stepping through it; only the
    // forgotten keys are gathered in a pooled list, and dropped after the pass.
    template <class TRate>
    static float Advance(WarinessMap& list, TRate&& rate) {
        Games::InstanceIdPooledList::Scope forgotten(Games::InstanceIdPooledList::Spawn());
        float maximum = 0.0f;
        for (const auto& entry : list.Entries()) {
            const ::InstanceId id = entry.first;
            float* value = list.Find(id);
            const float change = rate(id);
            const float next = Clamp01(*value + change);
            *value = next;
            maximum = std::max(maximum, next);
            if (next < LowWariness && !(change > 0.0f)) forgotten.List().push_back(id);
        }
        for (const ::InstanceId id : forgotten.List()) list.Erase(id);
        return maximum;
    }
};

} // namespace Ecs::Npc
