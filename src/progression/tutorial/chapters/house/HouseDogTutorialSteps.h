#pragma once

// The House chapter's dog: to the injured dog with two planks and two cloths, its dialogue opened
// and the heal chosen in it. Once the dog is healed ("DogHealing" counted) every step here passes.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/InterfaceTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace Ecs::Storekeeper {
class IPlayerInventory;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Tutorial::House {

// The steps below, one row each.
inline const StepRow HouseCloseDialogueAfterShowDogRow{3020, "HouseCloseDialogueAfterShowDog"};
inline const StepRow HouseGoToDogRow{3060, "HouseGoToDog"};
inline const StepRow HouseOpenDogDialogue2Row{3070, "HouseOpenDogDialogue2"};
inline const StepRow HouseCloseDialogueAfterHealDogRow{3080, "HouseCloseDialogueAfterHealDog"};
inline const StepRow HouseHealDogRow{3090, "HouseHealDog"};

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

inline const std::string DogName = "Dog";
inline const std::string DogHealAction = "Dog#Heal";
inline const std::string DialogueWindow = "Root.Dialogue";

// The dialogue after the dog was shown closed; no step list reaches it.
class HouseCloseDialogueAfterShowDogTutorialStep final
    : public ARowStep<Duderos::Tutorial::AClosePanelTutorialStep, HouseCloseDialogueAfterShowDogRow> {
public:
    using ARowStep::ARowStep;

    const std::string& OpenOrClosedPanel() const override { return DialogueWindow; }
    bool IsWaitOpen() const override { return false; }
};

// What HouseGoToDogTutorialStep keeps.
struct HouseGoToDogTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    Storekeeper::IPlayerInventory& _inventory;
};

// To the dog, within 1.5 of it, carrying what healing it takes; too little of either goes back.
// Entering shows the icons of the dog's actions.
class HouseGoToDogTutorialStep final : public ARowStep<Duderos::Tutorial::AGotoGameTutorialStep, HouseGoToDogRow>,
                                       private Platform::Di::Keeps<HouseGoToDogTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr float Radius = 1.5f;
    // What healing the dog takes.
    static inline const std::array<std::pair<std::string, std::int32_t>, 2> Ingredients{
        {{"Resource.Plank", 2}, {"Resource.Cloth", 2}}};

    HouseGoToDogTutorialStep(const Duderos::Tutorial::AGotoGameTutorialStepNeeds& needs,
                             const HouseGoToDogTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<HouseGoToDogTutorialStepNeeds>(own) {
        _actionRadius = Radius;
    }

    const std::string& Name() const override { return DogName; }
    const std::string& ActionName() const override { return DogHealAction; }
    const std::string& TargetWindow() const override { return DialogueWindow; }
    EPathProcessResult ResultIfFail() const override { return EPathProcessResult::InProgress; }
    void Enter() override;
    EPathProcessResult Execute() override;
};

// What HouseOpenDogDialogue2TutorialStep keeps.
struct HouseOpenDogDialogue2TutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The dog's dialogue opened with the action button.
class HouseOpenDogDialogue2TutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenWindowTutorialStep, HouseOpenDogDialogue2Row>,
      private Platform::Di::Keeps<HouseOpenDogDialogue2TutorialStepNeeds> {
public:
    HouseOpenDogDialogue2TutorialStep(const Duderos::Tutorial::AWaitOpenWindowTutorialStepNeeds& needs,
                                      const HouseOpenDogDialogue2TutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<HouseOpenDogDialogue2TutorialStepNeeds>(own) {}

    const std::string& Window() const override { return DialogueWindow; }
    const std::string& Action() const override { return DogHealAction; }
    EPathProcessResult Execute() override;
};

// What HouseCloseDialogueAfterHealDogTutorialStep keeps.
struct HouseCloseDialogueAfterHealDogTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The dialogue closed after the heal.
class HouseCloseDialogueAfterHealDogTutorialStep final
    : public ARowStep<Duderos::Tutorial::AClosePanelTutorialStep, HouseCloseDialogueAfterHealDogRow>,
      private Platform::Di::Keeps<HouseCloseDialogueAfterHealDogTutorialStepNeeds> {
public:
    HouseCloseDialogueAfterHealDogTutorialStep(const Duderos::Tutorial::AClosePanelTutorialStepNeeds& needs,
                                               const HouseCloseDialogueAfterHealDogTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<HouseCloseDialogueAfterHealDogTutorialStepNeeds>(own) {}

    const std::string& OpenOrClosedPanel() const override { return DialogueWindow; }
    bool IsWaitOpen() const override { return false; }
    EPathProcessResult Execute() override;
};

// What HouseHealDogTutorialStep keeps.
struct HouseHealDogTutorialStepNeeds {
    DuderoContext& _dudero;
    ActionsContext& _actions;
    Zelk::Statistics::IStatistics& _statistics;
};

// The heal chosen in the dog's dialogue; the dialogue closed without it goes back.
class HouseHealDogTutorialStep final : public ARowStep<ITutorialStep, HouseHealDogRow>,
                                       private Platform::Di::Keeps<HouseHealDogTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string HealAction = "HouseOne.GroundFloor.Storage.DogInnerDialog#DialogueHeal";

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial::House
