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

class BaseGoToDiderHoldJoystickTutorialStep final : public ADiderHoldJoystickStep {
public:
    static constexpr std::int32_t StepIndex = 4010;
    static inline const std::string StepId = "BaseGoToDiderHoldJoystick";

    using ADiderHoldJoystickStep::ADiderHoldJoystickStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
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

class BaseGoToDiderTutorialStep final : public ADiderGotoStep {
public:
    static constexpr std::int32_t StepIndex = 4020;
    static inline const std::string StepId = "BaseGoToDider";

    using ADiderGotoStep::ADiderGotoStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// A second before Dider's dialogue.
class BasePauseOpenDiderDialogueTutorialStep final : public Duderos::Tutorial::APauseTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 4029;
    static inline const std::string StepId = "BasePauseOpenDiderDialogue";

    using APauseTutorialStep::APauseTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    float Pause() const override { return 1.0f; }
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

class BaseOpenDiderDialogueTutorialStep final : public ADiderDialogueStep {
public:
    static constexpr std::int32_t StepIndex = 4030;
    static inline const std::string StepId = "BaseOpenDiderDialogue";

    using ADiderDialogueStep::ADiderDialogueStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// Until Dider's dialogue is closed and the HUD is back.
class BaseWaitCloseDialogueTutorialStep final : public Duderos::Tutorial::AWaitOpenHudTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 4040;
    static inline const std::string StepId = "BaseWaitCloseDialogue";

    using AWaitOpenHudTutorialStep::AWaitOpenHudTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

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
class BaseBuildingOpenTutorialStep final : public ITutorialStep,
                                           private Platform::Di::Keeps<BaseBuildingOpenTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 4110;
    static inline const std::string StepId = "BaseBuildingOpen";
    static inline const std::string Button = "Root.Hud.OrganizersPanel.Building";
    static inline const std::string Window = "Root.BuildingWindow";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    std::vector<std::string> PointsAt() const override { return {Button}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The building window's Station filter.
class BaseBuildingSelectFiltersTutorialStep final : public ABuildingSelectFiltersTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 4120;
    static inline const std::string StepId = "BaseBuildingSelectFilters";
    static inline const std::string StationFilter = "Root.BuildingWindow.Filter.Station";

    using ABuildingSelectFiltersTutorialStep::ABuildingSelectFiltersTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    std::vector<std::string> PointsAt() const override { return {StationFilter}; }
    const std::string& Filter() const override { return StationFilter; }
};

// The campfire in the building window's construction list.
class BaseBuildingSelectCampfireTutorialStep final : public ABuildingSelectTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 4130;
    static inline const std::string StepId = "BaseBuildingSelectCampfire";

    using ABuildingSelectTutorialStep::ABuildingSelectTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const Building::BuildingId& TargetBuildingId() const override { return Campfire::CampfireBuilding; }
};

// The campfire placed and confirmed.
class BaseBuildingBuildCampfireTutorialStep final : public ABuildingBuildTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 4140;
    static inline const std::string StepId = "BaseBuildingBuildCampfire";

