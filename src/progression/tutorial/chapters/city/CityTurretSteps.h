#pragma once

// The City's turret scene: the walk to the turret on the helicopter pad, its repair in the build
// window, manning it, and the end of the rain.

#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/StationTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"

#include <cstdint>
#include <string>

namespace Ecs::Duderos {
class RainPool;
}
namespace Ecs::Structures {
class LocationNavigator;
}
namespace Ui::TurretHud {
class TurretHudPanelPresenter;
}

namespace Ecs::Tutorial::City {

// The steps below, one row each.
inline const StepRow CityWaitJoystick2Row{4009, "CityWaitJoystick2"};
inline const StepRow CityWaitJoystick3Row{4039, "CityWaitJoystick3"};
inline const StepRow CityGoToTurretRow{4010, "CityGoToTurret"};
inline const StepRow CityUseTurretRow{4020, "CityUseTurret"};
inline const StepRow CityRepairTurretRow{4030, "CityRepairTurret"};
inline const StepRow CityOpenDialogueAfterRepairTurretRow{4031, "CityOpenDialogueAfterRepairTurret"};
inline const StepRow CityGoToTurret2Row{4040, "CityGoToTurret2"};
inline const StepRow CityUseTurret2Row{4050, "CityUseTurret2"};
inline const StepRow CityDisableRainRow{4055, "CityDisableRain"};

using ::Ecs::Duderos::EPathProcessResult;
using ::Ecs::Duderos::Tutorial::ITutorialStep;

// The names of the turret scene.
struct CityTurret {
    static inline const std::string Structure = "Helipad.Ground.Helipad_space.Turret";
    static inline const std::string RepairAction = "Helipad.Ground.Helipad_space.Turret#Repair";
    static inline const std::string UseAction = "Helipad.Ground.Helipad_space.Turret#Turret";
    static inline const std::string Station = "Station.Turret";
    static inline const std::string Window = "Root.TurretWindow";
    static inline const std::string AttackButton = "Root.TurretWindow.Panel.AttackButton";
    static inline const std::string CloseButton = "Root.TurretWindow.Panel.CloseButton";
    static inline const std::string Wave = "Root.TurretWindow.Panel.Wave";

    // Whether the first structure of the turret station is built; false without one.
    static bool IsBuilt(StructureContext& structures);
    // The turret structure's id; None without it.
    static InstanceId Id(StructureContext& structures);
};

// --- 4009, 4039: hold the joystick until the player reaches the turret ---

// What the joystick steps keep beside their family's needs.
struct CityWaitJoystickToTurretNeeds {
    StructureContext& _structures;
    Structures::LocationNavigator& _navigator;
};

// Hold the joystick with the arrow at the turret; in reach of the turret passes too.
class ACityWaitJoystickToTurretTutorialStep : public Duderos::Tutorial::AHoldJoystickToMoveTutorialStep {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    ACityWaitJoystickToTurretTutorialStep(const Duderos::Tutorial::AHoldJoystickToMoveTutorialStepNeeds& needs,
                                          StructureContext& structures, Structures::LocationNavigator& navigator)
        : AHoldJoystickToMoveTutorialStep(needs), _turret{structures, navigator} {}

    const std::string& LootStructure() const { return CityTurret::Structure; }

    void Enter() override;
    EPathProcessResult Execute() override;

private:
    CityWaitJoystickToTurretNeeds _turret;
};

class CityWaitJoystick2TutorialStep final
    : public ARowStep<ACityWaitJoystickToTurretTutorialStep, CityWaitJoystick2Row> {
public:
    using ARowStep::ARowStep;
};

class CityWaitJoystick3TutorialStep final
    : public ARowStep<ACityWaitJoystickToTurretTutorialStep, CityWaitJoystick3Row> {
public:
    using ARowStep::ARowStep;
};

// --- 4010: walk to the turret, unblocked; a built turret passes ---

class CityGoToTurretTutorialStep final : public ARowStep<AGoToStructureTutorialStep, CityGoToTurretRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using ARowStep::ARowStep;

    const std::string& LootStructure() const override { return CityTurret::Structure; }
    const std::string& LootAction() const override { return CityTurret::RepairAction; }

    void Enter() override;
    EPathProcessResult Execute() override;
};

// --- 4020: open the turret's build window; a built turret passes ---

class CityUseTurretTutorialStep final : public ARowStep<Duderos::Tutorial::AOpenStationTutorialStep, CityUseTurretRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using ARowStep::ARowStep;

    InstanceId Target() const override;
    EStationType Type() const override { return EStationType::Turret; }

    EPathProcessResult Execute() override;
};

// --- 4030: repair the turret; the finger moves to an open item menu's close button and back ---

class CityRepairTurretTutorialStep final
    : public ARowStep<Interfaces::AUpgradeStationTutorialStep, CityRepairTurretRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    // The build-station window names its repair button so.
    static inline const std::string BuildButton = "Root.BuildStation.Panel.StartRepairButton";
    static inline const std::string ContextMenu = "Root.BuildStation.ContextMenu";
    static inline const std::string ContextMenuCloseButton = "Root.BuildStation.ContextMenu.CloseButton";
    using ARowStep::ARowStep;

    const ::Stations::StationId& Station() const override;
    std::int32_t Level() const override { return 1; }
    const std::string& Window() const override { return Duderos::Tutorial::BuildStationWindow; }
    const std::string& TargetUi() const override { return BuildButton; }

    void Exit() override;
    EPathProcessResult Execute() override;

private:
    void UpdatePointer();
};

// --- 4031: the talk after the repair ---

class CityOpenDialogueAfterRepairTurretTutorialStep final
    : public ARowStep<Duderos::Tutorial::AOpenDialogueTutorialStep, CityOpenDialogueAfterRepairTurretRow> {
public:
    using ARowStep::ARowStep;
};

// --- 4040: walk to the turret again, which stands built at level 1 ---

class CityGoToTurret2TutorialStep final : public ARowStep<AGoToStructureTutorialStep, CityGoToTurret2Row> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    using ARowStep::ARowStep;

    const std::string& LootStructure() const override { return CityTurret::Structure; }
    const std::string& LootAction() const override { return CityTurret::UseAction; }

    void Enter() override;
};

// --- 4050: man the turret; its close button stays hidden afterwards ---

// What CityUseTurret2TutorialStep keeps.
struct CityUseTurret2TutorialStepNeeds {
    Ui::TurretHud::TurretHudPanelPresenter& _presenter;
};

class CityUseTurret2TutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenWindowTutorialStep, CityUseTurret2Row>,
      private Platform::Di::Keeps<CityUseTurret2TutorialStepNeeds> {
public:
    CityUseTurret2TutorialStep(const Duderos::Tutorial::AWaitOpenWindowTutorialStepNeeds& needs,
                               const CityUseTurret2TutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<CityUseTurret2TutorialStepNeeds>(own) {}

    const std::string& Window() const override { return CityTurret::Window; }
    const std::string& Action() const override { return CityTurret::UseAction; }

    void Exit() override;
};

// --- 4055: the rain stops ---

// What CityDisableRainTutorialStep keeps.
struct CityDisableRainTutorialStepNeeds {
    GameContext& _game;
    Duderos::RainPool& _rainPool;
};

// Gives the rain's effect back to the pool and flags its entity destroyed; no rain, nothing.
class CityDisableRainTutorialStep final : public ARowStep<ITutorialStep, CityDisableRainRow>,
                                          private Platform::Di::Keeps<CityDisableRainTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;
    static inline const std::string RainName = "RainTutorial";
    using Keeps::Keeps;

    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

} // namespace Ecs::Tutorial::City
