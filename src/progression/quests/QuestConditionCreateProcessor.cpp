/*
 * Maps a condition row onto an entity in three steps: the core every condition has, the optional
 * parts, then what its type calls for. An empty text or list in the row adds no component, so
 * readers must check that the component exists before they read it.
 */
#include "progression/quests/QuestConditionCreateProcessor.h"

#include "ecs/Quest/QuestEntity.h"
#include "progression/quests/Quest.h"
#include "progression/quests/QuestContextExtensions.h"
#include "services/logging/D.h"

#include <string>
#include <vector>

namespace Ecs::Quests {

void QuestConditionCreateProcessor::CreateCondition(QuestEntity& condition, const QuestCondition& row) {
    // Key, demand and type come from the row, while value and progress start at 0.
    QuestContextExtensions::CreateCondition(condition, row.Key, row.Demand, row.Type);
    if (!row.AdditionalValue.empty()) condition.AddAdditionalValue(row.AdditionalValue);
    if (!row.Localization.empty()) condition.AddLocalization(row.Localization);
    condition.isBaseStep(row.IsBaseStep);
    if (row.HasArrow) condition.AddDestinationAddress(row.ArrowLocation, row.ArrowTarget, row.ArrowType);
    condition.isHidden(row.IsHidden);
    condition.isShowReady(row.IsShowReady);
    if (!row.UiTargets.empty()) {
        std::vector<std::string> targets;
        targets.reserve(row.UiTargets.size());
        // The component takes plain strings, so the typed names are unwrapped here.
        for (const UiTargetName& target : row.UiTargets) targets.push_back(target.Value());
        condition.AddUiTargets(targets);
    }
    switch (row.Type) {
    case EQuestCondition::Statistics:
        condition.AddValueKey(row.ValueKey);
        // A total counts from now; the other values start where the hooks find them.
        if (row.ValueKey == ::Zelk::Statistics::EValueKey::Total) condition.AddStartValue(0);
        break;
    // These types need nothing beyond the core parts, and are listed to keep them out of the error
    // branch.
    case EQuestCondition::Structure:
    case EQuestCondition::Inventory:
    case EQuestCondition::Floor:
    case EQuestCondition::Room:
    case EQuestCondition::ConsumeFromInventory:
    case EQuestCondition::DonateResources:
    case EQuestCondition::ConsumeFromInventoryOnly:
        break;
    case EQuestCondition::Interaction:
    case EQuestCondition::PlayerStats:
    default:
        // Only logged: the condition keeps what it was given so far and still gets its dialogue
        // events below.
        D::Error("[QuestLoader]", "Unknown condition type '" + ToString(row.Type) + "'");
        break;
    }
    if (!row.OnUpdate.empty()) condition.AddUpdateEvent(row.OnUpdate);
    if (!row.OnComplete.empty()) condition.AddCompleteEvent(row.OnComplete);
}

} // namespace Ecs::Quests
