#pragma once

#include "progression/quests/keys/QuestId.h"

namespace Ecs::Quests {

// Starts a quest's conditions over from its row; the quest itself is left as it is.
class IQuestResetProcessor {
public:
    virtual ~IQuestResetProcessor() = default;
    virtual void Reset(const QuestId& questId) = 0;
};

} // namespace Ecs::Quests
