#pragma once

#include "ecs/Quest/QuestFwd.h"

namespace Ecs::Quests {

// Told of every quest entity the scene adds; every bound listener is called, in binding order.
class IOnQuestAddedListener {
public:
    virtual ~IOnQuestAddedListener() = default;
    virtual void OnQuestAdded(QuestEntity& quest) = 0;
};

} // namespace Ecs::Quests
