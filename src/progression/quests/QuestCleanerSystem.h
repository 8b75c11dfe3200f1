#pragma once

#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/quests/QuestContextProvider.h"

#include <vector>

namespace Ecs::Quests {

// Removes what was flagged Destroyed from the project's Quest context. A quest takes its
// conditions with it: they are flagged now and, being collected meanwhile, removed in the next
// run, one tick of the project runner later.
class QuestCleanerSystem final : public Ecs::AReactiveSystem<QuestEntity> {
public:
    explicit QuestCleanerSystem(QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    QuestContext& _quests;
};

} // namespace Ecs::Quests
