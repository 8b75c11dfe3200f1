#pragma once

// The Base chapter around Dider's quests: quest 7 waited for, the way to the exit and the check
// after the Forest, quest 4 checked, the walks up to Dider (each offering his quest action), the
// waits for his dialogue, the daily reward with its offer, and the way out to the House once the
// dog is healed.

#include "core/ids/InstanceId.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/quests/keys/QuestId.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/MapTutorialSteps.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"

#include <cstdint>
#include <string>

namespace Ecs::Quests {
class QuestContextProvider;
}
namespace Ecs::Structures {
class LocationNavigator;
}
namespace Ui::Hud::Startup {
class DailyRewardHelper;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Tutorial::Base {

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// What the chapter asks of a quest: its entity in the Quest context, or its completion counted.
namespace QuestTests {
inline const std::string DogHealing = "DogHealing";
inline const Quests::QuestId Quest7{"Quest.7"};
inline const Quests::QuestId Quest4{"Quest.4"};

// "Quest.Complete." followed by the quest id.
std::string CompleteKey(const Quests::QuestId& quest);
// The quest has been completed at least once (its completion counted).
bool IsCompletedOnce(const Zelk::Statistics::IStatistics& statistics, const Quests::QuestId& quest);
} // namespace QuestTests

// What BaseQuest7StartedTutorialStep keeps.
struct BaseQuest7StartedTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// Waits until quest 7 has been started (or was completed before).
class BaseQuest7StartedTutorialStep final : public ITutorialStep,
                                            private Platform::Di::Keeps<BaseQuest7StartedTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 10005;
    static inline const std::string StepId = "BaseQuest7Started";

    BaseQuest7StartedTutorialStep(const BaseQuest7StartedTutorialStepNeeds& own, Quests::QuestContextProvider& quests);

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;

private:
    QuestContext& _quests;
};

// What BaseQuest7GotoExitToMapTutorialStep keeps.
struct BaseQuest7GotoExitToMapTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    GameContext& _game;
    Structures::LocationNavigator& _navigator;
    StructureContext& _structures;
    DuderoContext& _dudero;
};

// The arrow on the Base's first exit until the player stands within 3.5 of it; back while the dog
// is not healed. A new first exit (the old one gone) takes the arrow.
class BaseQuest7GotoExitToMapTutorialStep final
    : public ITutorialStep,
      private Platform::Di::Keeps<BaseQuest7GotoExitToMapTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 10010;
    static inline const std::string StepId = "BaseQuest7GotoExitToMap";
    static constexpr float Radius = 3.5f;

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

    // The exit the arrow was last set at; None before one was found.
    const InstanceId& AimedExit() const { return _exit; }

private:
    InstanceId _exit = InstanceId::None();
};

// What BaseAfterForestQuest7CompleteTutorialStep keeps.
struct BaseAfterForestQuest7CompleteTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// Back from the Forest: quest 7 ready to hand in, or completed once; back to the exit otherwise.
class BaseAfterForestQuest7CompleteTutorialStep final
    : public ITutorialStep,
      private Platform::Di::Keeps<BaseAfterForestQuest7CompleteTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 10020;
    static inline const std::string StepId = "BaseAfterForestQuest7Complete";

    BaseAfterForestQuest7CompleteTutorialStep(const BaseAfterForestQuest7CompleteTutorialStepNeeds& own,
                                              Quests::QuestContextProvider& quests);

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;

private:
    QuestContext& _quests;
};

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

// What BaseCheckQuestTutorialStep keeps.
struct BaseCheckQuestTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// Quest 4 complete or ready to hand in; back otherwise. A quest already handed in (no entity left)
// passes once its completion is counted, so it cannot hold the chapter.
class BaseCheckQuestTutorialStep final : public ITutorialStep,
                                         private Platform::Di::Keeps<BaseCheckQuestTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 11010;
    static inline const std::string StepId = "BaseCheckQuest";

    BaseCheckQuestTutorialStep(Ecs::Quests::QuestContextProvider& quests, const BaseCheckQuestTutorialStepNeeds& own);

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;

private:
    QuestContext& _quests;
};

