#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/saves/IQuestResetProcessor.h"

namespace Ecs::Quests {

class IQuestConditionCreateProcessor;
class QuestsDatabase;

// What QuestResetProcessor keeps.
struct QuestResetProcessorNeeds {
    QuestsDatabase& _database;
    IQuestConditionCreateProcessor& _conditionProcessor;
};

// Flags the quest's conditions Destroyed (the cleaner removes them) and builds fresh ones from the
// condition rows of its row, in row order. An unknown quest changes nothing.
class QuestResetProcessor final : public IQuestResetProcessor, private Platform::Di::Keeps<QuestResetProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IQuestResetProcessor>;

    QuestResetProcessor(const QuestResetProcessorNeeds& needs, QuestContextProvider& quests);

    void Reset(const QuestId& questId) override;

private:
    QuestContext& _quests;
};

} // namespace Ecs::Quests
