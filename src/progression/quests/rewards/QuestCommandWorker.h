#pragma once

// The scripted events of quests and conditions: dialogue nodes run without the dialogue window, at
// the start, while open and on completion, each retried until its script reports success.

#include "ecs/Quest/QuestContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "progression/quests/QuestContextProvider.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Dialogs {
class DialogueExecuteSystem;
}

namespace Ecs::Quests {

class QuestEventTest;

// What QuestCommandWorker keeps.
struct QuestCommandWorkerNeeds {
    QuestEventTest& _test;
    Dialogs::DialogueExecuteSystem& _dialogue;
};

class QuestCommandWorker : private Platform::Di::Keeps<QuestCommandWorkerNeeds> {
public:
    using Keeps::Keeps;

    // Runs the entity's due events: the start event, the update event while the entity is not
    // complete, the complete event once it is. An event that succeeds is removed.
    void Update(QuestEntity& entity);
    // Runs the node of the address "Script.Node"; true when the node set the state Complete through
    // "QuestState". An address without a node is logged and fails.
    bool Execute(const std::string& address);
};

// What QuestCommandsExecuteSystem keeps.
struct QuestCommandsExecuteSystemNeeds {
    QuestCommandWorker& _worker;
    QuestContextProvider& _quests;
};

// Runs the due events of every quest and condition that has any, on every tenth tick.
class QuestCommandsExecuteSystem final : public Ecs::AExecuteSystem,
                                         private Platform::Di::Keeps<QuestCommandsExecuteSystemNeeds> {
public:
    static constexpr std::int32_t Period = 10;

    explicit QuestCommandsExecuteSystem(const QuestCommandsExecuteSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<QuestEntity>& _group;
    std::vector<QuestEntity*> _buffer;
    std::int32_t _countdown = Period;
};

} // namespace Ecs::Quests
