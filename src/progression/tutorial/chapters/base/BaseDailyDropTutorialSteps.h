#pragma once

// The Base's daily drop crate: the joystick and the walk to "Outdoor.CrateDrop", the crate opened
// with the primary button and its reward claimed. A blocked crate (nothing to drop) passes the
// way there at once.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Structures {
class LocationNavigator;
}

namespace Ecs::Duderos::Tutorial {

// The steps below, one row each.
inline const StepRow BaseGoToDailyDropHoldJoystickRow{9010, "BaseGoToDailyDropHoldJoystick"};
inline const StepRow BaseGoToDailyDropRow{9020, "BaseGoToDailyDrop"};
inline const StepRow BaseOpenDailyDropRow{9030, "BaseOpenDailyDrop"};
inline const StepRow BaseDailyDropClaimRow{9040, "BaseDailyDropClaim", "Root.DailyReward.DailyDrop.ClaimButton"};

// The crate, its two actions and the window it opens.
namespace DailyDrop {
inline const std::string Crate = "Outdoor.CrateDrop";
inline const std::string Unavailable = "Outdoor.CrateDrop#DailyDropUnavailable";
inline const std::string Open = "Outdoor.CrateDrop#DailyDropOpen";
inline const std::string Window = "Root.DailyReward.DailyDrop";
inline const std::string PrimaryButton = "Root.Hud.ActionsHudPanel.PrimaryButton";
inline const std::string Hud = "Root.Hud";

// The crate exists and its operate flags hold Blocked.
bool IsCrateBlocked(StructureContext& structures);
// The named action exists and is on screen.
bool IsOnScreen(ActionsContext& actions, const std::string& name);
} // namespace DailyDrop

// What BaseGoToDailyDropHoldJoystickTutorialStep keeps.
struct BaseGoToDailyDropHoldJoystickTutorialStepNeeds {
    ActionsContext& _actions;
    StructureContext& _structures;
};

// The joystick held towards the crate, the arrow on it.
class BaseGoToDailyDropHoldJoystickTutorialStep final
    : public ARowStep<AHoldJoystickToMoveTutorialStep, BaseGoToDailyDropHoldJoystickRow>,
      private Platform::Di::Keeps<BaseGoToDailyDropHoldJoystickTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    BaseGoToDailyDropHoldJoystickTutorialStep(const AHoldJoystickToMoveTutorialStepNeeds& needs,
                                              const BaseGoToDailyDropHoldJoystickTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseGoToDailyDropHoldJoystickTutorialStepNeeds>(own) {}

    void Enter() override;
    EPathProcessResult Execute() override;
};

// What BaseGoToDailyDropTutorialStep keeps.
struct BaseGoToDailyDropTutorialStepNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    DuderoContext& _dudero;
    Structures::LocationNavigator& _navigator;
};

// Out into the yard and up to the crate, until one of its actions comes on screen.
class BaseGoToDailyDropTutorialStep final : public ARowStep<ITutorialStep, BaseGoToDailyDropRow>,
                                            private Platform::Di::Keeps<BaseGoToDailyDropTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseOpenDailyDropTutorialStep keeps.
struct BaseOpenDailyDropTutorialStepNeeds {
    ActionsContext& _actions;
    DuderoContext& _dudero;
    StructureContext& _structures;
};

// The primary button at the crate until its window opens (or the crate turns out empty); walking
// away from it steps back.
class BaseOpenDailyDropTutorialStep final : public ARowStep<ITutorialStep, BaseOpenDailyDropRow>,
                                            private Platform::Di::Keeps<BaseOpenDailyDropTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    std::vector<std::string> PointsAt() const override { return {DailyDrop::PrimaryButton}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

// What BaseDailyDropClaimTutorialStep keeps.
struct BaseDailyDropClaimTutorialStepNeeds {
    DuderoContext& _dudero;
};

// The crate window's claim button until the HUD is back.
class BaseDailyDropClaimTutorialStep final : public ARowStep<ITutorialStep, BaseDailyDropClaimRow>,
                                             private Platform::Di::Keeps<BaseDailyDropClaimTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& ClaimButton = BaseDailyDropClaimRow.target;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Duderos::Tutorial