// Up to Dider, whose quest action is offered from the step's entry on.
class ABaseGotoDiderQuestStep : public AGotoGameTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Dider = "Dider";
    static inline const std::string DiderQuest = "Dider#Quest";
    static inline const std::string DialogueWindow = "Root.Dialogue";

    using AGotoGameTutorialStep::AGotoGameTutorialStep;

    const std::string& Name() const override { return Dider; }
    const std::string& ActionName() const override { return DiderQuest; }
    const std::string& TargetWindow() const override { return DialogueWindow; }
    // The family's entry, then Dider's Quest operate flag on (no Dider, no flag).
    void Enter() override;
};

// Waits for Dider's dialogue opened at his quest action.
class ABaseWaitDiderDialogueStep : public AWaitOpenWindowTutorialStep {
public:
    using AWaitOpenWindowTutorialStep::AWaitOpenWindowTutorialStep;

    const std::string& Window() const override { return ABaseGotoDiderQuestStep::DialogueWindow; }
    const std::string& Action() const override { return ABaseGotoDiderQuestStep::DiderQuest; }
};

// Back from the Forest, up to Dider.
class BaseComeBackFromForestGotoDiderTutorialStep final : public ABaseGotoDiderQuestStep {
public:
    static constexpr std::int32_t StepIndex = 11010;
    static inline const std::string StepId = "BaseComeBackFromForestGotoDider";

    using ABaseGotoDiderQuestStep::ABaseGotoDiderQuestStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// What BaseComeBackFromForestOpenDialogTutorialStep keeps.
struct BaseComeBackFromForestOpenDialogTutorialStepNeeds {
    GameContext& _game;
};

// Dider's dialogue after the Forest, the arrow on Dider while it waits.
class BaseComeBackFromForestOpenDialogTutorialStep final
    : public ABaseWaitDiderDialogueStep,
      private Platform::Di::Keeps<BaseComeBackFromForestOpenDialogTutorialStepNeeds> {
public:
    static constexpr std::int32_t StepIndex = 11020;
    static inline const std::string StepId = "BaseComeBackFromForestOpenDialog";
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    BaseComeBackFromForestOpenDialogTutorialStep(const AWaitOpenWindowTutorialStepNeeds& needs,
                                                 const BaseComeBackFromForestOpenDialogTutorialStepNeeds& own)
        : ABaseWaitDiderDialogueStep(needs), Platform::Di::Keeps<BaseComeBackFromForestOpenDialogTutorialStepNeeds>(
                                                 own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    // The family's entry, then the arrow on Dider when the Base has him.
    void Enter() override;
};

// What BaseOpenDailyTutorialStep keeps.
struct BaseOpenDailyTutorialStepNeeds {
    const ::Ui::Hud::Startup::DailyRewardHelper& _daily;
    GameContext& _game;
    DeferredMessageContext& _deferred;
};

// Queues the daily reward and the set offer once the reward can be claimed and the player is in
// the scene; never a second of either while one waits.
class BaseOpenDailyTutorialStep final : public ITutorialStep,
                                        private Platform::Di::Keeps<BaseOpenDailyTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 11020;
    static inline const std::string StepId = "BaseOpenDaily";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;
};

// The nails made, up to Dider.
class BaseAfterWorkbenchGotoDiderTutorialStep final : public ABaseGotoDiderQuestStep {
public:
    static constexpr std::int32_t StepIndex = 14010;
    static inline const std::string StepId = "BaseAfterWorkbenchGotoDider";

    using ABaseGotoDiderQuestStep::ABaseGotoDiderQuestStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// Dider's dialogue after the nails.
class BaseAfterWorkbenchOpenDialogTutorialStep final : public ABaseWaitDiderDialogueStep {
public:
    static constexpr std::int32_t StepIndex = 14020;
    static inline const std::string StepId = "BaseAfterWorkbenchOpenDialog";
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ABaseWaitDiderDialogueStep::ABaseWaitDiderDialogueStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// The water made, up to Dider.
class BaseAfterWaterFillerGotoDiderTutorialStep final : public ABaseGotoDiderQuestStep {
public:
    static constexpr std::int32_t StepIndex = 17010;
    static inline const std::string StepId = "BaseAfterWaterFillerGotoDider";

