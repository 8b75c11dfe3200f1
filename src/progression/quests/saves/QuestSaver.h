#pragma once

#include "platform/di/Injection.h"
#include "progression/quests/IOnQuestChangedListener.h"

namespace Saves {
class ISaveBridge;
}

namespace Ecs::Quests {

// What QuestSaver keeps.
struct QuestSaverNeeds {
    ::Saves::ISaveBridge& _saveBridge;
};

// Asks for a save when a quest changes that the player has not seen yet or that is complete; a
// seen quest that is still under way waits for the next save.
class QuestSaver final : public IOnQuestChangedListener, private Platform::Di::Keeps<QuestSaverNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnQuestChangedListener>;

    using Keeps::Keeps;

    void OnQuestChanged(QuestEntity& quest) override;
};

} // namespace Ecs::Quests