    using ABuildingBuildTutorialStep::ABuildingBuildTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const Building::BuildingId& TargetBuildingId() const override { return Campfire::CampfireBuilding; }
};

// What BaseBuildingCloseTutorialStep keeps.
struct BaseBuildingCloseTutorialStepNeeds {
    DuderoContext& _dudero;
};

// Leads back to the HUD: done once it is shown.
class BaseBuildingCloseTutorialStep final : public ITutorialStep,
                                            private Platform::Di::Keeps<BaseBuildingCloseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 4150;
    static inline const std::string StepId = "BaseBuildingClose";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Base {

class BaseGoToDiderHoldJoystick2TutorialStep final : public ADiderHoldJoystickStep {
public:
    static constexpr std::int32_t StepIndex = 4210;
    static inline const std::string StepId = "BaseGoToDiderHoldJoystick2";

    using ADiderHoldJoystickStep::ADiderHoldJoystickStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

class BaseGoToDider2TutorialStep final : public ADiderGotoStep {
public:
    static constexpr std::int32_t StepIndex = 4220;
    static inline const std::string StepId = "BaseGoToDider2";

    using ADiderGotoStep::ADiderGotoStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

class BasePauseOpenDiderDialogue2TutorialStep final : public Duderos::Tutorial::APauseTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 4229;
    static inline const std::string StepId = "BasePauseOpenDiderDialogue2";

    using APauseTutorialStep::APauseTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    float Pause() const override { return 1.0f; }
};

class BaseOpenDiderDialogue2TutorialStep final : public ADiderDialogueStep {
public:
    static constexpr std::int32_t StepIndex = 4230;
    static inline const std::string StepId = "BaseOpenDiderDialogue2";

    using ADiderDialogueStep::ADiderDialogueStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

class BaseWaitCloseDialogue2TutorialStep final : public Duderos::Tutorial::AWaitOpenHudTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 4240;
    static inline const std::string StepId = "BaseWaitCloseDialogue2";

    using AWaitOpenHudTutorialStep::AWaitOpenHudTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

} // namespace Ecs::Tutorial::Base

namespace Ecs::Duderos::Tutorial {

// What BaseGoToCampfireHoldJoystickTutorialStep keeps besides the family's needs.
struct BaseGoToCampfireHoldJoystickTutorialStepNeeds {
    ActionsContext& _actions;
    Structures::LocationNavigator& _navigator;
};

// Points at the joystick with the arrow on the campfire's first action: done once the joystick is
// held or the action is on screen.
class BaseGoToCampfireHoldJoystickTutorialStep final
    : public AHoldJoystickToMoveTutorialStep,
      private Platform::Di::Keeps<BaseGoToCampfireHoldJoystickTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 5010;
    static inline const std::string StepId = "BaseGoToCampfireHoldJoystick";

    BaseGoToCampfireHoldJoystickTutorialStep(const AHoldJoystickToMoveTutorialStepNeeds& needs,
                                             const BaseGoToCampfireHoldJoystickTutorialStepNeeds& own)
        : AHoldJoystickToMoveTutorialStep(needs), Platform::Di::Keeps<BaseGoToCampfireHoldJoystickTutorialStepNeeds>(
                                                      own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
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
class BaseGotoCampfireTutorialStep final : public AGotoBuildingTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 5020;
    static inline const std::string StepId = "BaseGoToCampfire";
    static inline const std::string Window = "Root.Station";

    using AGotoBuildingTutorialStep::AGotoBuildingTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const Building::BuildingId& Station() const override { return Campfire::CampfireBuilding; }
    const std::string& TargetWindow() const override { return Window; }
    bool IsNeedJoystick() const override { return true; }
};

// Until Dider's dialogue after the campfire's repair is closed and the HUD is back.
class BaseCloseTalkToDiderTutorialStep final : public AWaitOpenHudTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 5020;
    static inline const std::string StepId = "BaseCloseTalkToDider";

    using AWaitOpenHudTutorialStep::AWaitOpenHudTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// The campfire's window ("Root.Station").
class BaseOpenCampfireTutorialStep final : public AOpenBuildingStationTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 5030;
    static inline const std::string StepId = "BaseOpenCampfire";

    using AOpenBuildingStationTutorialStep::AOpenBuildingStationTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const Building::BuildingId& Target() const override { return Campfire::CampfireBuilding; }
    EStationType Type() const override { return EStationType::Station; }
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Duderos::Tutorial::Campfire {

// Dider's dialogue after the campfire's repair.
class BaseOpenDiderDialogueAfterRepairCampfireTutorialStep final : public AOpenDialogueTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 5010;
    static inline const std::string StepId = "BaseOpenDiderDialogueAfterRepairCampfire";

    using AOpenDialogueTutorialStep::AOpenDialogueTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

} // namespace Ecs::Duderos::Tutorial::Campfire

namespace Ecs::Duderos::Tutorial::CraftMeat {

// The grilled meat's recipe chosen in the campfire's window.
class BaseSelectMeatRecipeTutorialStep final : public ASelectRecipeTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 5040;
    static inline const std::string StepId = "BaseSelectMeatRecipe";

    using ASelectRecipeTutorialStep::ASelectRecipeTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const Blueprints::BlueprintId& Blueprint() const override { return Campfire::Recipe; }
    const std::string& Key() const override { return Campfire::CraftedKey; }
    const Building::BuildingId& Station() const override { return Campfire::CampfireBuilding; }
};

} // namespace Ecs::Duderos::Tutorial::CraftMeat

namespace Ecs::Duderos::Tutorial {

// The grilled meat cooked.
class BaseCraftMeatRecipeTutorialStep final : public Quest3::Craft::ACraftRecipeTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 5050;
    static inline const std::string StepId = "BaseCraftMeatRecipe";

    using ACraftRecipeTutorialStep::ACraftRecipeTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const Blueprints::BlueprintId& Blueprint() const override { return Campfire::Recipe; }
    const std::string& Key() const override { return Campfire::CraftedKey; }
    const Building::BuildingId& Station() const override { return Campfire::CampfireBuilding; }
};

// The grilled meat taken out of the campfire's queue.
class BaseTakeMeatTutorialStep final : public ATakeRecipeTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 5060;
    static inline const std::string StepId = "BaseTakeMeat";

    using ATakeRecipeTutorialStep::ATakeRecipeTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const Zelk::Storekeeper::ItemId& Item() const override { return Campfire::GrilledMeat; }
    const std::string& Key() const override { return Campfire::CraftedKey; }
    const Building::BuildingId& Station() const override { return Campfire::CampfireBuilding; }
};

// The campfire's window closed by its close button, the HUD back.
class BaseCloseCampfireTutorialStep final : public AClosePanelTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 5070;
    static inline const std::string StepId = "BaseCloseCampfire";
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

} // namespace Ecs::Duderos::Tutorial
