#pragma once

// The verbs over quests: starting, completing and tracking them, testing their state, and the
// outcome of a quest's scripted event. A quest is the project Quest context's entity with that
// quest id; a missing one is never an error, it only answers false (or 0).

#include "ecs/Quest/QuestFwd.h"
#include "platform/di/Injection.h"
#include "progression/dialogues/runtime/verbs/ATalmisFunction.h"

#include <string>
#include <utility>
#include <vector>

namespace Ecs::Quests {
class IQuestFactory;
class QuestContextProvider;
class QuestEventTest;
} // namespace Ecs::Quests

namespace Shared {
class SharedContextProvider;
}

namespace Dialogs::Quests {

using QuestVerbValues = std::vector<Orvantis::Languages::Talmis::Value>;
using QuestVerbInterfaces = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisFunction>;

// What StartQuestTalmisFunction keeps.
struct StartQuestTalmisFunctionNeeds {
    Ecs::Quests::IQuestFactory& _factory;
};

// "StartQuest" (quest id): asks the factory for the quest, tracked; true. A quest that runs
// already is asked for again, and the factory refuses it.
class StartQuestTalmisFunction final : public ATalmisFunction,
                                       private Platform::Di::Keeps<StartQuestTalmisFunctionNeeds> {
public:
    using Injection = QuestVerbInterfaces;

    explicit StartQuestTalmisFunction(const StartQuestTalmisFunctionNeeds& needs)
        : ATalmisFunction("StartQuest"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const QuestVerbValues& values) override;
};

// What StartQuestSafeTalmisFunction keeps.
struct StartQuestSafeTalmisFunctionNeeds {
    Ecs::Quests::QuestContextProvider& _quests;
    Ecs::Quests::IQuestFactory& _factory;
};

// "StartQuestSafe" (quest id): as "StartQuest" when the quest has no entity yet; false, asking
// nothing, when it has.
class StartQuestSafeTalmisFunction final : public ATalmisFunction,
                                           private Platform::Di::Keeps<StartQuestSafeTalmisFunctionNeeds> {
public:
    using Injection = QuestVerbInterfaces;

    explicit StartQuestSafeTalmisFunction(const StartQuestSafeTalmisFunctionNeeds& needs)
        : ATalmisFunction("StartQuestSafe"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const QuestVerbValues& values) override;
};

// What AQuestTalmisFunction keeps.
struct AQuestTalmisFunctionNeeds {
    Ecs::Quests::QuestContextProvider& _quests;
};

// The verbs that take one quest by its id and only need the Quest context.
class AQuestTalmisFunction : public ATalmisFunction, protected Platform::Di::Keeps<AQuestTalmisFunctionNeeds> {
public:
    using Injection = QuestVerbInterfaces;

protected:
    AQuestTalmisFunction(const AQuestTalmisFunctionNeeds& needs, std::string name)
        : ATalmisFunction(std::move(name)), Keeps(needs) {}

    // The quest of the first argument's id; null when it has no entity.
    QuestEntity* QuestOf(const QuestVerbValues& values) const;
};

// "CompleteQuest" (quest id): sets Complete; the player still claims the reward. False without
// a quest.
class CompleteQuestTalmisFunction final : public AQuestTalmisFunction {
public:
    explicit CompleteQuestTalmisFunction(Ecs::Quests::QuestContextProvider& quests)
        : AQuestTalmisFunction({quests}, "CompleteQuest") {}

    Orvantis::Languages::Talmis::Value Execute(const QuestVerbValues& values) override;
};

// "CompleteAndRewardQuest" (quest id): sets AutoReward, then Complete, so the reward is given
// without the player; false without a quest.
class CompleteAndRewardQuestTalmisFunction final : public AQuestTalmisFunction {
public:
    explicit CompleteAndRewardQuestTalmisFunction(Ecs::Quests::QuestContextProvider& quests)
        : AQuestTalmisFunction({quests}, "CompleteAndRewardQuest") {}

    Orvantis::Languages::Talmis::Value Execute(const QuestVerbValues& values) override;
};

// "IsQuestActive" (quest id): the quest runs, neither complete nor ready to complete.
class IsQuestActiveTalmisFunction final : public AQuestTalmisFunction {
public:
    explicit IsQuestActiveTalmisFunction(Ecs::Quests::QuestContextProvider& quests)
        : AQuestTalmisFunction({quests}, "IsQuestActive") {}

