/*
 * Carries a changed count up to its quest in stages joined by the Refreshed flag. A condition's
 * new Value sets its Complete and Progress and raises Refreshed; the next system moves that flag
 * to the owner quest; the third clears it and works out the quest's state. Both Refreshed systems
 * collect on the same matcher and split the entities by component, Condition for one and QuestId
 * for the other. They meet only through components in the quest context, so a change gets through
 * in one pass only when they run in that order. Chained quests follow in the clean-up phase.
 */
#include "progression/quests/QuestEvaluationSystems.h"

#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/IQuestFactory.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Quests {

namespace {

// Kinds whose count can go down again after completion (handing items in, interactions), so a
// complete or failed condition of these kinds is still evaluated.
bool IsAlwaysEvaluated(EQuestCondition type) {
    return type == EQuestCondition::Interaction || type == EQuestCondition::ConsumeFromInventory ||
           type == EQuestCondition::ConsumeFromInventoryOnly;
}

// A share in 0..1; a non-number (from a non-number value) counts as nothing done.
double ClampShare(double value) {
    // Comparisons with NaN are false, so std::clamp would hand it straight back; it has to be
    // caught first.
    if (std::isnan(value)) return 0.0;
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

// --- Condition changed ---

QuestConditionChangedSystem::QuestConditionChangedSystem(QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Value())) {}

double QuestConditionChangedSystem::Progress(double counted, double demand, bool complete) {
    // Written as a negation so that a NaN demand lands here too. With demand 4, a count of 3 gives
    // 0.75, 7 gives 1, and -2 (Value fell below its start) gives 0.
    if (!(demand > 0.0)) return complete ? 1.0 : 0.0;
    return ClampShare(counted / demand);
}

bool QuestConditionChangedSystem::Filter(QuestEntity* entity) {
    // React reads Value unguarded, so a condition without one must stop here.
    if (!entity->hasCondition() || !entity->hasValue()) return false;
    return (!entity->isComplete() && !entity->isFail()) || IsAlwaysEvaluated(entity->condition().Type);
}

void QuestConditionChangedSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* condition : entities) {
        // Interaction and player-stat conditions are made without a start value: they count from 0.
        const double start = condition->hasStartValue() ? condition->startValue().Value : 0.0;
        // Without a Demand the target is 0, so a count of 0 already completes the condition.
        const double demand = condition->hasDemand() ? condition->demand().Value : 0.0;
        const double counted = condition->value().Value - start;
        // NoResetComplete holds completion when the count falls, but not the share: at 2 of 5 the
        // condition stays complete with Progress 0.4.
        const bool complete = counted >= demand || condition->isNoResetComplete();
        condition->isComplete(complete);
        // Raised even when the result is the same as before, so each evaluated change has the
        // quest added up again.
        condition->isRefreshed(true);
        condition->ReplaceProgress(Progress(counted, demand, complete));
    }
}

// --- Condition refreshed ---

QuestConditionRefreshedSystem::QuestConditionRefreshedSystem(const QuestConditionRefreshedSystemNeeds& needs)
    : AReactiveSystem(needs._quests.Context().CreateCollector(QuestMatcher::Refreshed())), Keeps(needs),
      _context(needs._quests.Context()) {}

// Quests carry Refreshed as well; asking for Condition leaves them to QuestRefreshedSystem.
bool QuestConditionRefreshedSystem::Filter(QuestEntity* entity) {
    return entity->hasCondition() && entity->isRefreshed() && !entity->isDestroyed();
}

void QuestConditionRefreshedSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* condition : entities) {
        QuestEntity* quest = condition->hasConditionOwner()
                                 ? GetEntityWithQuestId(_context, condition->conditionOwner().Quest)
                                 : nullptr;
        if (quest != nullptr) {
            // Several conditions of one quest raise the same flag, so a batch of them costs the
            // quest one evaluation.
            quest->isRefreshed(true);
        } else {
            D::Error("[QuestConditionRefreshedSystem]",
                     "No quest " +
                         (condition->hasConditionOwner() ? condition->conditionOwner().Quest.Value()
                                                         : std::string("(none)")) +
                         " for the condition " + ToString(condition->condition().Type) +
                         (condition->hasKey() ? " " + condition->key().Value : std::string()));
        }
        condition->isRefreshed(false);
    }
}

// --- Quest refreshed ---

QuestRefreshedSystem::QuestRefreshedSystem(const QuestRefreshedSystemNeeds& needs)
    : AReactiveSystem(needs._quests.Context().CreateCollector(QuestMatcher::Refreshed())), Keeps(needs),
      _context(needs._quests.Context()) {}

std::pair<bool, double> QuestRefreshedSystem::Evaluate(QuestContext& context, const QuestEntity& quest) {
    // Completion looks at base steps only, the mean at all conditions. Base steps at 1 (complete)
    // and 0.5 plus another condition at 0 give (false, 1.5 / 3 = 0.5).
    int baseSteps = 0;
    int completeBaseSteps = 0;
    int conditions = 0;
    double progress = 0.0;
    for (const QuestEntity* condition : GetEntitiesWithConditionOwner(context, quest.questId().Value)) {
        ++conditions;
        if (condition->hasProgress()) progress += condition->progress().Value;
        if (!condition->isBaseStep()) continue;
        ++baseSteps;
        if (condition->isComplete()) ++completeBaseSteps;
    }
    // Past this line at least one base step is open, so conditions is 1 or more and the division
    // below can't be by zero.
    if (baseSteps == completeBaseSteps) return {true, 1.0};
    return {false, ClampShare(progress / conditions)};
}

bool QuestRefreshedSystem::Filter(QuestEntity* entity) { return entity->hasQuestId() && entity->isRefreshed(); }

void QuestRefreshedSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* quest : entities) {
        // Cleared before the writes below, so a Refreshed raised in the meantime isn't wiped.
        quest->isRefreshed(false);
        const auto [complete, progress] = Evaluate(_context, *quest);
        const EQuestType type = quest->hasQuestType() ? quest->questType().Type : EQuestType::Regular;
        // Goes both ways: Complete is taken back when a base step falls back. Other kinds keep the
        // Complete they have.
        if (type == EQuestType::Blueprint || type == EQuestType::Radio) quest->isComplete(complete);
        quest->isReadyToComplete(complete && (type == EQuestType::Npc || type == EQuestType::Incident));
        quest->ReplaceProgress(complete ? 1.0 : progress);
    }
}

// --- Next quests ---

QuestCreateNextSystem::QuestCreateNextSystem(const QuestCreateNextSystemNeeds& needs)
    : Keeps(needs),
      _group(needs._quests.Context().GetGroup(Platform::Ecs::Matcher().AllOf(
          {QuestComponentsLookup::QuestId, QuestComponentsLookup::Complete, QuestComponentsLookup::NextQuest}))) {}

void QuestCreateNextSystem::Cleanup() {
    // Removing NextQuest takes the quest out of the group: the walk goes over a copy.
    struct Clear {
        // Empties the reused buffer even when Create throws, so no entity pointers stay in it
        // between ticks.
        std::vector<QuestEntity*>& buffer;
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    for (QuestEntity* quest : _group.GetEntities(_buffer)) {
        for (const QuestId& next : quest->nextQuest().List) _factory.Create(CreateQuestEntry(next, true));
        // Comes after the loop because the list being walked belongs to this component.
        quest->RemoveNextQuest();
    }
}

} // namespace Ecs::Quests
