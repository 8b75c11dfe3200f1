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

// Waits until quest 7 has been started (or was completed before).
class BaseQuest7StartedTutorialStep final : public ITutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 10005;
    static inline const std::string StepId = "BaseQuest7Started";

    BaseQuest7StartedTutorialStep(Zelk::Statistics::IStatistics& statistics, Quests::QuestContextProvider& quests);

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;

private:
    Zelk::Statistics::IStatistics& _statistics;
    QuestContext& _quests;
};

// The arrow on the Base's first exit until the player stands within 3.5 of it; back while the dog
// is not healed. A new first exit (the old one gone) takes the arrow.
class BaseQuest7GotoExitToMapTutorialStep final : public ITutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 10010;
    static inline const std::string StepId = "BaseQuest7GotoExitToMap";
    static constexpr float Radius = 3.5f;

    BaseQuest7GotoExitToMapTutorialStep(Zelk::Statistics::IStatistics& statistics, GameContext& game,
                                        Structures::LocationNavigator& navigator, StructureContext& structures,
                                        DuderoContext& dudero)
        : _statistics(statistics), _game(game), _navigator(navigator), _structures(structures), _dudero(dudero) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

    // The exit the arrow was last set at; None before one was found.
    const InstanceId& AimedExit() const { return _exit; }

private:
    Zelk::Statistics::IStatistics& _statistics;
    GameContext& _game;
    Structures::LocationNavigator& _navigator;
    StructureContext& _structures;
    DuderoContext& _dudero;
    InstanceId _exit = InstanceId::None();
};

// Back from the Forest: quest 7 ready to hand in, or completed once; back to the exit otherwise.
class BaseAfterForestQuest7CompleteTutorialStep final : public ITutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 10020;
    static inline const std::string StepId = "BaseAfterForestQuest7Complete";

    BaseAfterForestQuest7CompleteTutorialStep(Zelk::Statistics::IStatistics& statistics,
                                              Quests::QuestContextProvider& quests);

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;

private:
    Zelk::Statistics::IStatistics& _statistics;
    QuestContext& _quests;
};

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

// Quest 4 complete or ready to hand in; back otherwise. A quest already handed in (no entity left)
// passes once its completion is counted, so it cannot hold the chapter.
class BaseCheckQuestTutorialStep final : public ITutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 11010;
    static inline const std::string StepId = "BaseCheckQuest";

    BaseCheckQuestTutorialStep(Ecs::Quests::QuestContextProvider& quests, Zelk::Statistics::IStatistics& statistics);

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;

private:
    QuestContext& _quests;
    Zelk::Statistics::IStatistics& _statistics;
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

// Dider's dialogue after the Forest, the arrow on Dider while it waits.
class BaseComeBackFromForestOpenDialogTutorialStep final : public ABaseWaitDiderDialogueStep {
public:
    static constexpr std::int32_t StepIndex = 11020;
    static inline const std::string StepId = "BaseComeBackFromForestOpenDialog";
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    BaseComeBackFromForestOpenDialogTutorialStep(const AWaitOpenWindowTutorialStepNeeds& needs, GameContext& game)
        : ABaseWaitDiderDialogueStep(needs), _game(game) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    // The family's entry, then the arrow on Dider when the Base has him.
    void Enter() override;

private:
    GameContext& _game;
};

// Queues the daily reward and the set offer once the reward can be claimed and the player is in
// the scene; never a second of either while one waits.
class BaseOpenDailyTutorialStep final : public ITutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 11020;
    static inline const std::string StepId = "BaseOpenDaily";

    BaseOpenDailyTutorialStep(const ::Ui::Hud::Startup::DailyRewardHelper& daily, GameContext& game,
                              DeferredMessageContext& deferred)
        : _daily(daily), _game(game), _deferred(deferred) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;

private:
    const ::Ui::Hud::Startup::DailyRewardHelper& _daily;
    GameContext& _game;
    DeferredMessageContext& _deferred;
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

// The walk to the exit pressed; passes at once once the dog is healed.
class BaseToHomePressAutoGotoMapTutorialStep final : public APressAutoGotoMapTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 18010;
    static inline const std::string StepId = "BaseToHomePressAutoGotoMap";

    BaseToHomePressAutoGotoMapTutorialStep(const APressAutoGotoMapTutorialStepNeeds& needs,
                                           ::Zelk::Statistics::IStatistics& statistics)
        : APressAutoGotoMapTutorialStep(needs), _statistics(statistics) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    EPathProcessResult Execute() override;

private:
    ::Zelk::Statistics::IStatistics& _statistics;
};

// The location left for the map; passes at once once the dog is healed.
class BaseToHomeGotoExitToMapTutorialStep final : public AGotoMapTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 18020;
    static inline const std::string StepId = "BaseToHomeGotoExitToMap";

    BaseToHomeGotoExitToMapTutorialStep(const AGotoMapTutorialStepNeeds& needs,
                                        ::Zelk::Statistics::IStatistics& statistics)
        : AGotoMapTutorialStep(needs), _statistics(statistics) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    EPathProcessResult Execute() override;

private:
    ::Zelk::Statistics::IStatistics& _statistics;
};

// The map button pressed; passes at once once the dog is healed.
class BaseToHomeGotoExitToMapPressButtonTutorialStep final : public AGotoMapPressTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 18030;
    static inline const std::string StepId = "BaseToHomeGotoExitToMapPressButton";

    BaseToHomeGotoExitToMapPressButtonTutorialStep(const AGotoMapPressTutorialStepNeeds& needs,
                                                   ::Zelk::Statistics::IStatistics& statistics)
        : AGotoMapPressTutorialStep(needs), _statistics(statistics) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    EPathProcessResult Execute() override;

private:
    ::Zelk::Statistics::IStatistics& _statistics;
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
