// The station tests' upgrade flow, wired once beside the fixture's header.

#include "world/stations/StationFlowFixture.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/SceneHost.h"
#include "platform/tasks/Scheduler.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAttribution.h"
#include "support/engine/HeadlessEngine.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "support/services/localization/TextTable.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/factory/StationFactorySystems.h"
#include "world/stations/queue/StationQueueSystems.h"
#include "world/stations/upgrade/StationUpgradeSystems.h"
#include "world/stations/upgrade/UpgradeStationProcessor.h"

#include <string>
#include <utility>
#include <vector>

namespace StationTests {

// Nothing is drawn; a test reads the counter before and after a frame to see how often an update
// was asked for.
void CountingPanelUpdater::Update() { ++updates; }

// The level is used twice, as the station level and as Order, so upgrades sort by level unless a
// test sets another Order.
Blueprints::BlueprintRef UpgradeOf(const std::string& id, std::int32_t level, double duration,
                                   std::vector<Blueprints::Ingredient> ingredients) {
    auto blueprint = Recipe(id, {"Planks"}, level);
    blueprint->BlueprintType = Blueprints::EBlueprintType::Upgrade;
    blueprint->StationLevel = level;
    // Recipe was given one result, so there is exactly one level to overwrite; this puts the
    // wanted duration and ingredients in place of the defaults.
    blueprint->Levels[0] = Level("Planks", duration, std::move(ingredients));
    return blueprint;
}

namespace {

// A completion processor that says in calls what it was asked.
class RecordingCompleteProcessor final : public Stations::IUpgradeCompleteProcessor {
public:
    // The list is held by reference and must outlive the processor. Both processors write to the
    // same one, so it also shows which of them was asked first.
    RecordingCompleteProcessor(std::string name, std::vector<std::string>& calls)
        : _name(std::move(name)), _calls(calls) {}
    // The question is noted before the answer is given, so a refusal leaves a line as well.
    bool Accept(StructureEntity& station) override {
        _calls.push_back(_name + " accept " + station.station().Id.Value());
        return accepts;
    }
    // The level is read at the moment of the call, so the line shows whether the station had
    // already been raised when the processor was told.
    void OnUpgradeComplete(StructureEntity& station) override {
        _calls.push_back(_name + " complete at " + std::to_string(station.stationLevel().Value));
    }
    bool accepts = true;

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

} // namespace

// Members are built in declaration order, and the systems keep hold of parts declared above them,
// such as the buildings, panels, processors and attribution. Moving a system above a part it uses
// would hand it something not yet built.
struct FlowWorld::Impl {
    explicit Impl(BaseWorld& base)
        : factory{{base.stations}, base.structures}, timing{{base.clock, base.stations}, base.structures},
          upgradeTiming{{base.clock, base.stations}, base.structures}, effects{base.structures},
          complete{{base.statistics, processors}, base.structures, base.sharedProvider},
          clockRemoved{base.structures}, capacity{base.structures}, counting{{base.statistics}, base.structures},
          lockedSlots{{base.structures, base.clock}}, afterSlots{{panels}, base.structures},
          refresh{{base.structures, base.clock}}, levelListeners{base.structures},
          upgradeEvents{{buildings}, base.structures}, upgrades{base.structures, base.inventory,    base.analytics,
                                                                base.boost,      base.stationCraft, attribution} {}

    std::vector<Platform::Ecs::IExecuteSystem*> Order() {
        // The factory runs first, so the systems behind it find a new station filled in the same
        // frame. The capacity system runs before the locked slots system, so a slot that expires
        // in one frame changes the capacity in the next. The upgrade processor is not part of the
        // frame; it is reached through the upgrades member.
        return {&factory,  &timing,      &upgradeTiming, &effects, &complete,       &clockRemoved, &capacity,
                &counting, &lockedSlots, &afterSlots,    &refresh, &levelListeners, &upgradeEvents};
    }

