/*
 * Tells listeners about quests by first reducing collected entities, quests or conditions, to the
 * quest they stand for and gathering those in a pending set. Added quests are gathered and
 * announced within one React. Changed quests are gathered in React but announced in Cleanup, so
 * changes from the whole execute phase end in one call per quest.
 */
#include "progression/quests/QuestNotificationSystems.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"

#include <memory>
#include <utility>

namespace Ecs::Quests {

using Platform::Ecs::GroupEvent;

namespace {

// The quest a collected entity stands for: a condition's owner (null when it is gone), else itself.
QuestEntity* QuestOf(QuestContext& quests, QuestEntity& entity) {
    // A condition's owner is looked up afresh by id, so callers have to check for null.
    if (entity.hasConditionOwner()) return GetEntityWithQuestId(quests, entity.conditionOwner().Quest);
    return &entity;
}

std::unique_ptr<Platform::Ecs::Collector<QuestEntity>> ChangedCollector(QuestContext& quests) {
    // The two lists are matched by position: the first event belongs to Active, the last to
    // Viewed, and they must stay equally long. Refreshed counts only when added, since its removal
    // by the evaluation systems merely ends the same change.
    return std::make_unique<Platform::Ecs::Collector<QuestEntity>>(
        std::vector<Platform::Ecs::GroupBase*>{
            &quests.GetGroup(QuestMatcher::Active()), &quests.GetGroup(QuestMatcher::Destroyed()),
            &quests.GetGroup(QuestMatcher::Refreshed()), &quests.GetGroup(QuestMatcher::OnScreen()),
            &quests.GetGroup(QuestMatcher::Viewed())},
        std::vector<GroupEvent>{GroupEvent::AddedOrRemoved, GroupEvent::Added, GroupEvent::Added,
                                GroupEvent::AddedOrRemoved, GroupEvent::AddedOrRemoved});
}

} // namespace

// --- QuestAddedSystem ---

QuestAddedSystem::QuestAddedSystem(const QuestAddedSystemNeeds& needs, QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::AddNoticeShowed())), Keeps(needs),
      _quests(quests.Context()) {}

void QuestAddedSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* entity : entities) {
        QuestEntity* quest = QuestOf(_quests, *entity);
        if (quest != nullptr && quest->hasQuestId()) _pending.Add(*quest);
    }
    // Announced after the loop, so a quest collected along with its conditions is told once.
    _pending.AnnounceAll([this](QuestEntity& quest) {
        for (IOnQuestAddedListener* listener : _listeners) listener->OnQuestAdded(quest);
    });
}

// --- QuestChangedSystem ---

QuestChangedSystem::QuestChangedSystem(const QuestChangedSystemNeeds& needs, QuestContextProvider& quests)
    : AReactiveSystem(ChangedCollector(quests.Context())), Keeps(needs), _quests(quests.Context()) {}

void QuestChangedSystem::React(std::vector<QuestEntity*>& entities) {
    for (QuestEntity* entity : entities) {
        if (QuestEntity* quest = QuestOf(_quests, *entity)) _pending.Add(*quest);
    }
}

// --- QuestChangedCleanupSystem ---

QuestChangedCleanupSystem::QuestChangedCleanupSystem(const QuestChangedCleanupSystemNeeds& needs) : Keeps(needs) {}

void QuestChangedCleanupSystem::Cleanup() {
    // Most of the work is skipped on a tick in which no quest changed.
    if (_pending.Count() == 0) return;
    _pending.AnnounceAll([this](QuestEntity& quest) {
        for (IOnQuestChangedListener* listener : _listeners) listener->OnQuestChanged(quest);
    });
}

} // namespace Ecs::Quests
