#pragma once

// How a failed quest is wound up in a scene: its failure commands run, the hints of its interface
// elements go out, it is flagged for removal, and its conditions fail with it.

#include "core/strategies/GenericStrategies.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/quests/QuestContextProvider.h"

#include <vector>

namespace Ecs::Quests {

// What QuestFailedSystem keeps.
struct QuestFailedSystemNeeds {
    DuderoContext& _dudero;
    ::Ecs::QuestFailedStrategy& _strategy;
};

class QuestFailedSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                private Platform::Di::Keeps<QuestFailedSystemNeeds> {
public:
    QuestFailedSystem(const QuestFailedSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

class QuestFailedConditionsSystem final : public Ecs::AReactiveSystem<QuestEntity> {
public:
    explicit QuestFailedConditionsSystem(QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    QuestContext& _quests;
};

} // namespace Ecs::Quests