    // Comes first because the initialisers of the scene and the scheduler read it.
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene = engine.host.AddScene("Base");
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    BuildingContext buildings;
    CountingPanelUpdater panels;
    Support::Analytics::RecordingAttribution attribution;
    Testing::TextTable texts;
    std::vector<std::string> calls;
    RecordingCompleteProcessor first{"first", calls};
    RecordingCompleteProcessor second{"second", calls};
    std::vector<Stations::IUpgradeCompleteProcessor*> processors{&first, &second};
    // The next id for Placed, so entities get 100, 101 and so on within one world.
    std::int32_t nextId = 100;

    Stations::StationFactorySystem factory;
    Stations::StationQueueChangedSystem timing;
    Stations::StationUpgradeBlueprintQueueChangedSystem upgradeTiming;
    Stations::StationEffectCraftSystem effects;
    Stations::StationUpgradeCompleteSystem complete;
    Stations::UpgradeRepairClockRemovedSystem clockRemoved;
    Stations::StationQueueCapacitySystem capacity;
    Stations::StationUpgradeStatisticsSystem counting;
    Stations::UpdateStationLockedSlotsSystem lockedSlots;
    Stations::StationUpdateAfterChangeSlotsSystem afterSlots;
    Stations::ReplaceBlueprintQueueSystem refresh;
    Stations::OnStationLevelChangedStructureSystem levelListeners;
    Stations::UpgradeEventSystem upgradeEvents;

    Stations::UpgradeStationProcessor upgrades;
};

// Impl receives this object while only its BaseWorld part is complete, which is all that Impl's
// constructor takes from it.
FlowWorld::FlowWorld()
    : _impl(std::make_unique<Impl>(*this)), engine(_impl->engine), scene(_impl->scene), scheduler(_impl->scheduler),
      buildings(_impl->buildings), panels(_impl->panels), attribution(_impl->attribution), texts(_impl->texts),
      calls(_impl->calls), upgradeTiming(_impl->upgradeTiming), upgrades(_impl->upgrades) {
    buildings.InitializeEntityIndices();
    // Waiting tasks are resumed from the engine's loop, so a test has to call EngineFrames for
    // them; Frame does not run that loop itself. The callback keeps this pointer, so the world
    // must stay where it was built.
    engine.loop.OnFrameBegin().Subscribe([this] { scheduler.Update(); });
}

// The body runs before _impl and the base are destroyed, so the contexts still exist while the
// scene's objects are taken down. Collecting follows the unload so that the objects it released
// are covered.
FlowWorld::~FlowWorld() {
    engine.host.UnloadSceneImmediate(scene);
    engine.host.CollectDestroyed();
}

void FlowWorld::EngineFrames(int count) { engine.loop.RunFrames(count); }

StructureEntity& FlowWorld::Placed(const Stations::StationRef& definition, bool built, std::int32_t slots) {
    // Only the first definition of an id is stored. A later one with the same id but other
    // contents is ignored, and its entity gets the first.
    if (!stations.Has(definition->Id)) stations.Add(definition->Id, definition);
    StructureEntity* station = structures.CreateEntity();
    station->AddId(InstanceId(_impl->nextId));
    // The id is raised here, after both uses, so the entity's id and the end of its name agree, as
    // in 100 and Outdoor.Station.Forge.100.
    station->AddName("Outdoor." + definition->Id.Value() + "." + std::to_string(_impl->nextId++));
    station->AddSlots(slots);
    station->isBuilt(built);
    // Added last, so whatever reacts to the station finds the id, the slots and the built flag
    // already set.
    station->AddStation(definition->Id);
    return *station;
}

// Each system runs once per call. What a late system changes is seen by an earlier one in the next
// call.
void FlowWorld::Frame() {
    for (Platform::Ecs::IExecuteSystem* system : _impl->Order()) system->Execute();
}

} // namespace StationTests