    Orvantis::Languages::Talmis::Value Execute(const QuestVerbValues& values) override;
};

// "IsQuestComplete" (quest id).
class IsQuestCompleteTalmisFunction final : public AQuestTalmisFunction {
public:
    explicit IsQuestCompleteTalmisFunction(Ecs::Quests::QuestContextProvider& quests)
        : AQuestTalmisFunction({quests}, "IsQuestComplete") {}

    Orvantis::Languages::Talmis::Value Execute(const QuestVerbValues& values) override;
};

// "IsQuestReady" (quest id): ready to complete.
class IsQuestReadyTalmisFunction final : public AQuestTalmisFunction {
public:
    explicit IsQuestReadyTalmisFunction(Ecs::Quests::QuestContextProvider& quests)
        : AQuestTalmisFunction({quests}, "IsQuestReady") {}

    Orvantis::Languages::Talmis::Value Execute(const QuestVerbValues& values) override;
};

// "IsQuestTrackedAndReady" (quest id): tracked and ready to complete.
class IsQuestTrackedAndReadyTalmisFunction final : public AQuestTalmisFunction {
public:
    explicit IsQuestTrackedAndReadyTalmisFunction(Ecs::Quests::QuestContextProvider& quests)
        : AQuestTalmisFunction({quests}, "IsQuestTrackedAndReady") {}

    Orvantis::Languages::Talmis::Value Execute(const QuestVerbValues& values) override;
};

// "SetQuestTracked" (quest id): the named quest becomes the only tracked one; false, with no flag
// changed, without a quest.
class SetQuestTrackedTalmisFunction final : public AQuestTalmisFunction {
public:
    explicit SetQuestTrackedTalmisFunction(Ecs::Quests::QuestContextProvider& quests)
        : AQuestTalmisFunction({quests}, "SetQuestTracked") {}

    Orvantis::Languages::Talmis::Value Execute(const QuestVerbValues& values) override;
};

// "GetQuestProgress" (quest id): the quest's progress; 0 without a quest.
class GetQuestProgressTalmisFunction final : public AQuestTalmisFunction {
public:
    explicit GetQuestProgressTalmisFunction(Ecs::Quests::QuestContextProvider& quests)
        : AQuestTalmisFunction({quests}, "GetQuestProgress") {}

    Orvantis::Languages::Talmis::Value Execute(const QuestVerbValues& values) override;
};

// What IsQuestLastInHistoryTalmisFunction keeps.
struct IsQuestLastInHistoryTalmisFunctionNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// "IsQuestLastInHistory" (quest id): the quest was the last one added to the history. Obsolete:
// kept for the scripts that still call it; new scripts test the quest itself.
class IsQuestLastInHistoryTalmisFunction final : public ATalmisFunction,
                                                 private Platform::Di::Keeps<IsQuestLastInHistoryTalmisFunctionNeeds> {
public:
    using Injection = QuestVerbInterfaces;

    explicit IsQuestLastInHistoryTalmisFunction(const IsQuestLastInHistoryTalmisFunctionNeeds& needs)
        : ATalmisFunction("IsQuestLastInHistory"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const QuestVerbValues& values) override;
};

} // namespace Dialogs::Quests

namespace Dialogs {

// What QuestStateTalmisFunction keeps.
struct QuestStateTalmisFunctionNeeds {
    Ecs::Quests::QuestEventTest& _test;
};

// "QuestState" (state): "Complete" or "Error" reports the outcome of the quest event that runs the
// script; any other text, other cases included, changes nothing.
class QuestStateTalmisFunction final : public ATalmisFunction,
                                       private Platform::Di::Keeps<QuestStateTalmisFunctionNeeds> {
public:
    using Injection = Quests::QuestVerbInterfaces;

    explicit QuestStateTalmisFunction(const QuestStateTalmisFunctionNeeds& needs)
        : ATalmisFunction("QuestState"), Keeps(needs) {}

    Orvantis::Languages::Talmis::Value Execute(const Quests::QuestVerbValues& values) override;
};

} // namespace Dialogs
