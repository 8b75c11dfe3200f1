#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/keys/QuestId.h"

namespace Ecs::Quests {
class IQuestFactory;
class QuestRewardProcessor;
} // namespace Ecs::Quests
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Radio {

// What RadioQuestManager keeps.
struct RadioQuestManagerNeeds {
    ::Ecs::Quests::IQuestFactory& _factory;
    ::Ecs::Quests::QuestRewardProcessor& _rewards;
    Zelk::Statistics::IStatistics& _statistics;
};

// Takes a radio task and claims a completed one.
class RadioQuestManager final : private Platform::Di::Keeps<RadioQuestManagerNeeds> {
public:
    static constexpr const char* StartStatistic = "Radio.Quest.Start";
    static constexpr const char* CompleteStatistic = "Radio.Quest.Complete";

    using Injection = Platform::Di::Interfaces<>;

    RadioQuestManager(const RadioQuestManagerNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests);

    // Creates the quest now, tracked unless a blueprint quest is tracked in its place.
    void CreateQuest(const ::Ecs::Quests::QuestId& quest);
    // Gives the reward; the slot then waits for the switch with the quest of the entry after today's.
    void ClaimRewardFor(const ::Ecs::Quests::QuestId& quest);

private:
    QuestContext& _quests;
};

} // namespace Ui::Radio
