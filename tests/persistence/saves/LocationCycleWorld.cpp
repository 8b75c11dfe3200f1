// The location save cycle's scene, wired once for the cycle's tests.

#include "LocationCycleWorld.h"

#include "core/ids/InstanceIdGenerator.h"
#include "core/time/Clock.h"
#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "persistence/saves/location/cycle/StructureLocationProcessors.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/engine/HeadlessEngine.h"
#include "support/persistence/MemoryDataService.h"
#include "ui/services/SmallServices.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <string>
#include <utility>
#include <vector>

namespace LocationCycleTests {

using namespace Saves;

namespace {

// Time stands still here. Only Timestamp gives a value other than zero, and the tests expect
// exactly that number in a saved record.
class Clock final : public Ecs::IClock {
public:
    float Time() const override { return 0; }
    std::int64_t Timestamp() const override { return 1'700'000'000; }
    double RealtimeTimestamp() const override { return 0; }
    std::int64_t GetTimestampWithOffset(float) const override { return 0; }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
};

// Registration is ignored because SavePass calls the processor itself; nothing in the fixture
// reaches a processor through the facade.
class Facade final : public ISaveFacade {
public:
    bool Save() override { return true; }
    void Register(ISaveProcess&) override {}
    void Unregister(ISaveProcess&) override {}
};

// Writes into the fixture's one shared log, as the loaders and the listener do, so the order of
// lines across all of them is the order in which the system called them.
class FirstRun final : public Ecs::Structures::ILocationFirstRunProcessor {
public:
    FirstRun(Calls& calls, std::string name) : _calls(calls), _name(std::move(name)) {}
    void Build() override { _calls.log.push_back("build " + _name); }

private:
    Calls& _calls;
    std::string _name;
};

class Listener final : public Ui::IOnLocationLoadedListener {
public:
    explicit Listener(Calls& calls) : _calls(calls) {}
    void OnLocationLoaded() override { _calls.log.push_back("loaded"); }

private:
    Calls& _calls;
};

} // namespace

void Loader::Load(const LocationSave& save) {
    // The line is logged before the throw, so a failing loader can still be seen to have been
    // reached.
    _calls.log.push_back("load " + _name + " " + save.Id);
    if (_fails) throw Platform::Exception("the " + _name + " loader broke");
}

// Members are built from top to bottom and destroyed in reverse, so each row may use only rows
// above it. The scene needs the engine, provider needs mapProvider, and both need the store and
// the context providers.
struct Cycle::Impl {
    // The log belongs to Cycle, which declares it ahead of _impl, so it exists before these three
    // take a reference to it and outlives them.
    explicit Impl(Calls& calls) : listener{calls}, firstA{calls, "A"}, firstB{calls, "B"} {}

    StructureContext structures;
    StorekeeperContext storekeeper;
    MapContext map;
    ::Shared::MapContextProvider mapContext{Platform::Di::byHand, map};
    SharedContext shared;
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& shore = engine.host.AddScene("Shore");
    ::Shared::SharedContextProvider sharedProvider{shared};
    Support::Persistence::MemoryDataService data;
    Clock clock;
    Facade facade;
    Listener listener;
    Ui::OnLocationLoadedHandler handler{{{&listener}}};
    FirstRun firstA;
    FirstRun firstB;
    LocationMapSaveDataProvider mapProvider{data, sharedProvider};
    LocationSaveDataProvider provider{{data, sharedProvider, mapProvider}, mapContext};
    // The point and the outdoor structure are created here without components. Their names, ids
    // and locations are added in the constructor of Cycle, after the indices are set up.
    MapEntity& point = *map.CreateEntity();
    StructureEntity& outdoor = *structures.CreateEntity();
    PersistentStructureLocationSaveProcessor structureSaves{{structures, storekeeper}};
    StructuresLocationLoadProcessor structureLoads{{structures}};
    Platform::LogCapture logs;
};

// The public references are bound to members of Impl, which works because _impl is declared before
// them. _signals comes last, so it is built after the structure context and destroyed before it.
Cycle::Cycle()
    : _impl(std::make_unique<Impl>(calls)), structures(_impl->structures), map(_impl->map),
      mapContext(_impl->mapContext), shared(_impl->shared), engine(_impl->engine),
      sharedProvider(_impl->sharedProvider), data(_impl->data), mapProvider(_impl->mapProvider),
      provider(_impl->provider), point(_impl->point), outdoor(_impl->outdoor), structureLoads(_impl->structureLoads),
      logs(_impl->logs), _signals(MakeSignals(_impl->structures)) {
    // The indices are set up before the first component is added below, so these contexts hold
    // only bare entities at this point.
    structures.InitializeEntityIndices();
    _impl->storekeeper.InitializeEntityIndices();
    map.InitializeEntityIndices();
    SharedEntity& player = *shared.CreateEntity();
    player.isPlayer(true);
    // The same location id goes on the player, on the Shared context's scene and on the map point.
    // A test that changes one of them breaks the agreement the fixture starts with.
    player.AddLocation(Plan::LocationId(std::string(Location)));
    shared.SetLocationScene(Plan::LocationId(std::string(Location)));
    point.AddName(Location);
    point.AddLocation(Plan::LocationId(std::string(Location)));
    // The first-visit test expects this preset and the building version below in the saved record.
    point.AddPreset("Summer");
    point.AddBuildingVersionPreset(2);
    outdoor.AddName("Outdoor");
    outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
    outdoor.AddStructure(Ecs::Structures::EStructureType::Outdoor);
}

// Defined here because destroying the unique_ptr needs the full Impl, which the header only
// declares.
Cycle::~Cycle() = default;

// Loaders are passed as plain pointers and must outlive the system; the test or the fixture owns
// them. Each call makes a new system over the same provider, so a record that provider has already
// read is carried over. The first-run processors are always A, then B.
SaveLocationSystem Cycle::MakeSystem(std::vector<ILocationLoadProcessor*> loads) {
    return SaveLocationSystem(
        {bridge, _impl->handler, std::move(loads), {&_impl->firstA, &_impl->firstB}, provider, sharedProvider});
}

// An exception from Execute leaves the loop at once, and the remaining frames are not run.
void Cycle::Frames(SaveLocationSystem& system, int count) {
    for (int i = 0; i < count; ++i) system.Execute();
}

// Only the id and preset are set. The dictionaries stay empty and the building version keeps its
// default of -1.
LocationSave Cycle::Stored() {
    LocationSave save;
    save.Id = Location;
    save.Preset = "Summer";
    return save;
}

Platform::Engine::SceneObject& Cycle::Object(const std::string& name) { return engine.host.CreateObject(name); }

// The new entity is created under the outdoor structure, so that one must still exist when a test
// links a behaviour.
StructureEntity& Cycle::Link(Ecs::Structures::IStructureBehaviour& behaviour) {
    return Ecs::Structures::StructureContextExtension::Create(structures, behaviour, outdoor);
}

// Each pass makes its own processor and drops it afterwards, so anything remembered between two
// passes lives in the provider, the store or the contexts. mapSaves is taken as it stands at the
// call, and a test must fill it beforehand.
void Cycle::SavePass() {
    LocationDataProcessor processor({provider, _impl->clock,
                                     std::vector<ILocationSaveProcessor*>{&_impl->structureSaves}, mapSaves, data,
                                     sharedProvider},
                                    _impl->facade, mapContext);
    processor.Save();
}

} // namespace LocationCycleTests
