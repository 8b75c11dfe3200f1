#pragma once

// How the rest of a scene learns of quests: each quest added is announced once to the scene's
// added-listeners, and each quest that changed in a tick (itself or one of its conditions) is
// announced once, at the end of that tick, to its changed-listeners.

#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "progression/quests/IOnQuestAddedListener.h"
#include "progression/quests/IOnQuestChangedListener.h"
#include "progression/quests/PendingQuests.h"
#include "progression/quests/QuestContextProvider.h"

#include <vector>

namespace Ecs::Quests {

// What QuestAddedSystem keeps.
struct QuestAddedSystemNeeds {
    QuestAddedPendingQuests& _pending;
    std::vector<IOnQuestAddedListener*> _listeners;
};

// Announces every quest that got AddNoticeShowed (set when a quest is built or loaded); a
// condition stands for its quest.
class QuestAddedSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                               private Platform::Di::Keeps<QuestAddedSystemNeeds> {
public:
    QuestAddedSystem(const QuestAddedSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity*) override { return true; }
    void React(std::vector<QuestEntity*>& entities) override;

private:
    QuestContext& _quests;
};

// What QuestChangedSystem keeps.
struct QuestChangedSystemNeeds {
    QuestChangedPendingQuests& _pending;
};

// Gathers, in the execute phase, the quests whose Active, OnScreen or Viewed flag came or went, or
// that got Destroyed or Refreshed, or whose condition did; QuestChangedCleanupSystem tells them.
class QuestChangedSystem final : public Ecs::AReactiveSystem<QuestEntity>,
                                 private Platform::Di::Keeps<QuestChangedSystemNeeds> {
public:
    QuestChangedSystem(const QuestChangedSystemNeeds& needs, QuestContextProvider& quests);

protected:
    bool Filter(QuestEntity*) override { return true; }
    void React(std::vector<QuestEntity*>& entities) override;

private:
    QuestContext& _quests;
};

// What QuestChangedCleanupSystem keeps.
struct QuestChangedCleanupSystemNeeds {
    QuestChangedPendingQuests& _pending;
    std::vector<IOnQuestChangedListener*> _listeners;
};

// Tells the changed-listeners, in the clean-up phase, of each quest gathered this tick.
class QuestChangedCleanupSystem final : public ::Ecs::ASystem<Platform::Ecs::ICleanupSystem>,
                                        private Platform::Di::Keeps<QuestChangedCleanupSystemNeeds> {
public:
    explicit QuestChangedCleanupSystem(const QuestChangedCleanupSystemNeeds& needs);

    void Cleanup() override;
};

} // namespace Ecs::Quests
