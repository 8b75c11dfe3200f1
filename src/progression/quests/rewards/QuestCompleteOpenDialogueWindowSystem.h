#pragma once

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestEvaluationSystems.h"

#include <vector>

namespace Dialogs {
class DialogsDatabase;
}

namespace Ecs::Quests {

// What QuestCompleteOpenDialogueWindowSystem keeps.
struct QuestCompleteOpenDialogueWindowSystemNeeds {
    const Dialogs::DialogsDatabase& _dialogs;
    DeferredMessageContext& _deferred;
};

// A quest rewarded through a dialogue puts its dialogue at the head of the deferred queue once it
// is ready, so it opens as soon as the player is free. One dialogue message waits at a time. A quest
// without an open-dialogue entry is logged and skipped.
class QuestCompleteOpenDialogueWindowSystem final
    : public Ecs::AReactiveSystem<QuestEntity>,
      private Platform::Di::Keeps<QuestCompleteOpenDialogueWindowSystemNeeds> {
public:
    QuestCompleteOpenDialogueWindowSystem(const QuestCompleteOpenDialogueWindowSystemNeeds& needs,
                                          QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

} // namespace Ecs::Quests
