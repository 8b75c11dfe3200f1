#pragma once

// The step families that send the player to a station and have its window opened, and the one that
// waits for a station to reach a level.

#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "world/building/keys/BuildingId.h"
#include "world/stations/keys/StationId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs::Structures {
class LocationNavigator;
}

namespace Ecs::Duderos::Tutorial {

// The HUD's action button the station families point at while the player walks up.
inline const std::string StationActionButton = "Root.Hud.ActionsHudPanel.PrimaryButton";
// The window a station that is not built yet opens.
inline const std::string BuildStationWindow = "Root.BuildStation";

// What AOpenStationTutorialStep keeps.
struct AOpenStationTutorialStepNeeds {
    DuderoContext& _dudero;
    StructureContext& _structures;
    Structures::LocationNavigator& _navigator;
};

// Open a station that stands in the location: its build window while the structure is not built,
// its own window once it is. Leaving the station steps back.
class AOpenStationTutorialStep : public ITutorialStep, protected Platform::Di::Keeps<AOpenStationTutorialStepNeeds> {
public:
    enum class EStationType : std::int32_t {
        Station = 0,
        UniqueStation = 1,
        Chest = 2,
        Scout = 3,
        Turret = 4,
    };

    using Keeps::Keeps;

    // The window element a station of the type opens; a value outside the enumeration throws
    // "No type for {0}" with the value's name (its number when it has none).
    static const std::string& GetStationType(EStationType type);

    // The station structure's InstanceId.
    virtual InstanceId Target() const = 0;
    virtual EStationType Type() const = 0;

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;
};

std::string ToString(AOpenStationTutorialStep::EStationType value);

// What AOpenBuildingStationTutorialStep keeps: the same as the station step.
using AOpenBuildingStationTutorialStepNeeds = AOpenStationTutorialStepNeeds;

// Open a station the player built, found by its building id; entering unblocks the station.
class AOpenBuildingStationTutorialStep : public ITutorialStep,
                                         protected Platform::Di::Keeps<AOpenBuildingStationTutorialStepNeeds> {
public:
    enum class EStationType : std::int32_t {
        Station = 0,
        UniqueStation = 1,
        Chest = 2,
        Scout = 3,
    };

    using Keeps::Keeps;

    // As AOpenStationTutorialStep's, over the four types a built station has.
    static const std::string& GetStationType(EStationType type);

    virtual const Building::BuildingId& Target() const = 0;
    virtual EStationType Type() const = 0;

    // The station structure found at Enter; None when the building has none.
    const InstanceId& StationId() const { return _stationId; }

    void Enter() override;
    void Exit() override;
    EPathProcessResult Execute() override;

private:
    InstanceId _stationId = InstanceId::None();
};

std::string ToString(AOpenBuildingStationTutorialStep::EStationType value);

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial::Interfaces {

// What AUpgradeStationTutorialStep keeps.
struct AUpgradeStationTutorialStepNeeds {
    StructureContext& _structures;
    DuderoContext& _dudero;
};

// Raise a station to a level; the HUD coming back (the window closed) steps back.
class AUpgradeStationTutorialStep : public Ecs::Duderos::Tutorial::ITutorialStep,
                                    protected Platform::Di::Keeps<AUpgradeStationTutorialStepNeeds> {
public:
    using Keeps::Keeps;

    virtual const ::Stations::StationId& Station() const = 0;
    virtual std::int32_t Level() const = 0;
    // The window laid as the UI path; empty lays none.
    virtual const std::string& Window() const = 0;
    virtual const std::string& TargetUi() const = 0;

    void Enter() override;
    void Exit() override;
    Ecs::Duderos::EPathProcessResult Execute() override;
    std::vector<std::string> PointsAt() const override { return {TargetUi()}; }
};

} // namespace Ecs::Tutorial::Interfaces
