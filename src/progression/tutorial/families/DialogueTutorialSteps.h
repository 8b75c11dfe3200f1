#pragma once

// The step families of dialogues and quests: play a dialogue and wait until it is closed, talk to
// an NPC with the action button, and wait until a quest is completed or ready to be handed in.

#include "core/ids/InstanceId.h"
#include "platform/di/Injection.h"
#include "progression/quests/keys/QuestId.h"
#include "progression/tutorial/ITutorialStep.h"

#include <string>

class DeferredMessageContext;
class DuderoContext;

namespace Dialogs {
class DialogsDatabase;
}
namespace Ecs::Structures {
class LocationNavigator;
}
namespace Ecs::Quests {
class QuestContextProvider;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Duderos::Tutorial {

// What AOpenDialogueTutorialStep keeps.
struct AOpenDialogueTutorialStepNeeds {
    DeferredMessageContext& _deferred;
    DuderoContext& _dudero;
    const ::Dialogs::DialogsDatabase& _dialogs;
};

// Queues the dialogue the step's Id names and waits until the dialogue window is hidden.
class AOpenDialogueTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<AOpenDialogueTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using Keeps::Keeps;

    // Throws "No dialog for [" + Id + "]!" when the Id has no open-dialogue entry. One dialogue
    // message waits at a time: while one exists nothing is queued.
    void Enter() override;
    void Exit() override {}
    // Success once "Root.Dialogue" exists and is not active.
    EPathProcessResult Execute() override;
};

// What AWaitNpcDialogueTutorialStep keeps.
struct AWaitNpcDialogueTutorialStepNeeds {
    DuderoContext& _dudero;
    ::Ecs::Structures::LocationNavigator& _navigator;
};

// Talk to the NPC Target with the action button: Success once the element Window is shown, Failed
// once the player walks away from the NPC.
class AWaitNpcDialogueTutorialStep : public ITutorialStep,
                                     protected Platform::Di::Keeps<AWaitNpcDialogueTutorialStepNeeds> {
public:
    static constexpr float Radius = 2.5f;

    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using Keeps::Keeps;

    virtual const std::string& Window() const = 0;
    // The NPC's creature.
    virtual InstanceId Target() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The statistic raised when the quest is completed: "Quest.Complete." + id.
std::string QuestCompleteKey(const ::Ecs::Quests::QuestId& quest);

// A wait for the quest QuestId, answering ResultIfFail while it has not come; Enter and Exit do
// nothing.
template <typename TNeeds>
class AQuestWaitTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<TNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using Platform::Di::Keeps<TNeeds>::Keeps;

    virtual const ::Ecs::Quests::QuestId& QuestId() const = 0;
    virtual EPathProcessResult ResultIfFail() const = 0;

    void Enter() override {}
    void Exit() override {}
};

// What AWaitCompleteQuestTutorialStep keeps.
struct AWaitCompleteQuestTutorialStepNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

// Success once the quest QuestId has been completed, else ResultIfFail.
class AWaitCompleteQuestTutorialStep : public AQuestWaitTutorialStep<AWaitCompleteQuestTutorialStepNeeds> {
public:
    using AQuestWaitTutorialStep::AQuestWaitTutorialStep;

    EPathProcessResult Execute() override;
};

// What AWaitReadyToCompleteQuestTutorialStep keeps.
struct AWaitReadyToCompleteQuestTutorialStepNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
    ::Ecs::Quests::QuestContextProvider& _quests;
};

// Success once the quest QuestId is ready to be handed in, or has been; else ResultIfFail.
class AWaitReadyToCompleteQuestTutorialStep
    : public AQuestWaitTutorialStep<AWaitReadyToCompleteQuestTutorialStepNeeds> {
public:
    using AQuestWaitTutorialStep::AQuestWaitTutorialStep;

    EPathProcessResult Execute() override;
};

} // namespace Ecs::Duderos::Tutorial
