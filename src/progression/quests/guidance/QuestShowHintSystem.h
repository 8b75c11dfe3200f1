#pragma once

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/guidance/QuestVisibilitySystems.h"

#include <vector>

namespace Ecs::Quests {

// What QuestShowHintSystem keeps.
struct QuestShowHintSystemNeeds {
    DuderoContext& _dudero;
};

// A condition that made progress shows the hint of its quest's card: the blueprint tracking card
// of a blueprint entry, the task card of any other quest.
class QuestShowHintSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                  private Platform::Di::Keeps<QuestShowHintSystemNeeds> {
public:
    QuestShowHintSystem(const QuestShowHintSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    QuestContext& _quests;
};

} // namespace Ecs::Quests
