/*
 * Turns changes in the world into values of quest conditions. Each listener takes the changed
 * thing's name as a key, finds the condition entities indexed under it, and passes a new value to
 * WriteConditionValue. What differs is when an existing value is replaced: statistics need a real
 * move, rooms and signals need to be active.
 */
#include "progression/quests/hooks/QuestChangedListeners.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"

#include <cmath>

namespace Ecs::Quests {

// The value goes in before Refreshed is set, so whatever reacts to the flag already reads the new
// number.
void WriteConditionValue(QuestEntity& entity, double value) {
    entity.ReplaceValue(value);
    entity.isRefreshed(true);
}

// --- Statistics ---

QuestStatisticsChangedListener::QuestStatisticsChangedListener(const QuestStatisticsChangedListenerNeeds& needs)
    : Keeps(needs), _context(needs._quests.Context()) {}

bool QuestStatisticsChangedListener::Accepts(const std::string& parameter) const {
    return _hooks.HasParameter(parameter);
}

bool QuestStatisticsChangedListener::Moved(double stored, double next) {
    // A stored non-number (the average of a counter that had no value yet) would never compare as
    // moved, and the condition would be stuck: any real number replaces it.
    if (std::isnan(stored) || std::isnan(next)) return std::isnan(stored) != std::isnan(next);
    // A difference equal to the tolerance does not count as moved. Two equal infinities give a
    // non-number here, which compares false and so also counts as unmoved.
    return std::fabs(stored - next) > StatisticsValueTolerance;
}

void QuestStatisticsChangedListener::OnStatisticsChanged(const std::string& parameter,
                                                         const Zelk::Statistics::StatisticsEntry& entry) {
    for (QuestEntity* entity : GetEntitiesWithKey(_context, parameter)) {
        // Conditions under one key may read different figures of the same entry; without a value
        // key it is the total.
        const auto key = entity->hasValueKey() ? entity->valueKey().Type : Zelk::Statistics::EValueKey::Total;
        const double next = entry[key];
        // A condition without a value takes the first one whatever it is, even 0.
        if (entity->hasValue() && !Moved(entity->value().Value, next)) continue;
        WriteConditionValue(*entity, next);
    }
}

// --- Rooms ---

QuestRoomChangedListener::QuestRoomChangedListener(const QuestRoomChangedListenerNeeds& needs)
    : Keeps(needs), _context(needs._quests.Context()) {}

void QuestRoomChangedListener::OnRoomActivate(const StructureEntity& structure) {
    if (!structure.hasName()) return;
    for (QuestEntity* entity : GetEntitiesWithKey(_context, structure.name().Value)) {
        // A condition that already has its value keeps it when the structure is inactive, so a
        // room once counted is not taken back.
        if (!entity->hasValue() || structure.isActive()) WriteConditionValue(*entity, 1.0);
    }
}

// --- Structures ---

QuestStructureChangedListener::QuestStructureChangedListener(const QuestStructureChangedListenerNeeds& needs)
    : Keeps(needs), _context(needs._quests.Context()) {}

void QuestStructureChangedListener::OnSignalChanged(const StructureEntity& structure) {
    if (!structure.hasName() || !structure.hasSignal()) return;
    const auto& signal = structure.signal();
    for (QuestEntity* entity : GetEntitiesWithKey(_context, structure.name().Value)) {
        // An inactive signal fills in a missing value but never overwrites one: after an active 3,
        // an inactive 0 leaves 3.
        if (entity->hasValue() && !signal.IsActive()) continue;
        WriteConditionValue(*entity, signal.Value);
    }
}

} // namespace Ecs::Quests
