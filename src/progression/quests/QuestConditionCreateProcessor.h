#pragma once

#include "platform/di/Injection.h"
#include "progression/quests/IQuestFactory.h"

namespace Ecs::Quests {

// Turns one condition row into a condition entity; quest reset uses it too.
class QuestConditionCreateProcessor final : public IQuestConditionCreateProcessor {
public:
    using Injection = Platform::Di::Interfaces<IQuestConditionCreateProcessor>;

    void CreateCondition(QuestEntity& condition, const QuestCondition& row) override;
};

} // namespace Ecs::Quests
