#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/saves/IQuestLoader.h"

#include <vector>

namespace Zelk::DataService {
class IDataService;
}

namespace Ecs::Quests {

class IQuestFactory;
class QuestsDatabase;
struct QuestConditionSave;
struct QuestSave;

// What QuestLoadProcessor keeps.
struct QuestLoadProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    QuestsDatabase& _database;
    IQuestFactory& _factory;
};

// Rebuilds the saved quests from "Quests.SaveData" through the factory and puts their saved state
// back on them and their conditions.
class QuestLoadProcessor final : public IQuestLoader, private Platform::Di::Keeps<QuestLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IQuestLoader>;

    QuestLoadProcessor(const QuestLoadProcessorNeeds& needs, QuestContextProvider& quests);

    // Nothing stored restores nothing; a quest whose row is gone is skipped. A record that cannot
    // be read is logged, kept once under its key with ".bak" and restores nothing, so the start goes
    // on and the next save does not silently replace the player's quests.
    void Load() override;

private:
    void Restore(const QuestSave& save);
    void RestoreConditions(const QuestEntity& quest, const std::vector<QuestConditionSave>& saved);

    QuestContext& _quests;
};

} // namespace Ecs::Quests
