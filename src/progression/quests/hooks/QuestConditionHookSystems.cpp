/*
 * Gives a quest condition its first Value and StartValue, counts its Key in the hook set for its
 * kind, and gives that count back when the entity is flagged Destroyed. Four registering systems
 * react to the Condition component, and one template, instantiated once per hook set, reacts to
 * Destroyed. Both sides filter with the same kind predicates, so a condition is removed from the
 * set it was added to. The hook sets are the shared state: a key counted here is what the change
 * listeners and scene systems look up later.
 */
#include "progression/quests/hooks/QuestConditionHookSystems.h"

#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"

#include <cmath>
#include <string>

namespace Ecs::Quests {

namespace {

using Zelk::Statistics::EValueKey;
using Zelk::Statistics::StatisticsEntry;

// An entity without a ValueKey is read by Total. The statistics listener applies the same default
// to later changes, so the two have to stay in step.
EValueKey ValueKeyOf(const QuestEntity& entity) {
    return entity.hasValueKey() ? entity.valueKey().Type : EValueKey::Total;
}

// The average of a counter that never had a value is no number; a condition would never move
// from it, so it reads as 0.
double Read(const StatisticsEntry& entry, EValueKey key) {
    const double value = entry[key];
    return std::isnan(value) ? 0.0 : value;
}

// The Key is demanded here because the React methods read key() without a test of their own. The
// kind predicate comes in as a function pointer, which lets registration and destruction share
// this one check.
bool IsServedCondition(const QuestEntity* entity, bool (*served)(EQuestCondition)) {
    return entity->hasCondition() && served(entity->condition().Type) && entity->hasKey();
}

// Builds the hook set's own parameter type from the Key, an ItemId for items and a string for the
// other sets, so that removal forms the parameter in the same way as registration.
template <typename THooks>
typename THooks::Parameter ParameterOf(const QuestEntity& entity) {
    return typename THooks::Parameter(entity.key().Value);
}

// Structure, Room and Floor: the scene's structures give the value; a start of 0.
template <typename THooks>
void RegisterFromZero(std::vector<QuestEntity*>& entities, THooks& hooks) {
    for (QuestEntity* condition : entities) {
        // The zero must be written before the key is added. A subscribed callback may raise the
        // condition to 1 inside AddParameter, and a later write of 0 would wipe that out.
        condition->ReplaceValue(0.0);
        if (!condition->hasStartValue()) condition->AddStartValue(0.0);
        // The scene's callback, when one is subscribed, applies the structure's state at once.
        hooks.AddParameter(condition->key().Value);
    }
}

} // namespace

// The four predicates do not overlap, so a condition is counted in one hook set at most. A kind
// accepted by two of them would be registered twice and have its first Value written by two
// systems.
bool IsStatisticsCondition(EQuestCondition type) { return type == EQuestCondition::Statistics; }
bool IsStructureCondition(EQuestCondition type) { return type == EQuestCondition::Structure; }
bool IsRoomCondition(EQuestCondition type) { return type == EQuestCondition::Room || type == EQuestCondition::Floor; }
bool IsInventoryCondition(EQuestCondition type) {
    return type == EQuestCondition::Inventory || type == EQuestCondition::ConsumeFromInventory ||
           type == EQuestCondition::ConsumeFromInventoryOnly;
}

// --- Statistics ---

QuestStatisticsConditionSystem::QuestStatisticsConditionSystem(const QuestStatisticsConditionSystemNeeds& needs,
                                                               QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Condition())), Keeps(needs) {}

bool QuestStatisticsConditionSystem::Filter(QuestEntity* entity) {
    return IsServedCondition(entity, &IsStatisticsCondition);
}

void QuestStatisticsConditionSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* condition : entities) {
        const std::string& key = condition->key().Value;
        const EValueKey valueKey = ValueKeyOf(*condition);
        if (valueKey == EValueKey::Last) {
            // StartValue has to exist before the next line, which falls back on it. With neither
            // component present both become 0; with a stored Value of 3 the start becomes 0 and
            // the 3 is written again.
            if (!condition->hasStartValue()) condition->AddStartValue(0.0);
            condition->ReplaceValue(condition->hasValue() ? condition->value().Value : condition->startValue().Value);
        } else {
            const double present = Read(_statistics.GetEntry(key), valueKey);
            // A start that is already there wins. With the statistic at 12, a condition without a
            // start gets StartValue 12 and Value 12, while one that came with StartValue 5 keeps
            // it and already has 7 behind it.
            if (!condition->hasStartValue()) condition->AddStartValue(present);
            condition->ReplaceValue(present);
        }
        // Each condition adds one count, also when several share a statistic, and the destroyed
        // system gives one back for each.
        _hooks.AddParameter(key);
    }
}

// --- Structures ---

QuestStructureConditionSystem::QuestStructureConditionSystem(const QuestStructureConditionSystemNeeds& needs,
                                                             QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Condition())), Keeps(needs) {}

bool QuestStructureConditionSystem::Filter(QuestEntity* entity) {
    return IsServedCondition(entity, &IsStructureCondition);
}

void QuestStructureConditionSystem::React(std::vector<QuestEntity*>& entities) { RegisterFromZero(entities, _hooks); }

// --- Rooms and floors ---

QuestRoomConditionSystem::QuestRoomConditionSystem(const QuestRoomConditionSystemNeeds& needs,
                                                   QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Condition())), Keeps(needs) {}

bool QuestRoomConditionSystem::Filter(QuestEntity* entity) { return IsServedCondition(entity, &IsRoomCondition); }

void QuestRoomConditionSystem::React(std::vector<QuestEntity*>& entities) { RegisterFromZero(entities, _hooks); }

// --- Items ---

QuestInventoryConditionSystem::QuestInventoryConditionSystem(const QuestInventoryConditionSystemNeeds& needs,
                                                             QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Condition())), Keeps(needs) {}

bool QuestInventoryConditionSystem::Filter(QuestEntity* entity) {
    return IsServedCondition(entity, &IsInventoryCondition);
}

void QuestInventoryConditionSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* condition : entities) {
        // No callback is subscribed for items: the first count comes from the scene's refresh.
        _hooks.AddParameter(ParameterOf<QuestItemsHooks>(*condition));
        // A missing Value and a stored 0 both end as a written 0, while a restored 4 is left alone
        // until the first recount. The hasValue test must come first, as value() is read right
        // after it.
        if (!condition->hasValue() || condition->value().Value == 0.0) condition->ReplaceValue(0.0);
        if (!condition->hasStartValue()) condition->AddStartValue(0.0);
    }
}

// --- Destroyed ---

template <typename THooks, bool (*Served)(EQuestCondition)>
AQuestConditionDestroyedSystem<THooks, Served>::AQuestConditionDestroyedSystem(QuestContextProvider& quests,
                                                                               THooks& hooks)
    : AReactiveSystem<QuestEntity>(quests.Context().CreateCollector(QuestMatcher::Destroyed())), _hooks(hooks) {}

// The entity must still carry its Condition and Key when this runs. If they were stripped earlier,
// the filter would reject it and its count would stay in the hook set.
template <typename THooks, bool (*Served)(EQuestCondition)>
bool AQuestConditionDestroyedSystem<THooks, Served>::Filter(QuestEntity* entity) {
    return entity->isDestroyed() && IsServedCondition(entity, Served);
}

template <typename THooks, bool (*Served)(EQuestCondition)>
void AQuestConditionDestroyedSystem<THooks, Served>::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* condition : entities) _hooks.RemoveParameter(ParameterOf<THooks>(*condition));
}

// The template's bodies are in this source file and the header declares these instantiations
// extern, so a further hook set needs a line in both places or the program will not link.
template class AQuestConditionDestroyedSystem<QuestStatisticsHooks, &IsStatisticsCondition>;
template class AQuestConditionDestroyedSystem<QuestStructureHooks, &IsStructureCondition>;
template class AQuestConditionDestroyedSystem<QuestRoomHooks, &IsRoomCondition>;
template class AQuestConditionDestroyedSystem<QuestItemsHooks, &IsInventoryCondition>;

} // namespace Ecs::Quests
