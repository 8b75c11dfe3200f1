#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/saves/IQuestResetProcessor.h"

namespace Ecs::Quests {

class IQuestConditionCreateProcessor;
class QuestsDatabase;

// Flags the quest's conditions Destroyed (the cleaner removes them) and builds fresh ones from the
// condition rows of its row, in row order. An unknown quest changes nothing.
class QuestResetProcessor final : public IQuestResetProcessor {
public:
    using Injection = Platform::Di::Interfaces<IQuestResetProcessor>;

    QuestResetProcessor(QuestContextProvider& quests, QuestsDatabase& database,
                        IQuestConditionCreateProcessor& conditionProcessor);

    void Reset(const QuestId& questId) override;

private:
    QuestContext& _quests;
    QuestsDatabase& _database;
    IQuestConditionCreateProcessor& _conditionProcessor;
};

} // namespace Ecs::Quests
