#pragma once

// The Base chapter's first fight: the joystick towards the wooden plank, the walk to it and its
// pick-up, the camera turned, the first enemy's zone and the kill, Dider's dialogue after a pause,
// and the player's name entered in that dialogue. Without the first enemy in the Base, or once it
// is dead, the steps up to the kill pass at once.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/CameraTutorialSteps.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Dialogs {
class DialogueEnterNamePanel;
}
namespace Ecs::Duderos {
class ITutorialPanel;
}
namespace Ecs::Structures {
class LocationNavigator;
}
namespace Imra::SimpleUi {
class IInputModule;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow BaseHoldJoystickToMoveRow{1050, "BaseHoldJoystickToMove"};
inline const StepRow BaseGoToWeaponRow{1060, "BaseGoToWeapon"};
inline const StepRow BaseTakeWeaponRow{1070, "BaseTakeWeapon", "Root.Hud.ActionsHudPanel.PrimaryButton"};
inline const StepRow BaseRotateCameraRow{1080, "BaseRotateCamera"};
inline const StepRow BaseGoToEnemyTutorialBaseRow{1090, "BaseGoToEnemy"};
inline const StepRow BaseKillFirstEnemyRow{1100, "BaseKillFirstEnemy", "Root.Hud.ActionsHudPanel.AttackButton"};
inline const StepRow BaseOpenDiderDialogueAfterKillingFirstEnemyRow{
    1110, "BaseOpenDiderDialogueAfterKillingFirst", {}, {}, 1.0f};
inline const StepRow BaseSelectInputNameFieldRow{1120, "BaseSelectInputNameField", "Root.Dialogue.Dialogue.InputField"};
inline const StepRow BaseConfirmInputNameFieldRow{1130, "BaseConfirmInputNameField",
                                                  "Root.Dialogue.Dialogue.EnterNamePanel.Accept"};

// The first weapon of the Base: the plank and its pick-up action.
inline const std::string PlankName = "Outdoor.Weapon_Plank_01";
inline const std::string PlankPickUp = "Outdoor.Weapon_Plank_01#PickUpFloor";

// The signed angle in degrees from one direction to another about the vertical axis: positive
// turning one way, negative the other, 0 when either has no length.
float SignedYaw(const Platform::Vector3& from, const Platform::Vector3& to);

// What BaseHoldJoystickToMoveTutorialStep keeps.
struct BaseHoldJoystickToMoveTutorialStepNeeds {
    StructureContext& _structures;
    Structures::LocationNavigator& _navigator;
};

// Hold the joystick, the arrow kept on the plank.
class BaseHoldJoystickToMoveTutorialStep final
    : public ARowStep<AHoldJoystickToMoveTutorialStep, BaseHoldJoystickToMoveRow>,
      private Platform::Di::Keeps<BaseHoldJoystickToMoveTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    BaseHoldJoystickToMoveTutorialStep(const AHoldJoystickToMoveTutorialStepNeeds& needs,
                                       const BaseHoldJoystickToMoveTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseHoldJoystickToMoveTutorialStepNeeds>(own) {}

    EPathProcessResult Execute() override;
};

// What the plank's two steps keep.
struct BasePlankTutorialStepNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
};

// Up to the plank: done once it was taken or its pick-up action is on screen.
class BaseGoToWeaponTutorialStep final : public ARowStep<ITutorialStep, BaseGoToWeaponRow>,
                                         private Platform::Di::Keeps<BasePlankTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override;
    EPathProcessResult Execute() override;
};

// The plank picked up with the primary button; walking away from it (its action hidden or off
// screen) sends the player back.
class BaseTakeWeaponTutorialStep final : public ARowStep<ITutorialStep, BaseTakeWeaponRow>,
                                         private Platform::Di::Keeps<BasePlankTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& PrimaryButton = BaseTakeWeaponRow.target;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseRotateCameraTutorialStep keeps.
struct BaseRotateCameraTutorialStepNeeds {
    ITutorialPanel& _panel;
    GameContext& _game;
    Structures::LocationNavigator& _navigator;
};

// Turn the camera by more than 45 degrees either way; walking into the first enemy's zone, which
// this step opens, ends it as well.
class BaseRotateCameraTutorialStep final : public ARowStep<ITutorialStep, BaseRotateCameraRow>,
                                           private Platform::Di::Keeps<BaseRotateCameraTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string PanelName = "RotateCamera";
    static constexpr float Degrees = 45.0f;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    // The camera's forward direction at Enter.
    Platform::Vector3 _initialRotation = Platform::Vector3::Forward();
};

// What the first enemy's two steps keep.
struct BaseFirstEnemyTutorialStepNeeds {
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
};

// Into the first enemy's zone, the arrow kept on the enemy.
class BaseGoToEnemyTutorialBase final : public ARowStep<ITutorialStep, BaseGoToEnemyTutorialBaseRow>,
                                        private Platform::Di::Keeps<BaseFirstEnemyTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// Kill the first enemy with the attack button; leaving its zone first sends the player back.
class BaseKillFirstEnemyTutorialStep final : public ARowStep<ITutorialStep, BaseKillFirstEnemyRow>,
                                             private Platform::Di::Keeps<BaseFirstEnemyTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& AttackButton = BaseKillFirstEnemyRow.target;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStep keeps.
struct BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStepNeeds {
    Tarvesk::Windows::IWindowOpener& _windows;
    Structures::LocationNavigator& _navigator;
    GameContext& _game;
    Imra::SimpleUi::IInputModule& _input;
};

// A second with touch input off and the enemy zone shut, then Dider's dialogue at "Q0_Dialog2" and
// his quest mark; input comes back on as the step ends.
class BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStep final
    : public ARowStep<APauseTutorialStep, BaseOpenDiderDialogueAfterKillingFirstEnemyRow>,
      private Platform::Di::Keeps<BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStepNeeds> {
public:
    static inline const std::string DiderName = "Dider";
    static inline const std::string Dialogue = "Dider";
    static inline const std::string Node = "Q0_Dialog2";

    BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStep(
        const APauseTutorialStepNeeds& needs, const BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseOpenDiderDialogueAfterKillingFirstEnemyTutorialStepNeeds>(own) {}

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What the name steps keep.
struct BaseInputNameTutorialStepNeeds {
    DuderoContext& _dudero;
    ::Dialogs::DialogueEnterNamePanel& _enterName;
    Zelk::Statistics::IStatistics& _statistics;
};

// The statistic that counts the player's renames: above 0, the player has a name.
inline const std::string ChangeNameKey = "Player.ChangeName";

// Select the name field once the dialogue shows the name prompt; the dialogue closed sends the
// player back.
class BaseSelectInputNameFieldTutorialStep final : public ARowStep<ITutorialStep, BaseSelectInputNameFieldRow>,
                                                   private Platform::Di::Keeps<BaseInputNameTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& InputField = BaseSelectInputNameFieldRow.target;

    using Keeps::Keeps;

    void Enter() override { _isSelected = false; }
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    // Set once the path was laid on the field for the prompt showing.
    bool _isSelected = false;
};

// Confirm the name: done once the prompt is gone; the HUD's rename button is shown from here on.
class BaseConfirmInputNameFieldTutorialStep final : public ARowStep<ITutorialStep, BaseConfirmInputNameFieldRow>,
                                                    private Platform::Di::Keeps<BaseInputNameTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    // The dialogue panel names its name prompt's button so.
    static inline const std::string& AcceptButton = BaseConfirmInputNameFieldRow.target;
    static inline const std::string ChangeNameButton = "Root.Hud.StatePanel.ChangeNameButton";

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Duderos::Tutorial
