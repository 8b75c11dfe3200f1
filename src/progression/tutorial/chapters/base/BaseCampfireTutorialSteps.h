#pragma once

// The Base chapter's talks with Dider and the campfire: the joystick held towards Dider and the walk
// up to him, a second's pause and his dialogue (twice), the Building button shown and the building
// window opened, the Station filter, the campfire chosen, placed and the window closed, then the way
// to the campfire (the walk, or Dider's dialogue after the repair), its window, the grilled meat's
// recipe chosen, cooked and taken, and the campfire closed.

#include "ai/npc/keys/NpcId.h"
#include "core/ids/InstanceId.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/BuildingTutorialSteps.h"
#include "progression/tutorial/families/CameraTutorialSteps.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/InterfaceTutorialSteps.h"
#include "progression/tutorial/families/RecipeTutorialSteps.h"
#include "progression/tutorial/families/StationTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"
#include "world/building/keys/BuildingId.h"
#include "world/stations/keys/BlueprintId.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Ecs::Structures {
class LocationNavigator;
}
namespace Ui::Hud {
class OrganizerHudPanelPresenter;
}

namespace Ecs::Tutorial::Base {

// The steps below, one row each.
inline const StepRow BaseGoToDiderHoldJoystickRow{4010, "BaseGoToDiderHoldJoystick"};
inline const StepRow BaseGoToDiderRow{4020, "BaseGoToDider"};
inline const StepRow BasePauseOpenDiderDialogueRow{4029, "BasePauseOpenDiderDialogue", {}, {}, 1.0f};
inline const StepRow BaseOpenDiderDialogueRow{4030, "BaseOpenDiderDialogue"};
inline const StepRow BaseWaitCloseDialogueRow{4040, "BaseWaitCloseDialogue"};

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// Dider, the chapter's companion.
inline const Npc::NpcId Dider{"Dider"};

// Points at the joystick; done once it is held or the player stands within 2.5 of Dider.
class ADiderHoldJoystickStep : public Duderos::Tutorial::AHoldJoystickToMoveTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr float Radius = 2.5f;

    ADiderHoldJoystickStep(const Duderos::Tutorial::AHoldJoystickToMoveTutorialStepNeeds& needs, GameContext& game,
                           Structures::LocationNavigator& navigator)
        : AHoldJoystickToMoveTutorialStep(needs), _game(game), _navigator(navigator) {}

    EPathProcessResult Execute() override;

private:
    GameContext& _game;
    Structures::LocationNavigator& _navigator;
};

class BaseGoToDiderHoldJoystickTutorialStep final
    : public ARowStep<ADiderHoldJoystickStep, BaseGoToDiderHoldJoystickRow> {
public:
    using ARowStep::ARowStep;
};

// Up to Dider, until his quest action comes on screen or his dialogue opens.
class ADiderGotoStep : public Duderos::Tutorial::AGotoNpcTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::array<std::string, 1> Actions{"Dider#Quest"};
    static inline const std::string Window = "Root.Dialogue";

    using AGotoNpcTutorialStep::AGotoNpcTutorialStep;

    const Npc::NpcId& NpcId() const override { return Dider; }
    std::span<const std::string> ActionNames() const override { return Actions; }
    const std::string& TargetWindow() const override { return Window; }
};

class BaseGoToDiderTutorialStep final : public ARowStep<ADiderGotoStep, BaseGoToDiderRow> {
public:
    using ARowStep::ARowStep;
};

// A second before Dider's dialogue.
class BasePauseOpenDiderDialogueTutorialStep final
    : public ARowStep<Duderos::Tutorial::APauseTutorialStep, BasePauseOpenDiderDialogueRow> {
public:
    using ARowStep::ARowStep;
};

// The player talks to Dider with the action button: done once the dialogue shows.
class ADiderDialogueStep : public Duderos::Tutorial::AWaitNpcDialogueTutorialStep {
public:
    static inline const std::string DialogueWindow = "Root.Dialogue";

    ADiderDialogueStep(const Duderos::Tutorial::AWaitNpcDialogueTutorialStepNeeds& needs, GameContext& game)
        : AWaitNpcDialogueTutorialStep(needs), _game(game) {}

    const std::string& Window() const override { return DialogueWindow; }
    // Dider's creature; None while the Base has none.
    InstanceId Target() const override;

private:
    GameContext& _game;
};

class BaseOpenDiderDialogueTutorialStep final : public ARowStep<ADiderDialogueStep, BaseOpenDiderDialogueRow> {
public:
    using ARowStep::ARowStep;
};

// Until Dider's dialogue is closed and the HUD is back.
class BaseWaitCloseDialogueTutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenHudTutorialStep, BaseWaitCloseDialogueRow> {
public:
    using ARowStep::ARowStep;
};

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow BaseBuildingOpenRow{4110, "BaseBuildingOpen", "Root.Hud.OrganizersPanel.Building"};
inline const StepRow BaseBuildingSelectFiltersRow{4120, "BaseBuildingSelectFilters",
                                                  "Root.BuildingWindow.Filter.Station"};