    using ABaseGotoDiderQuestStep::ABaseGotoDiderQuestStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// Dider's dialogue after the water.
class BaseAfterWaterFillerOpenDialogTutorialStep final : public ABaseWaitDiderDialogueStep {
public:
    static constexpr std::int32_t StepIndex = 17020;
    static inline const std::string StepId = "BaseAfterWaterFillerOpenDialog";
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ABaseWaitDiderDialogueStep::ABaseWaitDiderDialogueStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// What BaseToHomePressAutoGotoMapTutorialStep keeps.
struct BaseToHomePressAutoGotoMapTutorialStepNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

// The walk to the exit pressed; passes at once once the dog is healed.
class BaseToHomePressAutoGotoMapTutorialStep final
    : public APressAutoGotoMapTutorialStep,
      private Platform::Di::Keeps<BaseToHomePressAutoGotoMapTutorialStepNeeds> {
public:
    static constexpr std::int32_t StepIndex = 18010;
    static inline const std::string StepId = "BaseToHomePressAutoGotoMap";

    BaseToHomePressAutoGotoMapTutorialStep(const APressAutoGotoMapTutorialStepNeeds& needs,
                                           const BaseToHomePressAutoGotoMapTutorialStepNeeds& own)
        : APressAutoGotoMapTutorialStep(needs), Platform::Di::Keeps<BaseToHomePressAutoGotoMapTutorialStepNeeds>(own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    EPathProcessResult Execute() override;
};

// What BaseToHomeGotoExitToMapTutorialStep keeps.
struct BaseToHomeGotoExitToMapTutorialStepNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

// The location left for the map; passes at once once the dog is healed.
class BaseToHomeGotoExitToMapTutorialStep final
    : public AGotoMapTutorialStep,
      private Platform::Di::Keeps<BaseToHomeGotoExitToMapTutorialStepNeeds> {
public:
    static constexpr std::int32_t StepIndex = 18020;
    static inline const std::string StepId = "BaseToHomeGotoExitToMap";

    BaseToHomeGotoExitToMapTutorialStep(const AGotoMapTutorialStepNeeds& needs,
                                        const BaseToHomeGotoExitToMapTutorialStepNeeds& own)
        : AGotoMapTutorialStep(needs), Platform::Di::Keeps<BaseToHomeGotoExitToMapTutorialStepNeeds>(own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    EPathProcessResult Execute() override;
};

// What BaseToHomeGotoExitToMapPressButtonTutorialStep keeps.
struct BaseToHomeGotoExitToMapPressButtonTutorialStepNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

// The map button pressed; passes at once once the dog is healed.
class BaseToHomeGotoExitToMapPressButtonTutorialStep final
    : public AGotoMapPressTutorialStep,
      private Platform::Di::Keeps<BaseToHomeGotoExitToMapPressButtonTutorialStepNeeds> {
public:
    static constexpr std::int32_t StepIndex = 18030;
    static inline const std::string StepId = "BaseToHomeGotoExitToMapPressButton";

    BaseToHomeGotoExitToMapPressButtonTutorialStep(const AGotoMapPressTutorialStepNeeds& needs,
                                                   const BaseToHomeGotoExitToMapPressButtonTutorialStepNeeds& own)
        : AGotoMapPressTutorialStep(needs), Platform::Di::Keeps<BaseToHomeGotoExitToMapPressButtonTutorialStepNeeds>(
                                                own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    EPathProcessResult Execute() override;
};

// Dider's dialogue after the House.
class BaseAfterHouseOpenDialogTutorialStep final : public ABaseWaitDiderDialogueStep {
public:
    static constexpr std::int32_t StepIndex = 19020;
    static inline const std::string StepId = "BaseAfterHouseOpenDialog";
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ABaseWaitDiderDialogueStep::ABaseWaitDiderDialogueStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// The dog's first search sent, up to Dider.
class BaseAfterDogGotoDiderTutorialStep final : public ABaseGotoDiderQuestStep {
public:
    static constexpr std::int32_t StepIndex = 21010;
    static inline const std::string StepId = "BaseAfterDogGotoDider";

    using ABaseGotoDiderQuestStep::ABaseGotoDiderQuestStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// Dider's dialogue after the dog's first search.
class BaseAfterDogOpenDialogTutorialStep final : public ABaseWaitDiderDialogueStep {
public:
    static constexpr std::int32_t StepIndex = 21020;
    static inline const std::string StepId = "BaseAfterDogOpenDialog";
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ABaseWaitDiderDialogueStep::ABaseWaitDiderDialogueStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

} // namespace Ecs::Duderos::Tutorial
