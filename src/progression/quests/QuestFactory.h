#pragma once

#include "ecs/Contexts.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "progression/quests/IQuestFactory.h"

#include <vector>

namespace Ecs::Quests {

class QuestsDatabase;

// What QuestFactory keeps: the project's quests and the factories bound beside it, in binding order.
struct QuestFactoryNeeds {
    QuestContext& _context;
    QuestsDatabase& _database;
    std::vector<IQuestSubFactory*> _subFactories;
    std::vector<IQuestPostFactory*> _postFactories;
};

// Builds quests from their rows: the core, then every sub-factory that accepts, and after each
// batch the post-factories. An execute system of the project runner.
class QuestFactory final : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, IQuestFactory>,
                           private Platform::Di::Keeps<QuestFactoryNeeds> {
public:
    using Keeps::Keeps;

    void Create(const CreateQuestEntry& entry) override;
    void ForceCreate(const CreateQuestEntry& entry) override;
    void Execute() override;

private:
    // False, with the reason logged, when the request can't be built: nothing is made then.
    bool Build(const CreateQuestEntry& entry);
    void PostBuild();

    std::vector<CreateQuestEntry> _queue;
    // The batch being built; requests made meanwhile wait in _queue for the next update.
    std::vector<CreateQuestEntry> _batch;
};

} // namespace Ecs::Quests
