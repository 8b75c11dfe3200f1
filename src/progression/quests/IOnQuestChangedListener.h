#pragma once

#include "ecs/Quest/QuestFwd.h"

namespace Ecs::Quests {

// Told once per frame, in the clean-up phase, of each quest that changed in that frame; every bound
// listener is called, in binding order.
class IOnQuestChangedListener {
public:
    virtual ~IOnQuestChangedListener() = default;
    virtual void OnQuestChanged(QuestEntity& quest) = 0;
};

} // namespace Ecs::Quests
