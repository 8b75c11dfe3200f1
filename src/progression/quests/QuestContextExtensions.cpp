/*
 * Gathers the rules for building, tracking and filtering quest entities as static functions that
 * keep no state of their own. The entities and the context passed in hold everything. Tracking
 * first takes the flag from the quests the new one displaces, then deals with those, and only then
 * flags the new one. The kind of a quest drives most decisions, and the switches over it throw on
 * a value outside the enum.
 */
#include "progression/quests/QuestContextExtensions.h"

#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestPooledList.h"

#include <cstdint>

namespace Ecs::Quests {

namespace {

// Never returns, which lets callers end after their switch without a result. For the parameter
// "Type" and a value of 9, the message ends in "Actual value was 9."
[[noreturn]] void OutOfRange(std::string_view parameter, EQuestType value) {
    throw Platform::Exception("Specified argument was out of the range of valid values. (Parameter '" +
                              std::string(parameter) + "')\nActual value was " +
                              std::to_string(static_cast<std::int32_t>(value)) + ".");
}

} // namespace

QuestEntity& QuestContextExtensions::CreateQuest(QuestEntity& entity, const QuestId& id, const std::string& icon,
                                                 EQuestType type, const std::string& claimer) {
    entity.AddQuestId(id);
    entity.AddProgress(0);
    entity.AddImage(icon);
    entity.isAddNoticeShowed(true);
    entity.AddQuestType(type);
    // A quest without a claimer has no QuestClaimer component, rather than one with an empty name.
    if (!claimer.empty()) entity.AddQuestClaimer(claimer);
    entity.AddLocalization(id.Value());
    entity.isRefreshed(true);
    entity.isNew(true);
    entity.isVisible(true);
    return entity;
}

QuestEntity& QuestContextExtensions::CreateCondition(QuestEntity& entity, const std::string& key, double demand,
                                                     EQuestCondition type) {
    entity.AddKey(key);
    entity.AddValue(0);
    entity.AddProgress(0);
    entity.AddCondition(type);
    entity.AddDemand(demand);
    return entity;
}

QuestEntity& QuestContextExtensions::CreateCondition(QuestContext& context, const QuestEntity& owner,
                                                     const std::string& key, double demand, EQuestCondition type) {
    QuestEntity& entity = *context.CreateEntity();
    // The owner is set before the other parts, and is read from the owner's quest id, so the owner
    // must have one.
    entity.AddConditionOwner(owner.questId().Value);
    return CreateCondition(entity, key, demand, type);
}

void QuestContextExtensions::SetTracked(QuestContext& context, const QuestId& questId) {
    QuestEntity* quest = GetEntityWithQuestId(context, questId);
    if (quest == nullptr) return;
    const EQuestType current = quest->questType().Type;
    // Collects the displaced quests so that their follow-up, which may flag them Destroyed, waits
    // until the walk over the group has ended.
    QuestPooledList::Scope untracked(QuestPooledList::Spawn());
    for (QuestEntity* entity : context.GetGroup(QuestMatcher::QuestId())) {
        if (entity->isTracked() && entity->hasQuestType() &&
            !IsProhibitedToDisable(current, entity->questType().Type)) {
            entity->isTracked(false);
            untracked.List().push_back(entity);
        }
    }
    for (QuestEntity* entity : untracked.List()) PostProcessDisabledQuest(*entity);
    // Set after the walk, so the loop above can't take the flag away again.
    quest->isTracked(true);
}

bool QuestContextExtensions::IsProhibitedToDisable(EQuestType current, EQuestType type) {
    switch (current) {
    case EQuestType::Regular:
    case EQuestType::Daily:
    case EQuestType::Npc:
        // Each of these kinds displaces only itself: tracking a Daily quest untracks another Daily
        // one but leaves a Regular one tracked.
        return type != current;
    case EQuestType::Blueprint:
    case EQuestType::Radio:
        // Blueprint and Radio displace each other as well as themselves, so tracking a Radio quest
        // also untracks a Blueprint entry.
        return type != EQuestType::Blueprint && type != EQuestType::Radio;
    case EQuestType::Incident:
        return type == EQuestType::Incident;
    }
    OutOfRange("current", current);
}

void QuestContextExtensions::PostProcessDisabledQuest(QuestEntity& quest) {
    // Reads the quest type without a check, so the caller must know it is there, as SetTracked
    // does.
    if (quest.questType().IsBlueprint()) quest.isDestroyed(true);
}

bool QuestContextExtensions::IsActiveQuest(const QuestEntity& entity, bool isEvent) {
    return entity.hasQuestType() && IsIncidentQuest(entity.questType().Type, isEvent) && entity.isVisible();
}

bool QuestContextExtensions::IsIncidentQuest(EQuestType type, bool isEvent) {
    // True when both sides agree: an Incident quest with isEvent true, or any other kind with
    // isEvent false.
    return (type == EQuestType::Incident) == isEvent;
}

bool QuestContextExtensions::FilterByLocation(const QuestEntity& quest, const IncidentEntity* incident) {
    const EQuestType type = quest.questType().Type;
    if (incident != nullptr && incident->hasIncidentState() && incident->incidentState().IsActive()) {
        // An active incident shows only its own quest; one that names none lets nothing through.
        return type == EQuestType::Incident && incident->hasQuest() && quest.hasQuestId() &&
               quest.questId().Value == incident->quest().Id;
    }
    // Without an active incident, Regular, Daily and Incident quests are held back.
    return type == EQuestType::Npc || type == EQuestType::Radio || type == EQuestType::Blueprint;
}

bool QuestContextExtensions::IsQuestDoneForNpc(QuestContext& context, const QuestId& questId) {
    for (QuestEntity* condition : GetEntitiesWithConditionOwner(context, questId)) {
        // Either flag is enough: one complete condition and one merely ready to show make the
        // quest done.
        if (!condition->isComplete() && !condition->isShowReady()) return false;
    }
    return true;
}

const std::string& QuestContextExtensions::GetLocalizationKey(const QuestEntity& quest) {
    // For a quest filled by CreateQuest this is the text of its id.
    return quest.localization().Key;
}

// The names are string literals, so the returned view stays valid for the whole run.
std::string_view QuestContextExtensions::GetAnalyticsType(const QuestEntity& quest) {
    const EQuestType type = quest.questType().Type;
    switch (type) {
    case EQuestType::Regular:
    case EQuestType::Daily:
    case EQuestType::Npc:
    case EQuestType::Radio:
        return "Quests";
    case EQuestType::Blueprint:
        return "Tracking";
    case EQuestType::Incident:
        return "IncidentQuests";
    }
    OutOfRange("Type", type);
}

} // namespace Ecs::Quests
