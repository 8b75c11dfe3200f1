/*
 * Reactive systems that keep the guidance arrow in step with quests and the tutorial. Two of them
 * run the shared destination handler when quests appear, become active or are refreshed. A third
 * removes the player's destination once no quest is left on screen, and the last switches a flag
 * on the shared context that hides the path during the tutorial.
 */
#include "progression/quests/guidance/QuestArrowSystems.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "progression/quests/guidance/QuestArrowChangeDestinationHandler.h"

#include <climits>

namespace Ecs::Quests {

namespace {

// An entity without a quest type counts as no quest; the type is read only after that check.
bool IsQuest(const QuestEntity& entity) { return entity.hasQuestType() && entity.questType().IsQuest(); }

} // namespace

// --- QuestTrackedArrowSystem ---

QuestTrackedArrowSystem::QuestTrackedArrowSystem(const QuestTrackedArrowSystemNeeds& needs,
                                                 QuestContextProvider& quests)
    : AReactiveSystem(std::make_unique<Platform::Ecs::Collector<QuestEntity>>(
          std::vector<Platform::Ecs::GroupBase*>{&quests.Context().GetGroup(QuestMatcher::OnScreen()),
                                                 &quests.Context().GetGroup(QuestMatcher::Active()),
                                                 &quests.Context().GetGroup(QuestMatcher::Refreshed())},
          std::vector<Platform::Ecs::GroupEvent>{Platform::Ecs::GroupEvent::Added, Platform::Ecs::GroupEvent::Added,
                                                 Platform::Ecs::GroupEvent::Added})),
      Keeps(needs) {}

// Any one of the three events collects an entity, so the full state is checked here: a quest
// refreshed while off screen, or gone from it since, is dropped.
bool QuestTrackedArrowSystem::Filter(QuestEntity* entity) {
    return entity->hasQuestId() && IsQuest(*entity) && entity->isActive() && entity->isOnScreen();
}

// The collected quests only trigger the run; the handler gathers the shown ones itself, so one
// call serves them all.
void QuestTrackedArrowSystem::React(std::vector<QuestEntity*>&) { _handler.Execute(); }

// --- QuestConditionArrowSystem ---

QuestConditionArrowSystem::QuestConditionArrowSystem(const QuestConditionArrowSystemNeeds& needs,
                                                     QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Refreshed())), Keeps(needs) {}

void QuestConditionArrowSystem::React(std::vector<QuestEntity*>&) { _handler.Execute(); }

// --- DisableQuestPathSystem ---

DisableQuestPathSystem::DisableQuestPathSystem(const DisableQuestPathSystemNeeds& needs)
    : AReactiveSystem(
          needs._quests.Context().CreateCollector(QuestMatcher::OnScreen(), Platform::Ecs::GroupEvent::Removed)),
      Keeps(needs), _onScreen(needs._quests.Context().GetGroup(QuestMatcher::OnScreen())) {}

void DisableQuestPathSystem::React(std::vector<QuestEntity*>&) {
    // Empties the buffer on every way out, the early return included, so no quest pointers stay in
    // it between runs.
    struct Clear {
        std::vector<QuestEntity*>& buffer;
        ~Clear() { buffer.clear(); }
    } clear{_buffer};
    // The group as it is now decides, not the quests that left: one may be back on screen, or
    // another may still be there.
    for (QuestEntity* quest : _onScreen) _buffer.push_back(quest);
    for (const QuestEntity* quest : _buffer)
        if (IsQuest(*quest)) return;
    SharedEntity* player = _shared.Context().playerEntity();
    if (player != nullptr && player->hasDestinationAddress()) player->RemoveDestinationAddress();
}

} // namespace Ecs::Quests

namespace Ecs::Quests::Systems {

// --- ActivateQuestPathArrowsSystem ---

ActivateQuestPathArrowsSystem::ActivateQuestPathArrowsSystem(::Shared::SharedContextProvider& shared)
    : AReactiveSystem(shared.Context().CreateCollector(SharedMatcher::Tutorial())), _shared(shared.Context()) {}

// The tutorial may have been removed since the entity was collected, and React reads it unchecked.
bool ActivateQuestPathArrowsSystem::Filter(SharedEntity* entity) { return entity->hasTutorial(); }

void ActivateQuestPathArrowsSystem::React(std::vector<SharedEntity*>& entities) {
    for (const SharedEntity* entity : entities) {
        // Below 0 before a tutorial begins, the largest int once it is complete.
        const int index = entity->tutorial().Index;
        // Index -1 gives false, 0 and 3 give true, INT_MAX gives false: step 0 already hides the
        // path.
        _shared.isDisableArrowDestinationAddress(index >= 0 && index != INT_MAX);
    }
}

} // namespace Ecs::Quests::Systems
