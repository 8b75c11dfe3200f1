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
#include "progression/tutorial/families/StepRow.h"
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

// The steps below, one row each.
inline const StepRow BaseQuest7StartedRow{10005, "BaseQuest7Started"};
inline const StepRow BaseQuest7GotoExitToMapRow{10010, "BaseQuest7GotoExitToMap"};
inline const StepRow BaseAfterForestQuest7CompleteRow{10020, "BaseAfterForestQuest7Complete"};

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
class BaseQuest7StartedTutorialStep final : public ARowStep<ITutorialStep, BaseQuest7StartedRow>,
                                            private Platform::Di::Keeps<BaseQuest7StartedTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    BaseQuest7StartedTutorialStep(const BaseQuest7StartedTutorialStepNeeds& own, Quests::QuestContextProvider& quests);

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
    : public ARowStep<ITutorialStep, BaseQuest7GotoExitToMapRow>,
      private Platform::Di::Keeps<BaseQuest7GotoExitToMapTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr float Radius = 3.5f;

    using Keeps::Keeps;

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
    : public ARowStep<ITutorialStep, BaseAfterForestQuest7CompleteRow>,
      private Platform::Di::Keeps<BaseAfterForestQuest7CompleteTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    BaseAfterForestQuest7CompleteTutorialStep(const BaseAfterForestQuest7CompleteTutorialStepNeeds& own,
                                              Quests::QuestContextProvider& quests);

    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;

private:
    QuestContext& _quests;
};

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow BaseCheckQuestRow{11010, "BaseCheckQuest"};
inline const StepRow BaseComeBackFromForestGotoDiderRow{11010, "BaseComeBackFromForestGotoDider"};
inline const StepRow BaseComeBackFromForestOpenDialogRow{11020, "BaseComeBackFromForestOpenDialog"};
inline const StepRow BaseOpenDailyRow{11020, "BaseOpenDaily"};
inline const StepRow BaseAfterWorkbenchGotoDiderRow{14010, "BaseAfterWorkbenchGotoDider"};
inline const StepRow BaseAfterWorkbenchOpenDialogRow{14020, "BaseAfterWorkbenchOpenDialog"};
inline const StepRow BaseAfterWaterFillerGotoDiderRow{17010, "BaseAfterWaterFillerGotoDider"};
inline const StepRow BaseAfterWaterFillerOpenDialogRow{17020, "BaseAfterWaterFillerOpenDialog"};
inline const StepRow BaseToHomePressAutoGotoMapRow{18010, "BaseToHomePressAutoGotoMap"};
inline const StepRow BaseToHomeGotoExitToMapRow{18020, "BaseToHomeGotoExitToMap"};
inline const StepRow BaseToHomeGotoExitToMapPressButtonRow{18030, "BaseToHomeGotoExitToMapPressButton"};
inline const StepRow BaseAfterHouseOpenDialogRow{19020, "BaseAfterHouseOpenDialog"};
inline const StepRow BaseAfterDogGotoDiderRow{21010, "BaseAfterDogGotoDider"};
inline const StepRow BaseAfterDogOpenDialogRow{21020, "BaseAfterDogOpenDialog"};

// What BaseCheckQuestTutorialStep keeps.
struct BaseCheckQuestTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// Quest 4 complete or ready to hand in; back otherwise. A quest already handed in (no entity left)
// passes once its completion is counted, so it cannot hold the chapter.
class BaseCheckQuestTutorialStep final : public ARowStep<ITutorialStep, BaseCheckQuestRow>,
                                         private Platform::Di::Keeps<BaseCheckQuestTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    BaseCheckQuestTutorialStep(Ecs::Quests::QuestContextProvider& quests, const BaseCheckQuestTutorialStepNeeds& own);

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
class BaseComeBackFromForestGotoDiderTutorialStep final
    : public ARowStep<ABaseGotoDiderQuestStep, BaseComeBackFromForestGotoDiderRow> {
public:
    using ARowStep::ARowStep;
};

// What BaseComeBackFromForestOpenDialogTutorialStep keeps.
struct BaseComeBackFromForestOpenDialogTutorialStepNeeds {
    GameContext& _game;
};

// Dider's dialogue after the Forest, the arrow on Dider while it waits.
class BaseComeBackFromForestOpenDialogTutorialStep final
    : public ARowStep<ABaseWaitDiderDialogueStep, BaseComeBackFromForestOpenDialogRow>,
      private Platform::Di::Keeps<BaseComeBackFromForestOpenDialogTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    BaseComeBackFromForestOpenDialogTutorialStep(const AWaitOpenWindowTutorialStepNeeds& needs,
                                                 const BaseComeBackFromForestOpenDialogTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseComeBackFromForestOpenDialogTutorialStepNeeds>(own) {}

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
class BaseOpenDailyTutorialStep final : public ARowStep<ITutorialStep, BaseOpenDailyRow>,
                                        private Platform::Di::Keeps<BaseOpenDailyTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;
};

