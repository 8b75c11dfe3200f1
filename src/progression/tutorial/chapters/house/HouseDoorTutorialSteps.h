#pragma once

// The House chapter's way in: the HUD after the opening shot, a second's pause, the walk to the
// house and its door opened with the action button.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/GotoTutorialSteps.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"

#include <cstdint>
#include <string>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Tutorial::House::GoToDoorSteps {

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// The house's entrance and the door's action.
inline const std::string DoorAction = "HouseOne.GroundFloor.Entrance:CenterEnterEntrance#DoorOpening";
inline const std::string PrimaryButton = "Root.Hud.ActionsHudPanel.PrimaryButton";

// The HUD back after the opening shot.
class HouseWaitHudAfterShowCarTutorialStep final : public Duderos::Tutorial::AWaitOpenHudTutorialStep {
public:
    static constexpr std::int32_t StepIndex = 1010;
    static inline const std::string StepId = "HouseWaitHudAfterShowCar";

    using AWaitOpenHudTutorialStep::AWaitOpenHudTutorialStep;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
};

// What HouseShowNeedGetIntoHouseTutorialStep keeps.
struct HouseShowNeedGetIntoHouseTutorialStepNeeds {
    GameContext& _game;
    const Platform::Engine::ITime& _time;
};

// A second of real time for the tutor's words.
class HouseShowNeedGetIntoHouseTutorialStep final
    : public ITutorialStep,
      private Platform::Di::Keeps<HouseShowNeedGetIntoHouseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 1020;
    static inline const std::string StepId = "HouseShowNeedGetIntoHouse";
    static constexpr double Seconds = 1.0;

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override;
    void Exit() override {}
    EPathProcessResult Execute() override;

private:
    double _enteredAt = 0.0;
};

// What HouseGoToFirstHouseTutorialStep keeps.
struct HouseGoToFirstHouseTutorialStepNeeds {
    StructureContext& _rooms;
    GameContext& _game;
};

// To the house: done once the storage's table was used or signalled, once the player stands in
// the ground floor's centre room, or when the door's action comes on screen.
class HouseGoToFirstHouseTutorialStep final : public Duderos::Tutorial::AGotoTutorialStep,
                                              private Platform::Di::Keeps<HouseGoToFirstHouseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 1030;
    static inline const std::string StepId = "HouseGoToFirstHouse";
    static inline const std::string Table = "HouseOne.GroundFloor.Storage.table01";
    static inline const std::string RoomName = "HouseOne.GroundFloor.Center";
    static inline const std::string Element = "Root.Hud";

    HouseGoToFirstHouseTutorialStep(const Duderos::Tutorial::AGotoTutorialStepNeeds& needs,
                                    const HouseGoToFirstHouseTutorialStepNeeds& own)
        : AGotoTutorialStep(needs), Platform::Di::Keeps<HouseGoToFirstHouseTutorialStepNeeds>(own) {}

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    const std::string& Name() const override { return Table; }
    const std::string& ActionName() const override { return DoorAction; }
    const std::string& DuderoElementName() const override { return Element; }
    EPathProcessResult Execute() override;
};

// What HouseGoToFirstHouseOpenDoorTutorialStep keeps.
struct HouseGoToFirstHouseOpenDoorTutorialStepNeeds {
    ActionsContext& _actions;
    DuderoContext& _dudero;
};

// The door opened with the action button: waits while the door's action is highlighted, goes back
// once it is not.
class HouseGoToFirstHouseOpenDoorTutorialStep final
    : public ITutorialStep,
      private Platform::Di::Keeps<HouseGoToFirstHouseOpenDoorTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr std::int32_t StepIndex = 1040;
    static inline const std::string StepId = "HouseGoToFirstHouseOpenDoor";

    using Keeps::Keeps;

    std::int32_t Index() const override { return StepIndex; }
    const std::string& Id() const override { return StepId; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial::House::GoToDoorSteps
