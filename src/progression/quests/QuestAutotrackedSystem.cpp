#include "progression/quests/QuestAutotrackedSystem.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"

#include <algorithm>

namespace Ecs::Quests {

namespace {

bool IsTrackable(const QuestEntity& entity) { return entity.questType().Type != EQuestType::Blueprint; }

} // namespace

QuestAutotrackedSystem::QuestAutotrackedSystem(QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Tracked(), Platform::Ecs::GroupEvent::Removed)),
      _tracked(quests.Context().GetGroup(
          Platform::Ecs::Matcher()
              .AllOf({QuestComponentsLookup::Tracked, QuestComponentsLookup::QuestId, QuestComponentsLookup::QuestType})
              .NoneOf({QuestComponentsLookup::Destroyed})
              .WithComponentNames(&QuestComponentsLookup::componentNames()))),
      _quests(quests.Context().GetGroup(Platform::Ecs::Matcher()
                                            .AllOf({QuestComponentsLookup::QuestId, QuestComponentsLookup::QuestType})
                                            .NoneOf({QuestComponentsLookup::Destroyed})
                                            .WithComponentNames(&QuestComponentsLookup::componentNames()))) {}

void QuestAutotrackedSystem::React(std::vector<QuestEntity*>& untracked) {
    for (QuestEntity* quest : _tracked) {
        if (IsTrackable(*quest)) return;
    }
    for (QuestEntity* quest : _quests) {
        // What just lost tracking is never its own replacement: the player untracked it, or its
        // kind's tracking moved on.
        if (IsTrackable(*quest) && std::find(untracked.begin(), untracked.end(), quest) == untracked.end()) {
            // Tracked is not part of this group, so setting it leaves the walk undisturbed; it stops here.
            quest->isTracked(true);
            return;
        }
    }
}

} // namespace Ecs::Quests
