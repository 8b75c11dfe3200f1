/*
 * Starts a radio quest or pays out a finished one, and updates the radio slot that holds it. Both
 * methods first do their work and count it in the statistics, then look for the slot by quest id
 * and stop at the first match. A quest without a slot is therefore still created or claimed, and
 * the radio state stays as it was.
 */
#include "ui/guidance/radio/RadioQuestManager.h"

#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/rewards/QuestRewardProcessor.h"
#include "services/analytics/statistics/IStatistics.h"

#include <cstddef>

namespace Ui::Radio {

using ::Ecs::Quests::EQuestType;
using ::Ecs::Quests::QuestId;
using ::Ecs::Quests::RadioQueueState;

RadioQuestManager::RadioQuestManager(const RadioQuestManagerNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

void RadioQuestManager::CreateQuest(const QuestId& quest) {
    bool blueprint = false;
    for (QuestEntity* entity : _quests.GetGroup(QuestMatcher::QuestType())) {
        if (entity->questType().Type == EQuestType::Blueprint) {
            blueprint = true;
            break;
        }
    }
    _factory.ForceCreate(::Ecs::Quests::CreateQuestEntry(quest, !blueprint));
    _statistics.IncrementValue(StartStatistic, 1);
    QuestEntity* radio = _quests.radioStateEntity();
    if (radio == nullptr) return;
    for (RadioQueueState& state : radio->radioState().List) {
        if (state.Quest != quest) continue;
        state.HasInstance = true;
        return;
    }
}

void RadioQuestManager::ClaimRewardFor(const QuestId& quest) {
    _rewards.Claim(quest);
    _statistics.IncrementValue(CompleteStatistic, 1);
    QuestEntity* radio = _quests.radioQueueEntity();
    // The queue and the slots are read from the same entity, so it needs both components.
    if (radio == nullptr || !radio->hasRadioState()) return;
    for (RadioQueueState& state : radio->radioState().List) {
        if (state.Quest != quest) continue;
        const auto& queue = radio->radioQueue();
        const auto& next = queue.Get(queue.GetCurrent().NextQueue);
        state.Queue = next.Id;
        // The slot keeps its Index across entries: the slot with Index 2 takes the next entry's
        // quest at 2.
        state.Quest = next.QuestAt(state.Index).Id;
        // The new quest has no instance until CreateQuest is called with its id.
        state.HasInstance = false;
        state.IsViewed = false;
        state.IsAwaiting = true;
        return;
    }
}

} // namespace Ui::Radio
