#pragma once

// The City chapter's arrival: the tutorial's start reported, the first quest, the walk to Ellie and
// into her trigger while she takes her place, her quest action, the first camera and the first
// dialogue.

#include "ai/npc/keys/NpcId.h"
#include "platform/di/Injection.h"
#include "platform/math/Vector3.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/CameraTutorialSteps.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/MoveTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Ecs::Quests {
class IQuestFactory;
}
namespace Ecs::Structures {
class LocationNavigator;
}

namespace Ecs::Tutorial::City {

// The steps below, one row each.
inline const StepRow CitySendStartTutorialAnalyticsRow{5, "CitySendStartTutorialAnalytics"};
inline const StepRow CityCreateFirstQuestRow{6, "CityCreateFirstQuest"};
inline const StepRow CityGoToEllieHoldJoystickRow{8, "CityGoToEllieHoldJoystick"};
inline const StepRow CityPlayerEnterInFirstTriggerRow{9, "CityPlayerEnterInFirstTrigger"};
inline const StepRow CityEllieMoveToStartPointRow{10, "CityEllieMoveToStartPoint"};
inline const StepRow CityGoToEllieRow{20, "CityGoToEllie"};
inline const StepRow CityActivateFirstCameraRow{30, "CityActivateFirstCamera"};
inline const StepRow CityPauseFirstDialogueWithEllieRow{40, "CityPauseFirstDialogueWithEllie", {}, {}, 1.0f};
inline const StepRow CityWaitCloseDialogueRow{50, "CityWaitCloseDialogue"};

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// What CitySendStartTutorialAnalyticsTutorialStep keeps.
struct CitySendStartTutorialAnalyticsTutorialStepNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

// Reports the start of the tutorial: "FirstSession" with "TutorialStart" = "TutorialStart".
class CitySendStartTutorialAnalyticsTutorialStep final
    : public ARowStep<ITutorialStep, CitySendStartTutorialAnalyticsRow>,
      private Platform::Di::Keeps<CitySendStartTutorialAnalyticsTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string EventName = "FirstSession";
    static inline const std::string ParameterName = "TutorialStart";
    static inline const std::string ParameterValue = "TutorialStart";

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// What CityCreateFirstQuestTutorialStep keeps.
struct CityCreateFirstQuestTutorialStepNeeds {
    Quests::IQuestFactory& _quests;
};

// Starts the first quest, tracked; the factory builds it at its next run.
class CityCreateFirstQuestTutorialStep final : public ARowStep<ITutorialStep, CityCreateFirstQuestRow>,
                                               private Platform::Di::Keeps<CityCreateFirstQuestTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string QuestId = "Quest.0.1";

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

// What CityGoToEllieHoldJoystickTutorialStep keeps.
struct CityGoToEllieHoldJoystickTutorialStepNeeds {
    GameContext& _game;
    Structures::LocationNavigator& _navigator;
};

// Points at the joystick and aims the arrow at Ellie: done once the joystick is held or the player
// stands within 2.5 of her.
class CityGoToEllieHoldJoystickTutorialStep final
    : public ARowStep<Duderos::Tutorial::AHoldJoystickToMoveTutorialStep, CityGoToEllieHoldJoystickRow>,
      private Platform::Di::Keeps<CityGoToEllieHoldJoystickTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    inline static const Npc::NpcId _npc{"Ellie"};
    static constexpr float Radius = 2.5f;

    CityGoToEllieHoldJoystickTutorialStep(const Duderos::Tutorial::AHoldJoystickToMoveTutorialStepNeeds& needs,
                                          const CityGoToEllieHoldJoystickTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<CityGoToEllieHoldJoystickTutorialStepNeeds>(own) {}

    void Enter() override;
    EPathProcessResult Execute() override;
};

// What CityPlayerEnterInFirstTriggerTutorialStep keeps.
struct CityPlayerEnterInFirstTriggerTutorialStepNeeds {
    GameContext& _game;
    StructureContext& _structures;
    DuderoContext& _dudero;
};

// The arrow on Ellie's trigger until the player stands within 6 of it.
class CityPlayerEnterInFirstTriggerTutorialStep final
    : public ARowStep<ITutorialStep, CityPlayerEnterInFirstTriggerRow>,
      private Platform::Di::Keeps<CityPlayerEnterInFirstTriggerTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string _target = "Outdoor.StartEllieTrigger";
    static constexpr float Radius = 6.0f;

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What CityEllieMoveToStartPointTutorialStep keeps.
struct CityEllieMoveToStartPointTutorialStepNeeds {
    StructureContext& _structures;
};

// Ellie walks to her start place; the step does not wait for her.
class CityEllieMoveToStartPointTutorialStep final
    : public ARowStep<AAgentMoveToPointTutorialStep, CityEllieMoveToStartPointRow>,
      private Platform::Di::Keeps<CityEllieMoveToStartPointTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    inline static const Npc::NpcId AgentId{"Ellie"};
    static inline const std::string PositionName = "Outdoor.StartElliePosition";

    CityEllieMoveToStartPointTutorialStep(const AAgentMoveToPointTutorialStepNeeds& needs,
                                          const CityEllieMoveToStartPointTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<CityEllieMoveToStartPointTutorialStepNeeds>(own) {}

    const Npc::NpcId& Agent() const override { return AgentId; }
    // The start place's position; the origin while the plan has no such structure.
    Platform::Vector3 Position() const override;
    bool IsWaitDestinationReached() const override { return false; }
};

// Up to Ellie, until her quest action comes on screen or the dialogue opens.
class CityGoToEllieTutorialStep final : public ARowStep<Duderos::Tutorial::AGotoNpcTutorialStep, CityGoToEllieRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    inline static const Npc::NpcId Ellie{"Ellie"};
    static inline const std::array<std::string, 1> Actions{"Ellie#Quest"};
    static inline const std::string Window = "Root.Dialogue";

    using ARowStep::ARowStep;

    const Npc::NpcId& NpcId() const override { return Ellie; }
    std::span<const std::string> ActionNames() const override { return Actions; }
    const std::string& TargetWindow() const override { return Window; }
};

// The first camera shows the scene for 4 s; the creatures go on moving.
class CityActivateFirstCameraTutorialStep final
    : public ARowStep<Duderos::Tutorial::AActivateCameraByTimeTutorialStep, CityActivateFirstCameraRow> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string CameraName = "Outdoor.FirstCamera";

    using ARowStep::ARowStep;

    const std::string& Name() const override { return CameraName; }
    float Pause() const override { return 4.0f; }
    bool _pauseEnemies() const override { return false; }
};

// A second before the first dialogue with Ellie.
class CityPauseFirstDialogueWithEllieTutorialStep final
    : public ARowStep<Duderos::Tutorial::APauseTutorialStep, CityPauseFirstDialogueWithEllieRow> {
public:
    using ARowStep::ARowStep;
};

// Until the first dialogue is closed and the HUD is back.
class CityWaitCloseDialogueTutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenHudTutorialStep, CityWaitCloseDialogueRow> {
public:
    using ARowStep::ARowStep;
};

} // namespace Ecs::Tutorial::City
