#pragma once

#include "ecs/Quest/QuestFwd.h"

namespace Ecs::Quests {

// Told after a quest's reward was given; every bound listener is called, in binding order.
class IQuestRewardListener {
public:
    virtual ~IQuestRewardListener() = default;
    virtual void OnRewardReceived(QuestEntity& quest) = 0;
};

} // namespace Ecs::Quests
