#pragma once

// Keeps the Shared quest history up to date: every quest the scene adds is appended to it, and a
// changed quest tells the history's listeners again. The quest saves store the history.

#include "platform/di/Injection.h"
#include "progression/quests/IOnQuestAddedListener.h"
#include "progression/quests/IOnQuestChangedListener.h"

namespace Shared {
class SharedContextProvider;
}
class SharedContext;

namespace Ecs::Quests {

class QuestHistoryHandler final : public IOnQuestAddedListener, public IOnQuestChangedListener {
public:
    using Injection = Platform::Di::Interfaces<IOnQuestAddedListener, IOnQuestChangedListener>;

    explicit QuestHistoryHandler(::Shared::SharedContextProvider& shared);

    // Without a loaded history each call logs one error and changes nothing.
    void OnQuestAdded(QuestEntity& quest) override;
    void OnQuestChanged(QuestEntity& quest) override;

private:
    bool HasHistory(const char* call);
    SharedContext& _shared;
};

} // namespace Ecs::Quests
