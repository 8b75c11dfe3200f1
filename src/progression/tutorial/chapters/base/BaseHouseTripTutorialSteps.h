#pragma once

// The Base chapter's way to the House, where the dog is healed: a black fade that takes the
// player there (the House set to its tutorial preset first and a save asked for), or the walk to
// the exit and the map button. Once the dog is healed ("DogHealing" counted) each step passes
// without sending the player anywhere.

#include "core/ids/InstanceId.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/tasks/Cancellation.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/CameraTutorialSteps.h"
#include "progression/tutorial/families/MapTutorialSteps.h"
#include "progression/tutorial/families/StepRow.h"

#include <cstdint>
#include <string>
#include <vector>

class DeferredMessageContext;
namespace Platform::Di {
class SignalBus;
}
namespace Saves {
class ISaveBridge;
}
namespace Shared {
class MapContextProvider;
class SharedContextProvider;
class TutorialContextProvider;
} // namespace Shared
namespace Ecs::Structures {
class LocationNavigator;
class ShowExitStrategy;
} // namespace Ecs::Structures
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Tutorial::Base {

// The steps below, one row each.
inline const StepRow BaseGoToHouseRow{8005, "BaseGoToHouse", {}, {}, 1.0f};
inline const StepRow BasePressAutoGotoMapRow{8010, "BasePressAutoGotoMap"};
inline const StepRow BaseGotoExitToMapPressButtonRow{8030, "BaseGotoExitToMapPressButton"};

using Duderos::EPathProcessResult;
using Duderos::Tutorial::ITutorialStep;

namespace HouseTrip {
inline const std::string DogHealing = "DogHealing";
inline const std::string House = "Location.House";

// The dog has been healed at the House at least once.
bool IsDogHealed(const Zelk::Statistics::IStatistics& statistics);
} // namespace HouseTrip

// What BaseGoToHouseTutorialStep keeps.
struct BaseGoToHouseTutorialStepNeeds {
    Platform::Di::SignalBus& _signals;
    Zelk::Statistics::IStatistics& _statistics;
    DeferredMessageContext& _deferred;
    ::Shared::MapContextProvider& _map;
    Saves::ISaveBridge& _saves;
};

// A second's pause; while the dog is not healed, entering sets the House to its tutorial preset,
// asks for a save and queues the black fade whose callback sends the player to the House (on
// every entry: an earlier fade is not looked for).
class BaseGoToHouseTutorialStep final : public ARowStep<Duderos::Tutorial::APauseTutorialStep, BaseGoToHouseRow>,
                                        private Platform::Di::Keeps<BaseGoToHouseTutorialStepNeeds> {
public:
    BaseGoToHouseTutorialStep(const Duderos::Tutorial::APauseTutorialStepNeeds& needs,
                              const BaseGoToHouseTutorialStepNeeds& own)
        : ARowStep(needs), Platform::Di::Keeps<BaseGoToHouseTutorialStepNeeds>(own) {}

    void Enter() override;
    // The player leaves for the House.
    void OnLoadLocation();

private:
    const std::string _presetName = "Tutor";
    // The fade's message outlives the scene; its call reaches the step only while the step lives.
    Platform::Tasks::CancellationSource _alive;
};

// What BasePressAutoGotoMapTutorialStep keeps.
struct BasePressAutoGotoMapTutorialStepNeeds {
    DuderoContext& _dudero;
    CommandContext& _commands;
    StructureContext& _structures;
    Zelk::Statistics::IStatistics& _statistics;
    Structures::LocationNavigator& _navigator;
    GameContext& _game;
};

// The walk-to-exit button, the arrow at the Base's first exit. Passes once the dog is healed, the
// player stands within 3 of that exit, the map button is held or a walk to the exit is under way.
// Leaving stays as it was allowed or not; a tap on the message does nothing.
class BasePressAutoGotoMapTutorialStep final : public ARowStep<ITutorialStep, BasePressAutoGotoMapRow>,
                                               private Platform::Di::Keeps<BasePressAutoGotoMapTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    static inline const std::string& GoToExitButton = Duderos::Tutorial::LeaveLocationElements::GoToExitButton;
    static inline const std::string& GoToMapButton = Duderos::Tutorial::LeaveLocationElements::GoToMapButton;
    static constexpr float ExitRadius = 3.0f;

    explicit BasePressAutoGotoMapTutorialStep(const BasePressAutoGotoMapTutorialStepNeeds& needs);

    std::vector<std::string> PointsAt() const override { return {GoToExitButton}; }
    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    bool IsPlayerAtExit();

    InstanceId _exit = InstanceId::None();
    Duderos::Tutorial::PlayerGoToExitCommands _goingToExit;
};

// What BaseGotoExitToMapPressButtonTutorialStep keeps.
struct BaseGotoExitToMapPressButtonTutorialStepNeeds {
    ::Shared::TutorialContextProvider& _tutorial;
    Structures::ShowExitStrategy& _exitStrategy;
    ::Shared::MapContextProvider& _map;
    ::Shared::SharedContextProvider& _shared;
    Zelk::Statistics::IStatistics& _statistics;
};

// One frame; leaving allows the player out and, while the dog is not healed, takes the exit of
// the current location (on the Base, with the HUD up, the world map).
class BaseGotoExitToMapPressButtonTutorialStep final
    : public ARowStep<ITutorialStep, BaseGotoExitToMapPressButtonRow>,
      private Platform::Di::Keeps<BaseGotoExitToMapPressButtonTutorialStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITutorialStep>;

    using Keeps::Keeps;

    void Enter() override {}
    void Exit() override;
    EPathProcessResult Execute() override { return EPathProcessResult::Success; }
};

} // namespace Ecs::Tutorial::Base