inline const StepRow BaseBuildingSelectCampfireRow{4130, "BaseBuildingSelectCampfire"};
inline const StepRow BaseBuildingBuildCampfireRow{4140, "BaseBuildingBuildCampfire"};
inline const StepRow BaseBuildingCloseRow{4150, "BaseBuildingClose"};

// The campfire's building and the grilled meat it cooks.
namespace Campfire {
inline const Building::BuildingId CampfireBuilding{"Station.Campfire"};
inline const Blueprints::BlueprintId Recipe{"Blueprint.GrilledMeat"};
inline const std::string CraftedKey = "Station.Crafted.Food.GrilledMeat";
inline const Zelk::Storekeeper::ItemId GrilledMeat{"Food.GrilledMeat"};
} // namespace Campfire

// What BaseBuildingOpenTutorialStep keeps.
struct BaseBuildingOpenTutorialStepNeeds {
    DuderoContext& _dudero;
    ::Ui::Hud::OrganizerHudPanelPresenter& _organizer;
};

// Shows the HUD organizer's Building button (it stays shown) and leads to it until the building
// window opens.
class BaseBuildingOpenTutorialStep final : public ARowStep<ITutorialStep, BaseBuildingOpenRow>,
                                           private Platform::Di::Keeps<BaseBuildingOpenTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& Button = BaseBuildingOpenRow.target;
    static inline const std::string Window = "Root.BuildingWindow";

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The building window's Station filter.
class BaseBuildingSelectFiltersTutorialStep final
    : public ARowStep<ABuildingSelectFiltersTutorialStep, BaseBuildingSelectFiltersRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& StationFilter = BaseBuildingSelectFiltersRow.target;

    using ARowStep::ARowStep;

    const std::string& Filter() const override { return StationFilter; }
};

// The campfire in the building window's construction list.
class BaseBuildingSelectCampfireTutorialStep final
    : public ARowStep<ABuildingSelectTutorialStep, BaseBuildingSelectCampfireRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Building::BuildingId& TargetBuildingId() const override { return Campfire::CampfireBuilding; }
};

// The campfire placed and confirmed.
class BaseBuildingBuildCampfireTutorialStep final
    : public ARowStep<ABuildingBuildTutorialStep, BaseBuildingBuildCampfireRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Building::BuildingId& TargetBuildingId() const override { return Campfire::CampfireBuilding; }
};

// What BaseBuildingCloseTutorialStep keeps.
struct BaseBuildingCloseTutorialStepNeeds {
    DuderoContext& _dudero;
};

// Leads back to the HUD: done once it is shown.
class BaseBuildingCloseTutorialStep final : public ARowStep<ITutorialStep, BaseBuildingCloseRow>,
                                            private Platform::Di::Keeps<BaseBuildingCloseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Base {

// The steps below, one row each.
inline const StepRow BaseGoToDiderHoldJoystick2Row{4210, "BaseGoToDiderHoldJoystick2"};
inline const StepRow BaseGoToDider2Row{4220, "BaseGoToDider2"};
inline const StepRow BasePauseOpenDiderDialogue2Row{4229, "BasePauseOpenDiderDialogue2", {}, {}, 1.0f};
inline const StepRow BaseOpenDiderDialogue2Row{4230, "BaseOpenDiderDialogue2"};
inline const StepRow BaseWaitCloseDialogue2Row{4240, "BaseWaitCloseDialogue2"};

class BaseGoToDiderHoldJoystick2TutorialStep final
    : public ARowStep<ADiderHoldJoystickStep, BaseGoToDiderHoldJoystick2Row> {
public:
    using ARowStep::ARowStep;
};

class BaseGoToDider2TutorialStep final : public ARowStep<ADiderGotoStep, BaseGoToDider2Row> {
public:
    using ARowStep::ARowStep;
};

class BasePauseOpenDiderDialogue2TutorialStep final
    : public ARowStep<Duderos::Tutorial::APauseTutorialStep, BasePauseOpenDiderDialogue2Row> {
public:
    using ARowStep::ARowStep;
};

class BaseOpenDiderDialogue2TutorialStep final : public ARowStep<ADiderDialogueStep, BaseOpenDiderDialogue2Row> {
public:
    using ARowStep::ARowStep;
};

class BaseWaitCloseDialogue2TutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenHudTutorialStep, BaseWaitCloseDialogue2Row> {
public:
    using ARowStep::ARowStep;
};

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow BaseGoToCampfireHoldJoystickRow{5010, "BaseGoToCampfireHoldJoystick"};
inline const StepRow BaseGotoCampfireRow{5020, "BaseGoToCampfire"};
inline const StepRow BaseCloseTalkToDiderRow{5020, "BaseCloseTalkToDider"};
inline const StepRow BaseOpenCampfireRow{5030, "BaseOpenCampfire"};

// What BaseGoToCampfireHoldJoystickTutorialStep keeps besides the family's needs.
struct BaseGoToCampfireHoldJoystickTutorialStepNeeds {
    ActionsContext& _actions;
    Structures::LocationNavigator& _navigator;
};

// Points at the joystick with the arrow on the campfire's first action: done once the joystick is
// held or the action is on screen.
class BaseGoToCampfireHoldJoystickTutorialStep final
    : public ARowStep<AHoldJoystickToMoveTutorialStep, BaseGoToCampfireHoldJoystickRow>,
      private Platform::Di::Keeps<BaseGoToCampfireHoldJoystickTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    BaseGoToCampfireHoldJoystickTutorialStep(const AHoldJoystickToMoveTutorialStepNeeds& needs,
                                             const BaseGoToCampfireHoldJoystickTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseGoToCampfireHoldJoystickTutorialStepNeeds>(own) {}

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

    // The campfire's first action while the step is current (held by its id, so an action taken
    // away meanwhile reads as none); None otherwise.
    const InstanceId& Action() const { return _action; }

private:
    InstanceId _action = InstanceId::None();
};

// Up to the built campfire, until its window opens for it or one of its actions is in reach.
class BaseGotoCampfireTutorialStep final : public ARowStep<AGotoBuildingTutorialStep, BaseGotoCampfireRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Window = "Root.Station";

    using ARowStep::ARowStep;

    const Building::BuildingId& Station() const override { return Campfire::CampfireBuilding; }
    const std::string& TargetWindow() const override { return Window; }
    bool IsNeedJoystick() const override { return true; }
};

