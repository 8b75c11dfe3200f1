#pragma once

// The Base chapter's steps that no step list of the Base uses yet: a search of three containers,
// the walk to the edge of the home area, the rope craft, the waits after talks, the check that the
// dog has been healed and a reserve pair of steps to the plank weapon (the first fight's pair
// without its test of the first enemy).

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/InterfaceTutorialSteps.h"
#include "progression/tutorial/families/RecipeTutorialSteps.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"
#include "world/structures/plan/LocationNavigator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Duderos::Tutorial {

// What BaseSearchContainersTutorialStep keeps.
struct BaseSearchContainersTutorialStepNeeds {
    StructureContext& _structures;
    DuderoContext& _dudero;
    GameContext& _game;
};

// Search every target container, the arrow on the nearest one not yet searched (used or signalled).
// A target missing from the scene is not searched and gets no arrow.
class BaseSearchContainersTutorialStep : public ITutorialStep,
                                         protected Platform::Di::Keeps<BaseSearchContainersTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string StepId = "BaseSearchLoots";

    using Keeps::Keeps;

    std::int32_t Index() const override { return 0; }
    const std::string& Id() const override { return StepId; }
    // A new list on every call.
    virtual std::vector<std::string> Targets() const;
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// Hold the joystick towards the edge of the home area, the arrow on it when it stands.
class BaseGoToEdgeHomeHoldJoystickTutorialStep final : public AHoldJoystickToMoveTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 179;
    static inline const std::string StepId = "BaseGoToEdgeHomeHoldJoystick";
    static inline const std::string Edge = std::string(Structures::LocationNavigator::EdgeOfHome);

    BaseGoToEdgeHomeHoldJoystickTutorialStep(const AHoldJoystickToMoveTutorialStepNeeds& needs,
                                             StructureContext& structures)
        : AHoldJoystickToMoveTutorialStep(needs), _structures(structures) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override;

private:
    StructureContext& _structures;
};

// What BaseGoToEdgeOfHomeTutorialStep keeps.
struct BaseGoToEdgeOfHomeTutorialStepNeeds {
    StructureContext& _structures;
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
};

// The edge of the home area opened and walked to: passes once its signal is above the threshold.
class BaseGoToEdgeOfHomeTutorialStep final : public ITutorialStep,
                                             private Platform::Di::Keeps<BaseGoToEdgeOfHomeTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 180;
    static inline const std::string StepId = "BaseGoToEdgeOfHome";
    static inline const std::string Edge = std::string(Structures::LocationNavigator::EdgeOfHome);
    static constexpr double Threshold = 0.9;

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseCloseTalkQ2CompleteTutorialStep keeps.
struct BaseCloseTalkQ2CompleteTutorialStepNeeds {
    DuderoContext& _dudero;
};

// Waits for the HUD, leaving path and arrow alone.
class BaseCloseTalkQ2CompleteTutorialStep final
    : public ITutorialStep,
      private Platform::Di::Keeps<BaseCloseTalkQ2CompleteTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 245;
    static inline const std::string StepId = "BaseCloseTalkQ2Complete";
    static inline const std::string Element = "Root.Hud";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;
};

class CloseDialogueAfterBackpackCraftTutorialStep final : public AClosePanelTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 435;
    static inline const std::string StepId = "CloseDialogueAfterBackpackCraft";
    static inline const std::string Panel = "Root.Dialogue";

    using AClosePanelTutorialStep::AClosePanelTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const std::string& OpenOrClosedPanel() const override { return Panel; }
    const std::string* CloseButton() const override { return nullptr; }
    bool IsWaitOpen() const override { return false; }
};

class WaitHudAfterBackpackCraftTutorialStep final : public AWaitOpenHudTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 436;
    static inline const std::string StepId = "WaitHudAfterBackpackCraft";

    using AWaitOpenHudTutorialStep::AWaitOpenHudTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// What BaseCheckHouseTutorialStep keeps.
struct BaseCheckHouseTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The dog healed at the House: until then the player is sent back.
class BaseCheckHouseTutorialStep final : public ITutorialStep,
                                         private Platform::Di::Keeps<BaseCheckHouseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 490;
    static inline const std::string StepId = "BaseCheckHouse";
    static inline const std::string Statistic = "DogHealing";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;
};

class BaseCloseDialogueDiderAfterHouseTutorialStep final : public AWaitOpenHudTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 520;
    static inline const std::string StepId = "BaseCloseDialogueDiderAfterHouse";

    using AWaitOpenHudTutorialStep::AWaitOpenHudTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// What the reserve pair of plank steps keeps.
struct BaseWeaponReserveTutorialStepNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    DuderoContext& _dudero;
};

// Up to the plank: done once it was taken or its pick-up is on screen; the arrow set on it anew
// every frame until then.
class BaseGoToWeaponReserveTutorialStep final : public ITutorialStep,
                                                private Platform::Di::Keeps<BaseWeaponReserveTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 1000;
    static inline const std::string StepId = "BaseGoToWeaponReserve";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override {}
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The plank picked up with the primary button; walking away from it sends the player back.
class BaseTakeWeaponReserveTutorialStep final : public ITutorialStep,
                                                private Platform::Di::Keeps<BaseWeaponReserveTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 1010;
    static inline const std::string StepId = "BaseTakeWeaponReserve";
    static inline const std::string PrimaryButton = "Root.Hud.ActionsHudPanel.PrimaryButton";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    std::vector<std::string> PointsAt() const override { return {PrimaryButton}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Duderos::Tutorial::Quest3::Craft {

inline const Blueprints::BlueprintId RopeRecipe{"Blueprint.Rope"};
inline const std::string RopeCraftedKey = "Station.Crafted.Resource.Rope";

// The rope's recipe chosen at the water filler.
class SelectRopeRecipeTutorialStep final : public ASelectRecipeTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 355;
    static inline const std::string StepId = "BaseSelectRopeRecipe";

    using ASelectRecipeTutorialStep::ASelectRecipeTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const Blueprints::BlueprintId& Blueprint() const override { return RopeRecipe; }
    const std::string& Key() const override { return RopeCraftedKey; }
    const Building::BuildingId& Station() const override { return Structures::LocationNavigator::BuildingWaterFiller; }
};

// The rope crafted at the workbench.
class CraftRopeRecipeTutorialStep final : public ACraftRecipeTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 360;
    static inline const std::string StepId = "BaseCraftRopeRecipe";

    using ACraftRecipeTutorialStep::ACraftRecipeTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const Blueprints::BlueprintId& Blueprint() const override { return RopeRecipe; }
    const std::string& Key() const override { return RopeCraftedKey; }
    const Building::BuildingId& Station() const override { return Structures::LocationNavigator::BuildingWorkbench; }
};

// The station's window closed by its close button after the rope, the HUD back.
class BaseClosePanelAfterCraftRopeTutorialStep final : public AClosePanelTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 376;
    static inline const std::string StepId = "BaseClosePanelAfterCraftRope";
    static inline const std::string Panel = "Root.Hud";
    static inline const std::string Close = "Root.Station.ClosePanel.CloseButton";

    using AClosePanelTutorialStep::AClosePanelTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    std::vector<std::string> PointsAt() const override { return {Close}; }
    const std::string& OpenOrClosedPanel() const override { return Panel; }
    const std::string* CloseButton() const override { return &Close; }
    bool IsWaitOpen() const override { return true; }
};

} // namespace Ecs::Duderos::Tutorial::Quest3::Craft