// The nails made, up to Dider.
class BaseAfterWorkbenchGotoDiderTutorialStep final
    : public ARowStep<ABaseGotoDiderQuestStep, BaseAfterWorkbenchGotoDiderRow> {
public:
    using ARowStep::ARowStep;
};

// Dider's dialogue after the nails.
class BaseAfterWorkbenchOpenDialogTutorialStep final
    : public ARowStep<ABaseWaitDiderDialogueStep, BaseAfterWorkbenchOpenDialogRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;
};

// The water made, up to Dider.
class BaseAfterWaterFillerGotoDiderTutorialStep final
    : public ARowStep<ABaseGotoDiderQuestStep, BaseAfterWaterFillerGotoDiderRow> {
public:
    using ARowStep::ARowStep;
};

// Dider's dialogue after the water.
class BaseAfterWaterFillerOpenDialogTutorialStep final
    : public ARowStep<ABaseWaitDiderDialogueStep, BaseAfterWaterFillerOpenDialogRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;
};

// What BaseToHomePressAutoGotoMapTutorialStep keeps.
struct BaseToHomePressAutoGotoMapTutorialStepNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

// The walk to the exit pressed; passes at once once the dog is healed.
class BaseToHomePressAutoGotoMapTutorialStep final
    : public ARowStep<APressAutoGotoMapTutorialStep, BaseToHomePressAutoGotoMapRow>,
      private Platform::Di::Keeps<BaseToHomePressAutoGotoMapTutorialStepNeeds> {
public:
    BaseToHomePressAutoGotoMapTutorialStep(const APressAutoGotoMapTutorialStepNeeds& needs,
                                           const BaseToHomePressAutoGotoMapTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseToHomePressAutoGotoMapTutorialStepNeeds>(own) {}

    EPathProcessResult Execute() override;
};

// What BaseToHomeGotoExitToMapTutorialStep keeps.
struct BaseToHomeGotoExitToMapTutorialStepNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

// The location left for the map; passes at once once the dog is healed.
class BaseToHomeGotoExitToMapTutorialStep final
    : public ARowStep<AGotoMapTutorialStep, BaseToHomeGotoExitToMapRow>,
      private Platform::Di::Keeps<BaseToHomeGotoExitToMapTutorialStepNeeds> {
public:
    BaseToHomeGotoExitToMapTutorialStep(const AGotoMapTutorialStepNeeds& needs,
                                        const BaseToHomeGotoExitToMapTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseToHomeGotoExitToMapTutorialStepNeeds>(own) {}

    EPathProcessResult Execute() override;
};

// What BaseToHomeGotoExitToMapPressButtonTutorialStep keeps.
struct BaseToHomeGotoExitToMapPressButtonTutorialStepNeeds {
    ::Zelk::Statistics::IStatistics& _statistics;
};

// The map button pressed; passes at once once the dog is healed.
class BaseToHomeGotoExitToMapPressButtonTutorialStep final
    : public ARowStep<AGotoMapPressTutorialStep, BaseToHomeGotoExitToMapPressButtonRow>,
      private Platform::Di::Keeps<BaseToHomeGotoExitToMapPressButtonTutorialStepNeeds> {
public:
    BaseToHomeGotoExitToMapPressButtonTutorialStep(const AGotoMapPressTutorialStepNeeds& needs,
                                                   const BaseToHomeGotoExitToMapPressButtonTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseToHomeGotoExitToMapPressButtonTutorialStepNeeds>(own) {}

    EPathProcessResult Execute() override;
};

// Dider's dialogue after the House.
class BaseAfterHouseOpenDialogTutorialStep final
    : public ARowStep<ABaseWaitDiderDialogueStep, BaseAfterHouseOpenDialogRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;
};

// The dog's first search sent, up to Dider.
class BaseAfterDogGotoDiderTutorialStep final : public ARowStep<ABaseGotoDiderQuestStep, BaseAfterDogGotoDiderRow> {
public:
    using ARowStep::ARowStep;
};

// Dider's dialogue after the dog's first search.
class BaseAfterDogOpenDialogTutorialStep final
    : public ARowStep<ABaseWaitDiderDialogueStep, BaseAfterDogOpenDialogRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;
};

} // namespace Ecs::Duderos::Tutorial