// Until Dider's dialogue after the campfire's repair is closed and the HUD is back.
class BaseCloseTalkToDiderTutorialStep final : public ARowStep<AWaitOpenHudTutorialStep, BaseCloseTalkToDiderRow> {
public:
    using ARowStep::ARowStep;
};

// The campfire's window ("Root.Station").
class BaseOpenCampfireTutorialStep final : public ARowStep<AOpenBuildingStationTutorialStep, BaseOpenCampfireRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Building::BuildingId& Target() const override { return Campfire::CampfireBuilding; }
    EStationType Type() const override { return EStationType::Station; }
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Duderos::Tutorial::Campfire {

// The steps below, one row each.
inline const StepRow BaseOpenDiderDialogueAfterRepairCampfireRow{5010, "BaseOpenDiderDialogueAfterRepairCampfire"};

// Dider's dialogue after the campfire's repair.
class BaseOpenDiderDialogueAfterRepairCampfireTutorialStep final
    : public ARowStep<AOpenDialogueTutorialStep, BaseOpenDiderDialogueAfterRepairCampfireRow> {
public:
    using ARowStep::ARowStep;
};

} // namespace Ecs::Duderos::Tutorial::Campfire

namespace Ecs::Duderos::Tutorial::CraftMeat {

// The steps below, one row each.
inline const StepRow BaseSelectMeatRecipeRow{5040, "BaseSelectMeatRecipe"};

// The grilled meat's recipe chosen in the campfire's window.
class BaseSelectMeatRecipeTutorialStep final : public ARowStep<ASelectRecipeTutorialStep, BaseSelectMeatRecipeRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Blueprints::BlueprintId& Blueprint() const override { return Campfire::Recipe; }
    const std::string& Key() const override { return Campfire::CraftedKey; }
    const Building::BuildingId& Station() const override { return Campfire::CampfireBuilding; }
};

} // namespace Ecs::Duderos::Tutorial::CraftMeat

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow BaseCraftMeatRecipeRow{5050, "BaseCraftMeatRecipe"};
inline const StepRow BaseTakeMeatRow{5060, "BaseTakeMeat"};
inline const StepRow BaseCloseCampfireRow{5070, "BaseCloseCampfire", "Root.Station.ClosePanel.CloseButton"};

// The grilled meat cooked.
class BaseCraftMeatRecipeTutorialStep final
    : public ARowStep<Quest3::Craft::ACraftRecipeTutorialStep, BaseCraftMeatRecipeRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Blueprints::BlueprintId& Blueprint() const override { return Campfire::Recipe; }
    const std::string& Key() const override { return Campfire::CraftedKey; }
    const Building::BuildingId& Station() const override { return Campfire::CampfireBuilding; }
};

// The grilled meat taken out of the campfire's queue.
class BaseTakeMeatTutorialStep final : public ARowStep<ATakeRecipeTutorialStep, BaseTakeMeatRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using ARowStep::ARowStep;

    const Zelk::Storekeeper::ItemId& Item() const override { return Campfire::GrilledMeat; }
    const std::string& Key() const override { return Campfire::CraftedKey; }
    const Building::BuildingId& Station() const override { return Campfire::CampfireBuilding; }
};

// The campfire's window closed by its close button, the HUD back.
class BaseCloseCampfireTutorialStep final : public ARowStep<AClosePanelTutorialStep, BaseCloseCampfireRow> {
public:
    static inline const std::string Panel = "Root.Hud";

    using ARowStep::ARowStep;

    const std::string& OpenOrClosedPanel() const override { return Panel; }
    bool IsWaitOpen() const override { return true; }
};

} // namespace Ecs::Duderos::Tutorial
