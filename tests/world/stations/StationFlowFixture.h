#pragma once

// The headless base of CraftFixture.h with the station factory, slots, effects and the upgrade flow
// bound as the gameplay scene binds them, and an engine for the stations' scene behaviours.

#include "world/stations/CraftFixture.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/Systems.h"
#include "platform/tasks/Scheduler.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAttribution.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/localization/TextTable.h"
#include "ui/services/SmallServices.h"
#include "world/stations/craft/BoostStationBlueprint.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/factory/StationFactorySystems.h"
#include "world/stations/queue/StationNotifications.h"
#include "world/stations/queue/StationQueueSystems.h"
#include "world/stations/upgrade/BuildStationBlockers.h"
#include "world/stations/upgrade/StationUpgradeSystems.h"
#include "world/stations/upgrade/UpgradeStationProcessor.h"

#include <string>
#include <vector>

namespace StationTests {

class CountingPanelUpdater final : public Ui::IPanelUpdater {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// A completion processor that says in calls what it was asked.
class RecordingCompleteProcessor final : public Stations::IUpgradeCompleteProcessor {
public:
    RecordingCompleteProcessor(std::string name, std::vector<std::string>& calls)
        : _name(std::move(name)), _calls(calls) {}
    bool Accept(StructureEntity& station) override {
        _calls.push_back(_name + " accept " + station.station().Id.Value());
        return accepts;
    }
    void OnUpgradeComplete(StructureEntity& station) override {
        _calls.push_back(_name + " complete at " + std::to_string(station.stationLevel().Value));
    }
    bool accepts = true;

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

// An upgrade blueprint of a station level.
inline Blueprints::BlueprintRef UpgradeOf(const std::string& id, std::int32_t level, double duration,
                                          std::vector<Blueprints::Ingredient> ingredients = {}) {
    auto blueprint = Recipe(id, {"Planks"}, level);
    blueprint->BlueprintType = Blueprints::EBlueprintType::Upgrade;
    blueprint->StationLevel = level;
    blueprint->Levels[0] = Level("Planks", duration, std::move(ingredients));
    return blueprint;
}

struct FlowWorld : BaseWorld {
    FlowWorld() {
        buildings.InitializeEntityIndices();
        engine.loop.OnFrameBegin().Subscribe([this] { scheduler.Update(); });
    }
    // The scene's views let their entities go before the contexts do.
    ~FlowWorld() {
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }
    FlowWorld(const FlowWorld&) = delete;
    FlowWorld& operator=(const FlowWorld&) = delete;

    // Frames of the engine: the asset system advances, waiting tasks resume, destroyed objects go.
    void EngineFrames(int count) { engine.loop.RunFrames(count); }

    // An entity as a station behaviour leaves it before the factory runs.
    StructureEntity& Placed(const Stations::StationRef& definition, bool built, std::int32_t slots = 4) {
        if (!stations.Has(definition->Id)) stations.Add(definition->Id, definition);
        StructureEntity* station = structures.CreateEntity();
        station->AddId(InstanceId(nextId));
        station->AddName("Outdoor." + definition->Id.Value() + "." + std::to_string(nextId++));
        station->AddSlots(slots);
        station->isBuilt(built);
        station->AddStation(definition->Id);
        return *station;
    }

    // One gameplay frame of the stations' systems, in binding order.
    void Frame() {
        for (Platform::Ecs::IExecuteSystem* system : Order()) system->Execute();
    }

    std::vector<Platform::Ecs::IExecuteSystem*> Order() {
        return {&factory,  &timing,      &upgradeTiming, &effects, &complete,       &clockRemoved, &capacity,
                &counting, &lockedSlots, &afterSlots,    &refresh, &levelListeners, &upgradeEvents};
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene = engine.host.AddScene("Base");
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    BuildingContext buildings;
    CountingPanelUpdater panels;
    Zelk::Analytics::RecordingAttribution attribution;
    Testing::TextTable texts;
    std::vector<std::string> calls;
    RecordingCompleteProcessor first{"first", calls};
    RecordingCompleteProcessor second{"second", calls};
    std::vector<Stations::IUpgradeCompleteProcessor*> processors{&first, &second};
    std::int32_t nextId = 100;

    Stations::StationFactorySystem factory{structures, stations};
    Stations::StationQueueChangedSystem timing{structures, clock, stations};
    Stations::StationUpgradeBlueprintQueueChangedSystem upgradeTiming{structures, clock, stations};
    Stations::StationEffectCraftSystem effects{structures};
    Stations::StationUpgradeCompleteSystem complete{structures, statistics, sharedProvider, processors};
    Stations::UpgradeRepairClockRemovedSystem clockRemoved{structures};
    Stations::StationQueueCapacitySystem capacity{structures};
    Stations::StationUpgradeStatisticsSystem counting{structures, statistics};
    Stations::UpdateStationLockedSlotsSystem lockedSlots{structures, clock};
    Stations::StationUpdateAfterChangeSlotsSystem afterSlots{structures, panels};
    Stations::ReplaceBlueprintQueueSystem refresh{structures, clock};
    Stations::OnStationLevelChangedStructureSystem levelListeners{structures};
    Stations::UpgradeEventSystem upgradeEvents{structures, buildings};

    Stations::UpgradeStationProcessor upgrades{structures, inventory, analytics, boost, stationCraft, attribution};
};

class FlowFixture : public ::testing::Test, public FlowWorld {};

} // namespace StationTests
