#pragma once

// Hand-wired: the station flow alone, over CraftFixture's fakes.

// The headless base of CraftFixture.h with the station factory, slots, effects and the upgrade flow
// bound as the gameplay scene binds them, and an engine for the stations' scene behaviours.
//
// The flow is wired once in the station tests' fixture library; this header names only what tests
// reach, so a test includes the flow and the systems it checks.

#include "world/stations/CraftFixture.h"

#include "ecs/Building/BuildingFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ui/services/SmallServices.h"
#include "world/stations/keys/Ingredient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class Scene;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Stations {
class StationUpgradeBlueprintQueueChangedSystem;
class UpgradeStationProcessor;
} // namespace Stations
namespace Support::Engine {
class HeadlessEngine;
}
namespace Testing {
class TextTable;
}
namespace Support::Analytics {
class RecordingAttribution;
}

namespace StationTests {

class CountingPanelUpdater final : public Ui::IPanelUpdater {
public:
    void Update() override;
    int updates = 0;
};

// An upgrade blueprint of a station level.
Blueprints::BlueprintRef UpgradeOf(const std::string& id, std::int32_t level, double duration,
                                   std::vector<Blueprints::Ingredient> ingredients = {});

struct FlowWorld : BaseWorld {
    FlowWorld();
    // The scene's views let their entities go before the contexts do.
    ~FlowWorld();
    FlowWorld(const FlowWorld&) = delete;
    FlowWorld& operator=(const FlowWorld&) = delete;

    // Frames of the engine: the asset system advances, waiting tasks resume, destroyed objects go.
    void EngineFrames(int count);

    // An entity as a station behaviour leaves it before the factory runs.
    StructureEntity& Placed(const Stations::StationRef& definition, bool built, std::int32_t slots = 4);

    // One gameplay frame of the stations' systems, in binding order.
    void Frame();

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    Support::Engine::HeadlessEngine& engine;
    Platform::Engine::Scene& scene;
    Platform::Tasks::MainThreadScheduler& scheduler;
    BuildingContext& buildings;
    CountingPanelUpdater& panels;
    Support::Analytics::RecordingAttribution& attribution;
    Testing::TextTable& texts;
    // What the two completion processors were asked, in order.
    std::vector<std::string>& calls;
    Stations::StationUpgradeBlueprintQueueChangedSystem& upgradeTiming;
    Stations::UpgradeStationProcessor& upgrades;
};

class FlowFixture : public ::testing::Test, public FlowWorld {};

} // namespace StationTests
