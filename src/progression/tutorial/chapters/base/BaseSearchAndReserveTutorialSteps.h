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
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"
#include "world/structures/plan/LocationNavigator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow BaseGoToEdgeHomeHoldJoystickRow{179, "BaseGoToEdgeHomeHoldJoystick"};
inline const StepRow BaseGoToEdgeOfHomeRow{180, "BaseGoToEdgeOfHome"};
inline const StepRow BaseCloseTalkQ2CompleteRow{245, "BaseCloseTalkQ2Complete"};
inline const StepRow CloseDialogueAfterBackpackCraftRow{435, "CloseDialogueAfterBackpackCraft"};
inline const StepRow WaitHudAfterBackpackCraftRow{436, "WaitHudAfterBackpackCraft"};
inline const StepRow BaseCheckHouseRow{490, "BaseCheckHouse"};
inline const StepRow BaseCloseDialogueDiderAfterHouseRow{520, "BaseCloseDialogueDiderAfterHouse"};
inline const StepRow BaseGoToWeaponReserveRow{1000, "BaseGoToWeaponReserve"};
inline const StepRow BaseTakeWeaponReserveRow{1010, "BaseTakeWeaponReserve", "Root.Hud.ActionsHudPanel.PrimaryButton"};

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
class BaseGoToEdgeHomeHoldJoystickTutorialStep final
    : public ARowStep<AHoldJoystickToMoveTutorialStep, BaseGoToEdgeHomeHoldJoystickRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Edge = std::string(Structures::LocationNavigator::EdgeOfHome);

    BaseGoToEdgeHomeHoldJoystickTutorialStep(const AHoldJoystickToMoveTutorialStepNeeds& needs,
                                             StructureContext& structures)
        : ARowStep(needs), _structures(structures) {}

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
class BaseGoToEdgeOfHomeTutorialStep final : public ARowStep<ITutorialStep, BaseGoToEdgeOfHomeRow>,
                                             private Platform::Di::Keeps<BaseGoToEdgeOfHomeTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Edge = std::string(Structures::LocationNavigator::EdgeOfHome);
    static constexpr double Threshold = 0.9;

    using Keeps::Keeps;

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
    : public ARowStep<ITutorialStep, BaseCloseTalkQ2CompleteRow>,
      private Platform::Di::Keeps<BaseCloseTalkQ2CompleteTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Element = "Root.Hud";

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;
};

class CloseDialogueAfterBackpackCraftTutorialStep final
    : public ARowStep<AClosePanelTutorialStep, CloseDialogueAfterBackpackCraftRow> {
public:
    static inline const std::string Panel = "Root.Dialogue";

    using ARowStep::ARowStep;

    const std::string& OpenOrClosedPanel() const override { return Panel; }
    bool IsWaitOpen() const override { return false; }
};

class WaitHudAfterBackpackCraftTutorialStep final
    : public ARowStep<AWaitOpenHudTutorialStep, WaitHudAfterBackpackCraftRow> {
public:
    using ARowStep::ARowStep;
};

// What BaseCheckHouseTutorialStep keeps.
struct BaseCheckHouseTutorialStepNeeds {
    Zelk::Statistics::IStatistics& _statistics;
};

// The dog healed at the House: until then the player is sent back.
class BaseCheckHouseTutorialStep final : public ARowStep<ITutorialStep, BaseCheckHouseRow>,
                                         private Platform::Di::Keeps<BaseCheckHouseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Statistic = "DogHealing";

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override {}
    EPathProcessResult Execute() override;
};

class BaseCloseDialogueDiderAfterHouseTutorialStep final
    : public ARowStep<AWaitOpenHudTutorialStep, BaseCloseDialogueDiderAfterHouseRow> {
public:
    using ARowStep::ARowStep;
};

// What the reserve pair of plank steps keeps.
struct BaseWeaponReserveTutorialStepNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    DuderoContext& _dudero;
};

// Up to the plank: done once it was taken or its pick-up is on screen; the arrow set on it anew
// every frame until then.
class BaseGoToWeaponReserveTutorialStep final : public ARowStep<ITutorialStep, BaseGoToWeaponReserveRow>,
                                                private Platform::Di::Keeps<BaseWeaponReserveTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The plank picked up with the primary button; walking away from it sends the player back.
class BaseTakeWeaponReserveTutorialStep final : public ARowStep<ITutorialStep, BaseTakeWeaponReserveRow>,
                                                private Platform::Di::Keeps<BaseWeaponReserveTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& PrimaryButton = BaseTakeWeaponReserveRow.target;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Duderos::Tutorial::Quest3::Craft {

// The steps below, one row each.
inline const StepRow SelectRopeRecipeRow{355, "BaseSelectRopeRecipe"};
inline const StepRow CraftRopeRecipeRow{360, "BaseCraftRopeRecipe"};
inline const StepRow BaseClosePanelAfterCraftRopeRow{376, "BaseClosePanelAfterCraftRope",
                                                     "Root.Station.ClosePanel.CloseButton"};

inline const Blueprints::BlueprintId RopeRecipe{"Blueprint.Rope"};
inline const std::string RopeCraftedKey = "Station.Crafted.Resource.Rope";

// The rope's recipe chosen at the water filler.
class SelectRopeRecipeTutorialStep final : public ARowStep<ASelectRecipeTutorialStep, SelectRopeRecipeRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Blueprints::BlueprintId& Blueprint() const override { return RopeRecipe; }
    const std::string& Key() const override { return RopeCraftedKey; }
    const Building::BuildingId& Station() const override { return Structures::LocationNavigator::BuildingWaterFiller; }
};

// The rope crafted at the workbench.
class CraftRopeRecipeTutorialStep final : public ARowStep<ACraftRecipeTutorialStep, CraftRopeRecipeRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Blueprints::BlueprintId& Blueprint() const override { return RopeRecipe; }
    const std::string& Key() const override { return RopeCraftedKey; }
    const Building::BuildingId& Station() const override { return Structures::LocationNavigator::BuildingWorkbench; }
};

// The station's window closed by its close button after the rope, the HUD back.
class BaseClosePanelAfterCraftRopeTutorialStep final
    : public ARowStep<AClosePanelTutorialStep, BaseClosePanelAfterCraftRopeRow> {
public:
    static inline const std::string Panel = "Root.Hud";

    using ARowStep::ARowStep;

    const std::string& OpenOrClosedPanel() const override { return Panel; }
    bool IsWaitOpen() const override { return true; }
};

} // namespace Ecs::Duderos::Tutorial::Quest3::Craft
