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
#include "progression/tutorial/families/StepRow.h"
#include "progression/tutorial/families/WindowTutorialSteps.h"

#include <cstdint>
#include <string>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Tutorial::House::GoToDoorSteps {

// The steps below, one row each.
inline const StepRow HouseWaitHudAfterShowCarRow{1010, "HouseWaitHudAfterShowCar"};
inline const StepRow HouseShowNeedGetIntoHouseRow{1020, "HouseShowNeedGetIntoHouse"};
inline const StepRow HouseGoToFirstHouseRow{1030, "HouseGoToFirstHouse"};
inline const StepRow HouseGoToFirstHouseOpenDoorRow{1040, "HouseGoToFirstHouseOpenDoor"};

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

// The house's entrance and the door's action.
inline const std::string DoorAction = "HouseOne.GroundFloor.Entrance:CenterEnterEntrance#DoorOpening";
inline const std::string PrimaryButton = "Root.Hud.ActionsHudPanel.PrimaryButton";

// The HUD back after the opening shot.
class HouseWaitHudAfterShowCarTutorialStep final
    : public ARowStep<Duderos::Tutorial::AWaitOpenHudTutorialStep, HouseWaitHudAfterShowCarRow> {
public:
    using ARowStep::ARowStep;
};

// What HouseShowNeedGetIntoHouseTutorialStep keeps.
struct HouseShowNeedGetIntoHouseTutorialStepNeeds {
    GameContext& _game;
    const Platform::Engine::ITime& _time;
};

// A second of real time for the tutor's words.
class HouseShowNeedGetIntoHouseTutorialStep final
    : public ARowStep<ITutorialStep, HouseShowNeedGetIntoHouseRow>,
      private Platform::Di::Keeps<HouseShowNeedGetIntoHouseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static constexpr double Seconds = 1.0;

    using Keeps::Keeps;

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
class HouseGoToFirstHouseTutorialStep final
    : public ARowStep<Duderos::Tutorial::AGotoTutorialStep, HouseGoToFirstHouseRow>,
      private Platform::Di::Keeps<HouseGoToFirstHouseTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string Table = "HouseOne.GroundFloor.Storage.table01";
    static inline const std::string RoomName = "HouseOne.GroundFloor.Center";
    static inline const std::string Element = "Root.Hud";

    HouseGoToFirstHouseTutorialStep(const Duderos::Tutorial::AGotoTutorialStepNeeds& needs,
                                    const HouseGoToFirstHouseTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<HouseGoToFirstHouseTutorialStepNeeds>(own) {}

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
    : public ARowStep<ITutorialStep, HouseGoToFirstHouseOpenDoorRow>,
      private Platform::Di::Keeps<HouseGoToFirstHouseOpenDoorTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

} // namespace Ecs::Tutorial::House::GoToDoorSteps
