#pragma once

// The project runner's registration of conditions with the hook sets: a condition registers its
// Key when it gets its Condition and takes its count away when it is flagged Destroyed.

#include "ecs/Quest/QuestContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestEvaluationSystems.h"
#include "progression/quests/hooks/QuestHooks.h"
#include "progression/quests/keys/EQuestCondition.h"
#include "services/analytics/statistics/IStatistics.h"

#include <vector>

namespace Ecs::Quests {

// The kinds each hook set serves.
bool IsStatisticsCondition(EQuestCondition type);
bool IsStructureCondition(EQuestCondition type);
bool IsRoomCondition(EQuestCondition type);
bool IsInventoryCondition(EQuestCondition type);

// What QuestStatisticsConditionSystem keeps.
struct QuestStatisticsConditionSystemNeeds {
    QuestStatisticsHooks& _hooks;
    Zelk::Statistics::IStatistics& _statistics;
};

// A statistics condition counts from the statistic's value at registration (0 for the latest
// increment), unless it already has a start, as a Total-keyed one does from its factory.
class QuestStatisticsConditionSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                             private Platform::Di::Keeps<QuestStatisticsConditionSystemNeeds> {
public:
    QuestStatisticsConditionSystem(const QuestStatisticsConditionSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What QuestStructureConditionSystem keeps.
struct QuestStructureConditionSystemNeeds {
    QuestStructureHooks& _hooks;
};

// Structure, Room and Floor conditions start at 0 (also one restored from a save): the scene's
// structures give them their state again.
class QuestStructureConditionSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                            private Platform::Di::Keeps<QuestStructureConditionSystemNeeds> {
public:
    QuestStructureConditionSystem(const QuestStructureConditionSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What QuestRoomConditionSystem keeps.
struct QuestRoomConditionSystemNeeds {
    QuestRoomHooks& _hooks;
};

class QuestRoomConditionSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                       private Platform::Di::Keeps<QuestRoomConditionSystemNeeds> {
public:
    QuestRoomConditionSystem(const QuestRoomConditionSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What QuestInventoryConditionSystem keeps.
struct QuestInventoryConditionSystemNeeds {
    QuestItemsHooks& _hooks;
};

// The inventory kinds keep a non-zero value restored from a save; the scene recounts them.
class QuestInventoryConditionSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                            private Platform::Di::Keeps<QuestInventoryConditionSystemNeeds> {
public:
    QuestInventoryConditionSystem(const QuestInventoryConditionSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// A destroyed condition of the served kinds gives its key's count back.
template <typename THooks, bool (*Served)(EQuestCondition)>
class AQuestConditionDestroyedSystem : public Ecs::AReactiveSystem<QuestEntity> {
public:
protected:
    AQuestConditionDestroyedSystem(QuestContextProvider& quests, THooks& hooks);

    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    THooks& _hooks;
};

class QuestStatisticsConditionDestroyedSystem final
    : public AQuestConditionDestroyedSystem<QuestStatisticsHooks, &IsStatisticsCondition> {
public:
    QuestStatisticsConditionDestroyedSystem(QuestContextProvider& quests, QuestStatisticsHooks& hooks)
        : AQuestConditionDestroyedSystem(quests, hooks) {}
};

class QuestStructureDestroyedConditionSystem final
    : public AQuestConditionDestroyedSystem<QuestStructureHooks, &IsStructureCondition> {
public:
    QuestStructureDestroyedConditionSystem(QuestContextProvider& quests, QuestStructureHooks& hooks)
        : AQuestConditionDestroyedSystem(quests, hooks) {}
};

class QuestRoomDestroyedConditionSystem final
    : public AQuestConditionDestroyedSystem<QuestRoomHooks, &IsRoomCondition> {
public:
    QuestRoomDestroyedConditionSystem(QuestContextProvider& quests, QuestRoomHooks& hooks)
        : AQuestConditionDestroyedSystem(quests, hooks) {}
};

class QuestInventoryDestroyedConditionSystem final
    : public AQuestConditionDestroyedSystem<QuestItemsHooks, &IsInventoryCondition> {
public:
    QuestInventoryDestroyedConditionSystem(QuestContextProvider& quests, QuestItemsHooks& hooks)
        : AQuestConditionDestroyedSystem(quests, hooks) {}
};

extern template class AQuestConditionDestroyedSystem<QuestStatisticsHooks, &IsStatisticsCondition>;
extern template class AQuestConditionDestroyedSystem<QuestStructureHooks, &IsStructureCondition>;
extern template class AQuestConditionDestroyedSystem<QuestRoomHooks, &IsRoomCondition>;
extern template class AQuestConditionDestroyedSystem<QuestItemsHooks, &IsInventoryCondition>;

} // namespace Ecs::Quests
