#pragma once

// The project runner's evaluation of quests: a condition's counted value becomes its completion and
// progress, a refreshed condition refreshes its quest, a refreshed quest adds its conditions up, and
// a completed quest queues the next quests of its chain.

#include "ecs/Quest/QuestContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "progression/quests/QuestContextProvider.h"

#include <utility>
#include <vector>

namespace Ecs::Quests {

class IQuestFactory;

// Sets a condition's Complete and Progress from its counted value (Value - StartValue, from 0 when
// the condition has no StartValue) and marks it Refreshed. Conditions that are complete or failed
// are left as they are, except the interaction and consume kinds, which can fall back.
class QuestConditionChangedSystem final : public Ecs::AReactiveSystem<QuestEntity> {
public:
    explicit QuestConditionChangedSystem(QuestContextProvider& quests);

    // The condition's share done, 0..1. A demand of 0 or less has no ratio: 1 when complete, else 0.
    static double Progress(double counted, double demand, bool complete);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;
};

// What QuestConditionRefreshedSystem keeps.
struct QuestConditionRefreshedSystemNeeds {
    QuestContextProvider& _quests;
};

// Hands a condition's Refreshed on to its owner quest. A condition whose quest is gone is logged
// and skipped; it loses Refreshed all the same, so a later change wakes it again.
class QuestConditionRefreshedSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                            private Platform::Di::Keeps<QuestConditionRefreshedSystemNeeds> {
public:
    explicit QuestConditionRefreshedSystem(const QuestConditionRefreshedSystemNeeds& needs);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    QuestContext& _context;
};

// What QuestRefreshedSystem keeps.
struct QuestRefreshedSystemNeeds {
    QuestContextProvider& _quests;
};

// Adds a refreshed quest's conditions up: Progress always; Complete for radio and blueprint
// entries; ReadyToComplete for quests of NPCs and incidents.
class QuestRefreshedSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                   private Platform::Di::Keeps<QuestRefreshedSystemNeeds> {
public:
    explicit QuestRefreshedSystem(const QuestRefreshedSystemNeeds& needs);

    // (true, 1) when every base step is complete (also with no base step or no condition at all),
    // else (false, the mean Progress of all the quest's conditions).
    static std::pair<bool, double> Evaluate(QuestContext& context, const QuestEntity& quest);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    QuestContext& _context;
};

// What QuestCreateNextSystem keeps.
struct QuestCreateNextSystemNeeds {
    QuestContextProvider& _quests;
    IQuestFactory& _factory;
};

// In the clean-up phase: each completed quest queues its next quests, tracked, and loses NextQuest,
// so a chain is started once.
class QuestCreateNextSystem final : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem>,
                                    private Platform::Di::Keeps<QuestCreateNextSystemNeeds> {
public:
    explicit QuestCreateNextSystem(const QuestCreateNextSystemNeeds& needs);

    void Cleanup() override;

private:
    Platform::Ecs::Group<QuestEntity>& _group;
    std::vector<QuestEntity*> _buffer;
};

} // namespace Ecs::Quests
