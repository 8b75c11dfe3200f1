#pragma once

#include "platform/di/Injection.h"
#include "progression/quests/IOnQuestChangedListener.h"

namespace Saves {
class ISaveBridge;
}

namespace Ecs::Quests {

// Asks for a save when a quest changes that the player has not seen yet or that is complete; a
// seen quest that is still under way waits for the next save.
class QuestSaver final : public IOnQuestChangedListener {
public:
    using Injection = Platform::Di::Interfaces<IOnQuestChangedListener>;

    explicit QuestSaver(::Saves::ISaveBridge& saveBridge) : _saveBridge(saveBridge) {}

    void OnQuestChanged(QuestEntity& quest) override;

private:
    ::Saves::ISaveBridge& _saveBridge;
};

} // namespace Ecs::Quests
