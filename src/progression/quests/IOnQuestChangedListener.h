#pragma once

#include "ecs/Quest/QuestFwd.h"

namespace Ecs::Quests {

// Told once per frame, in the clean-up phase, of each quest that changed in that frame; every bound
// listener is called, in binding order. A quest (or a condition) removed before its turn comes as an
// entity that has left the context (isEnabled() false, no components): read only what it has.
class IOnQuestChangedListener {
public:
    virtual ~IOnQuestChangedListener() = default;
    virtual void OnQuestChanged(QuestEntity& quest) = 0;
};

} // namespace Ecs::Quests
