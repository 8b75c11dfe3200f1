#pragma once

// What completes a quest in a scene and what follows: the decisive condition, completion by itself,
// the completion commands and the retry of rewards that waited for the player's character.

#include "core/strategies/GenericStrategies.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "progression/quests/QuestContextProvider.h"
#include "progression/quests/QuestEvaluationSystems.h"

#include <vector>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Quests {

// What DecisiveConditionIsCompleteSystem keeps.
struct DecisiveConditionIsCompleteSystemNeeds {
    QuestContextProvider& _quests;
};

// A complete decisive condition completes its quest and removes it (a tracked blueprint once
// crafted). A condition whose quest is gone is logged and skipped.
class DecisiveConditionIsCompleteSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                                private Platform::Di::Keeps<DecisiveConditionIsCompleteSystemNeeds> {
public:
    explicit DecisiveConditionIsCompleteSystem(const DecisiveConditionIsCompleteSystemNeeds& needs);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    QuestContext& _context;
};

// A quest that completes by itself does so once it is ready.
class QuestAutoCompleteSystem final : public Ecs::AReactiveSystem<QuestEntity> {
public:
    explicit QuestAutoCompleteSystem(QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What QuestCompleteSystem keeps.
struct QuestCompleteSystemNeeds {
    QuestCompletedStrategy& _strategy;
    Zelk::Statistics::IStatistics& _statistics;
};

// Runs every completion command that accepts a completed quest, in binding order, then counts the
// completion under "Quest.Complete." and the quest's id, which chapters, stations, locations and
// incidents read.
class QuestCompleteSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                  private Platform::Di::Keeps<QuestCompleteSystemNeeds> {
public:
    static constexpr const char* CompleteKey = "Quest.Complete.";

    QuestCompleteSystem(const QuestCompleteSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What QuestDelayedSystem keeps.
struct QuestDelayedSystemNeeds {
    UmpireContext& _umpire;
    QuestContextProvider& _quests;
};

// Once the player's character exists, every quest whose reward waited for it announces its Complete
// again, so the systems that wake on Complete (the automatic reward among them) run once more.
class QuestDelayedSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<QuestDelayedSystemNeeds> {
public:
    explicit QuestDelayedSystem(const QuestDelayedSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<QuestEntity>& _delayed;
    std::vector<QuestEntity*> _buffer;
};

} // namespace Ecs::Quests
