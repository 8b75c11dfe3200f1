#pragma once

// The City chapter's gate: the walk to the gates, breaking them with the crowbar, the gates opening
// and dying, the experience lock, Eva walking up to the player, the camera on her and her dialogue.

#include "ai/npc/keys/NpcId.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/CameraTutorialSteps.h"
#include "progression/tutorial/families/DialogueTutorialSteps.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/MoveTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"

#include <cstdint>
#include <string>

namespace Ecs::Structures {
class LocationNavigator;
}
namespace Ecs::Umpire {
class IBuffFactory;
}

namespace Ecs::Tutorial::City {

// The steps below, one row each.
inline const StepRow CityGotoGateWaitJoystickRow{2004, "CityGotoGateWaitJoystick"};
inline const StepRow CityGotoGateRow{2005, "CityGotoGate"};
inline const StepRow CityOpenGateRow{2010, "CityOpenGate", {}, {}, 1.0f};
inline const StepRow CityKillGateRow{2011, "CityKillGate"};
inline const StepRow CityLockExperienceRow{2015, "CityLockExperience"};
inline const StepRow CityEvaMoveToPointRow{2020, "CityEvaMoveToPoint"};
inline const StepRow CityActivateGateCameraRow{2030, "CityActivateGateCamera"};
inline const StepRow CityEvaOpenDialogueAfterOpenGateRow{2040, "CityEvaOpenDialogueAfterOpenGate"};
inline const StepRow CityWaitCloseDialogue2Row{2050, "CityWaitCloseDialogue2"};

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// What CityGotoGateWaitJoystickTutorialStep keeps.
struct CityGotoGateWaitJoystickTutorialStepNeeds {
    StructureContext& _structures;
    GameContext& _game;
};

// The joystick pointed out and the arrow on the gates: done once the joystick is held, the player
// stands within 2.5 of the gates or the gates are already open (their signal active).
class CityGotoGateWaitJoystickTutorialStep final
    : public ARowStep<Duderos::Tutorial::AHoldJoystickToMoveTutorialStep, CityGotoGateWaitJoystickRow>,
      private Platform::Di::Keeps<CityGotoGateWaitJoystickTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Gates = "Outdoor.Gates";
    static constexpr float Radius = 2.5f;

    CityGotoGateWaitJoystickTutorialStep(const Duderos::Tutorial::AHoldJoystickToMoveTutorialStepNeeds& needs,
                                         const CityGotoGateWaitJoystickTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<CityGotoGateWaitJoystickTutorialStepNeeds>(own) {}

    const std::string& LootStructure() const { return Gates; }
    void Enter() override;
    EPathProcessResult Execute() override;
};

// Up to the gates until their crowbar action shows; open gates pass at once.
class CityGotoGateTutorialStep final : public ARowStep<AGoToStructureTutorialStep, CityGotoGateRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Gates = "Outdoor.Gates";
    static inline const std::string Action = "Outdoor.Gates#BreakingGateByCrowbar";

    using ARowStep::ARowStep;

    const std::string& LootStructure() const override { return Gates; }
    const std::string& LootAction() const override { return Action; }
    EPathProcessResult Execute() override;
};

// What CityOpenGateTutorialStep keeps.
struct CityOpenGateTutorialStepNeeds {
    StructureContext& _structures;
};

// The gates swing open for a second: signalled and picked up at Enter, used at Exit.
class CityOpenGateTutorialStep final : public ARowStep<Duderos::Tutorial::APauseTutorialStep, CityOpenGateRow>,
                                       private Platform::Di::Keeps<CityOpenGateTutorialStepNeeds> {
public:
    static inline const std::string Gates = "Outdoor.Gates";

    CityOpenGateTutorialStep(const Duderos::Tutorial::APauseTutorialStepNeeds& needs,
                             const CityOpenGateTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<CityOpenGateTutorialStepNeeds>(own) {}

    const std::string& Name() const { return Gates; }
    void Enter() override;
    void Exit() override;
};

// What CityKillGateTutorialStep keeps.
struct CityKillGateTutorialStepNeeds {
    StructureContext& _structures;
    GameContext& _game;
};

// The gates die as a creature would: their Game entity is flagged dead.
class CityKillGateTutorialStep final : public ARowStep<ITutorialStep, CityKillGateRow>,
                                       private Platform::Di::Keeps<CityKillGateTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string _name = "Outdoor.Gates";

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// What CityLockExperienceTutorialStep keeps.
struct CityLockExperienceTutorialStepNeeds {
    UmpireContext& _umpire;
    const Umpire::IBuffFactory& _buffFactory;
};

// The player's experience gains locked by the experience multiplier buff at -1, in place of any such
// buff the player had.
class CityLockExperienceTutorialStep final : public ARowStep<ITutorialStep, CityLockExperienceRow>,
                                             private Platform::Di::Keeps<CityLockExperienceTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// Eva walks up to one unit in front of the player and her fear ends; the step does not wait.
class CityEvaMoveToPointTutorialStep final : public ARowStep<AAgentMoveToPointTutorialStep, CityEvaMoveToPointRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    inline static const Npc::NpcId Eva{"Npc.Eva"};

    using ARowStep::ARowStep;

    const Npc::NpcId& Agent() const override { return Eva; }
    // The player's position plus the forward of the player's scene object, read at every call.
    Platform::Vector3 Position() const override;
    bool IsWaitDestinationReached() const override { return false; }
    void Enter() override;
};

// What CityActivateGateCameraTutorialStep keeps.
struct CityActivateGateCameraTutorialStepNeeds {
    GameContext& _game;
};

// The gate camera on Eva for 1.5 s under the movie bars; the creatures go on moving.
class CityActivateGateCameraTutorialStep final
    : public ARowStep<Interfaces::AActivateCameraTutorialStep, CityActivateGateCameraRow>,
      private Platform::Di::Keeps<CityActivateGateCameraTutorialStepNeeds> {
public:
    static inline const std::string CameraName = "Outdoor.EvaCamera";
    inline static const Npc::NpcId Npc{"Npc.Eva"};

    CityActivateGateCameraTutorialStep(const Interfaces::AActivateCameraTutorialStepNeeds& needs,
                                       const CityActivateGateCameraTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<CityActivateGateCameraTutorialStepNeeds>(own) {}

    const std::string& Name() const override { return CameraName; }
    float Amount() const override { return 1.5f; }
    bool IsMovieMode() const override { return true; }
    bool _pauseEnemies() const override { return false; }
    // Eva's scene object; an empty handle while she has no creature or no view.
    Games::TransformRef Target() const override;
};

// Eva's dialogue after the gate.
class CityEvaOpenDialogueAfterOpenGateTutorialStep final
    : public ARowStep<Duderos::Tutorial::AOpenDialogueTutorialStep, CityEvaOpenDialogueAfterOpenGateRow> {
public:
    using ARowStep::ARowStep;
};

// Until Eva's dialogue is closed and the HUD is back.
class CityWaitCloseDialogue2TutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenHudTutorialStep, CityWaitCloseDialogue2Row> {
public:
    using ARowStep::ARowStep;
};

} // namespace Ecs::Tutorial::City
