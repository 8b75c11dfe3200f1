// The location save cycle: the build-or-load timeline, the save pass, the record's provider with its
// raid rule and damaged records, and the persistent structures' own saves and loads.

#include "core/ids/InstanceIdGenerator.h"
#include "core/time/Clock.h"
#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "persistence/saves/location/cycle/LocationSaveProvider.h"
#include "persistence/saves/location/cycle/StructureLocationProcessors.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/engine/HeadlessEngine.h"
#include "support/persistence/MemoryDataService.h"
#include "ui/services/SmallServices.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/creatures/Doors.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/signals/SignalSystems.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Saves;
using Ecs::Structures::EStructureOperate;

class Clock final : public Ecs::IClock {
public:
    float Time() const override { return 0; }
    std::int64_t Timestamp() const override { return 1'700'000'000; }
    double RealtimeTimestamp() const override { return 0; }
    std::int64_t GetTimestampWithOffset(float) const override { return 0; }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
};

class Facade final : public ISaveFacade {
public:
    bool Save() override { return true; }
    void Register(ISaveProcess&) override {}
    void Unregister(ISaveProcess&) override {}
};

class Bridge final : public ISaveBridge {
public:
    void Save(bool force) override { forced.push_back(force); }
    std::vector<bool> forced;
};

struct Calls {
    std::vector<std::string> log;
};

class FirstRun final : public Ecs::Structures::ILocationFirstRunProcessor {
public:
    FirstRun(Calls& calls, std::string name) : _calls(calls), _name(std::move(name)) {}
    void Build() override { _calls.log.push_back("build " + _name); }

private:
    Calls& _calls;
    std::string _name;
};

class Loader final : public ILocationLoadProcessor {
public:
    Loader(Calls& calls, std::string name, bool fails = false) : _calls(calls), _name(std::move(name)), _fails(fails) {}
    void Load(const LocationSave& save) override {
        _calls.log.push_back("load " + _name + " " + save.Id);
        if (_fails) throw Platform::Exception("the " + _name + " loader broke");
    }

private:
    Calls& _calls;
    std::string _name;
    bool _fails;
};

class Listener final : public Ui::IOnLocationLoadedListener {
public:
    explicit Listener(Calls& calls) : _calls(calls) {}
    void OnLocationLoaded() override { _calls.log.push_back("loaded"); }

private:
    Calls& _calls;
};

struct Cycle : ::testing::Test {
    static constexpr const char* Location = "Location.Shore";

    Cycle() {
        structures.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        map.InitializeEntityIndices();
        SharedEntity& player = *shared.CreateEntity();
        player.isPlayer(true);
        player.AddLocation(Plan::LocationId(std::string(Location)));
        shared.SetLocationScene(Plan::LocationId(std::string(Location)));
        point.AddName(Location);
        point.AddLocation(Plan::LocationId(std::string(Location)));
        point.AddPreset("Summer");
        point.AddBuildingVersionPreset(2);
        outdoor.AddName("Outdoor");
        outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
        outdoor.AddStructure(Ecs::Structures::EStructureType::Outdoor);
    }

    SaveLocationSystem MakeSystem(std::vector<ILocationLoadProcessor*> loads) {
        return SaveLocationSystem(bridge, handler, std::move(loads), {&firstA, &firstB}, provider, sharedProvider);
    }

    // Frames after the plan is built, each one Execute.
    static void Frames(SaveLocationSystem& system, int count) {
        for (int i = 0; i < count; ++i) system.Execute();
    }

    LocationSave Stored() {
        LocationSave save;
        save.Id = Location;
        save.Preset = "Summer";
        return save;
    }

    template <typename T>
    T& Make(const std::string& name) {
        return engine.host.CreateObject(name).AddBehaviour<T>();
    }

    StructureEntity& Link(Ecs::Structures::IStructureBehaviour& behaviour) {
        return Ecs::Structures::StructureContextExtension::Create(structures, behaviour, outdoor);
    }

    // The signal system's pass, as a frame makes it.
    void Signals() { static_cast<Platform::Ecs::IReactiveSystem&>(signals).Execute(); }

    // A save pass of the persistent structures, stored through the provider.
    void SavePass() {
        LocationDataProcessor processor(provider, clock, facade, std::vector<ILocationSaveProcessor*>{&structureSaves},
                                        mapSaves, mapContext, data, sharedProvider);
        processor.Save();
    }

    StructureContext structures;
    StorekeeperContext storekeeper;
    MapContext map;
    ::Shared::MapContextProvider mapContext{map};
    SharedContext shared;
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& shore = engine.host.AddScene("Shore");
    ::Shared::SharedContextProvider sharedProvider{shared};
    Support::Persistence::MemoryDataService data;
    Clock clock;
    Facade facade;
    Bridge bridge;
    Calls calls;
    Listener listener{calls};
    Ui::OnLocationLoadedHandler handler{{&listener}};
    FirstRun firstA{calls, "A"};
    FirstRun firstB{calls, "B"};
    Loader loadA{calls, "A"};
    Loader loadB{calls, "B"};
    std::vector<ILocationMapSaveProcessor*> mapSaves;
    LocationMapSaveDataProvider mapProvider{data, sharedProvider};
    LocationSaveDataProvider provider{data, sharedProvider, mapContext, mapProvider};
    MapEntity& point = *map.CreateEntity();
    StructureEntity& outdoor = *structures.CreateEntity();
    PersistentStructureLocationSaveProcessor structureSaves{structures, storekeeper};
    StructuresLocationLoadProcessor structureLoads{structures};
    Ecs::Structures::PassSignalToReceiverSystem signals{structures};
    Platform::LogCapture logs;
};

TEST_F(Cycle, AFirstVisitBuildsAtTheNinthFrameTellsAtTheTenthAndItsFirstSaveIsWhatGetSaveAnswers) {
    SaveLocationSystem system = MakeSystem({&loadA});
    shared.isSaveEnable(true);
    system.OnPlanInitialized();
    EXPECT_FALSE(shared.isSaveEnable());
    Frames(system, 8);
    EXPECT_TRUE(calls.log.empty());
    Frames(system, 1);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"build A", "build B"}));
    Frames(system, 1);
    EXPECT_EQ(calls.log.back(), "loaded");
    EXPECT_TRUE(shared.isSaveEnable());
    Frames(system, 5);
    EXPECT_EQ(calls.log.size(), 3u);

    SavePass();
    const auto* bytes = data.RecordBytes(Location);
    ASSERT_NE(bytes, nullptr);
    const LocationSave* save = provider.GetSave();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->Preset, "Summer");
    EXPECT_EQ(save->Timestamp, 1'700'000'000);
    EXPECT_EQ(save->BuildingVersionPreset, 2);
    // Later passes do not touch what the visit started with.
    point.ReplacePreset("Winter");
    SavePass();
    EXPECT_EQ(provider.GetSave()->Preset, "Summer");
}

TEST_F(Cycle, ASecondVisitRunsTheLoadProcessorsOnly) {
    data.SetBinaryObject(Location, Stored());
    SaveLocationSystem system = MakeSystem({&loadA, &loadB});
    system.OnPlanInitialized();
    Frames(system, 10);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"load A Location.Shore", "load B Location.Shore", "loaded"}));
}

TEST_F(Cycle, ARaidNeverReadsItsRecord) {
    data.SetBinaryObject(Location, Stored());
    point.AddMapPointType(Ecs::Maps::EMapPointType::Raid);
    EXPECT_EQ(provider.GetSave(), nullptr);
    SaveLocationSystem system = MakeSystem({&loadA});
    system.OnPlanInitialized();
    Frames(system, 9);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"build A", "build B"}));
}

TEST_F(Cycle, LeavingForcesASaveAndOtherStatesDoNothing) {
    SaveLocationSystem system = MakeSystem({});
    SceneContext scenes;
    SceneEntity& scene = *scenes.CreateEntity();
    system.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::Loaded);
    EXPECT_TRUE(bridge.forced.empty());
    system.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToUnload);
    EXPECT_EQ(bridge.forced, std::vector<bool>{true});
}

// A load that breaks half way stops the walk, keeps the record under ".bak" and never lets this
// visit's half-restored scene replace it, not even by the forced save of leaving.
TEST_F(Cycle, AThrowingLoadProcessorLeavesTheRecordAsItWas) {
    data.SetBinaryObject(Location, Stored());
    const std::vector<std::uint8_t> before = *data.RecordBytes(Location);
    Loader broken{calls, "Broken", true};
    SaveLocationSystem system = MakeSystem({&loadA, &broken, &loadB});
    system.OnPlanInitialized();
    Frames(system, 8);
    EXPECT_THROW(system.Execute(), Platform::Exception);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"load A Location.Shore", "load Broken Location.Shore"}));
    ASSERT_NE(data.RecordBytes(std::string(Location) + ".bak"), nullptr);
    EXPECT_EQ(*data.RecordBytes(std::string(Location) + ".bak"), before);
    Frames(system, 1);
    EXPECT_FALSE(shared.isSaveEnable());
    SavePass();
    EXPECT_EQ(*data.RecordBytes(Location), before);
    EXPECT_FALSE(data.Has(std::string(Location) + ".Map"));
}

TEST_F(Cycle, ARecordThatCannotBeReadIsKeptAndTheLocationBuiltAfresh) {
    std::vector<std::uint8_t> bytes;
    {
        QuorvelLib::Utils::NetDataWriter writer;
        Stored().Serialize(writer);
        bytes = writer.CopyData();
    }
    bytes.resize(bytes.size() - 3);
    data.SetRecordBytes(Location, bytes);
    SaveLocationSystem system = MakeSystem({&loadA});
    system.OnPlanInitialized();
    Frames(system, 10);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"build A", "build B", "loaded"}));
    ASSERT_NE(data.RecordBytes(std::string(Location) + ".bak"), nullptr);
    EXPECT_EQ(*data.RecordBytes(std::string(Location) + ".bak"), bytes);
    EXPECT_GE(logs.Count(Platform::ELogLevel::Error), 1u);
    // The next pass replaces the damaged record with the scene.
    SavePass();
    EXPECT_NE(*data.RecordBytes(Location), bytes);
}

TEST_F(Cycle, WithoutAMapPointTheSavePassStoresNothing) {
    point.RemoveName();
    SavePass();
    EXPECT_EQ(data.RecordBytes(Location), nullptr);
}

// A map save processor that leaves its marks on the record it is handed.
class MapMarks final : public ILocationMapSaveProcessor {
public:
    void Process(LocationMapSave& save) override {
        seen.push_back(save.Id + (save.IsAvailable ? " available " : " locked ") + std::to_string(save.LootTotal));
        save.LootCollectedPercentage += 0.25f;
    }
    std::vector<std::string> seen;
};

TEST_F(Cycle, EachPassRefreshesTheMapRecordThroughTheMapProcessors) {
    const std::string key = std::string(Location) + ".Map";
    MapMarks marks;
    mapSaves = {&marks};
    SavePass();
    ASSERT_TRUE(data.Has(key));
    const auto first = nlohmann::ordered_json::parse(data.GetString(key));
    std::vector<std::string> keys;
    for (const auto& item : first.items()) keys.push_back(item.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"Id", "IsAvailable", "LootCollectedPercentage", "LootTotal", "TargetTimestamp",
                                        "TimerTarget", "IncidentId", "IsRecalculatedLootTotal"}));
    EXPECT_EQ(first["Id"], Location);
    EXPECT_EQ(first["IsAvailable"], true);

    // The stored record is the next pass's start, and the provider keeps the first one it read.
    const LocationMapSave* cached = provider.GetSavedMap();
    ASSERT_NE(cached, nullptr);
    EXPECT_EQ(cached->LootCollectedPercentage, 0.25f);
    LocationMapSave locked = *cached;
    locked.IsAvailable = false;
    locked.LootTotal = 7;
    data.SetObject(key, locked);
    SavePass();
    EXPECT_EQ(marks.seen, (std::vector<std::string>{"Location.Shore available 0", "Location.Shore locked 7"}));
    EXPECT_EQ(data.GetObject<LocationMapSave>(key).LootCollectedPercentage, 0.5f);
    EXPECT_EQ(provider.GetSavedMap()->LootCollectedPercentage, 0.25f);
}

TEST_F(Cycle, AMapRecordThatCannotBeReadIsKeptAndReplacedByANewOne) {
    const std::string key = std::string(Location) + ".Map";
    data.SetString(key, R"({"LootTotal":"many"})");
    EXPECT_EQ(mapProvider.GetSave(), nullptr);
    EXPECT_EQ(data.GetString(key + ".bak"), R"({"LootTotal":"many"})");
    data.Delete(key + ".bak");
    SavePass();
    EXPECT_EQ(data.GetString(key + ".bak"), R"({"LootTotal":"many"})");
    const auto fresh = data.GetObject<LocationMapSave>(key);
    EXPECT_EQ(fresh.Id, Location);
    EXPECT_TRUE(fresh.IsAvailable);
    EXPECT_GE(logs.Count(Platform::ELogLevel::Error), 2u);
}

TEST_F(Cycle, TheStartResetIsMarkedUnlessAResetTimerRuns) {
    StartResetLocationSystem reset(mapContext, sharedProvider);
    reset.Build();
    EXPECT_TRUE(point.isStartReset());
    point.isStartReset(false);
    point.AddTimerTarget(Ecs::Maps::ELocationTimerTarget::Reset);
    reset.Load(Stored());
    EXPECT_FALSE(point.isStartReset());
}

// A door saved open opens again; a structure not marked persistent is neither saved nor restored.
TEST_F(Cycle, PersistentStructuresSaveAndLoadThemselves) {
    Ecs::Structures::DoorBehaviour& door = Make<Ecs::Structures::DoorBehaviour>("Door");
    door.Awake();
    StructureEntity& doorEntity = Link(door);
    auto& plain = Make<Ecs::Structures::StructureBehaviour>("Crate");
    StructureEntity& plainEntity = Link(plain);
    auto& transient = engine.host.CreateObject("Lamp").AddBehaviour<Ecs::Structures::StructureBehaviour>(
        Ecs::Structures::EStructureType::Trigger, std::vector<Ecs::Structures::StructureChildRef>{}, false);
    StructureEntity& transientEntity = Link(transient);
    doorEntity.ReplaceSignal(1.0);
    Signals();
    ASSERT_FALSE(door.IsClosed());
    plainEntity.ReplaceSignal(0.5);
    transientEntity.ReplaceSignal(0.5);

    SavePass();
    const LocationSave* save = provider.GetSave();
    ASSERT_NE(save, nullptr);
    EXPECT_NE(save->GetStructure(doorEntity.name().Value), nullptr);
    EXPECT_NE(save->GetStructure(plainEntity.name().Value), nullptr);
    EXPECT_EQ(save->GetStructure(transientEntity.name().Value), nullptr);

    doorEntity.ReplaceSignal(0.0);
    plainEntity.ReplaceSignal(0.0);
    transientEntity.ReplaceSignal(0.0);
    Signals();
    ASSERT_TRUE(door.IsClosed());
    structureLoads.Load(*save);
    Signals();
    EXPECT_FALSE(door.IsClosed());
    EXPECT_EQ(plainEntity.signal().Value, 0.5);
    EXPECT_EQ(transientEntity.signal().Value, 0.0);
}

// A picked-up item (Used with the incident mark) stays hidden; the incident mark alone shows it.
TEST_F(Cycle, AnItemIsShownAfterALoadOnlyWithoutOperateBitsOrWithTheIncidentMarkAlone) {
    struct Case {
        int operate;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{80, false}, {64, true}, {0, true}, {16, false}}) {
        auto& item = Make<Ecs::Structures::ItemBehaviour>("Can" + std::to_string(c.operate));
        StructureEntity& entity = Link(item);
        item.SetActive(!c.shown);
        LocationSave save = Stored();
        StructureSave record;
        record.Operate = static_cast<EStructureOperate>(c.operate);
        save.Structures.Insert(entity.name().Value, record);
        structureLoads.Load(save);
        EXPECT_EQ(item.Owner().ActiveSelf(), c.shown) << c.operate;
    }
}

// A child behaviour saves with its structure only when it sits on the structure's own object.
class Tag final : public Ecs::Structures::AStructureChildBehaviour, public Ecs::Structures::IPersistentStructure {
public:
    void Link(StructureEntity&, StructureContext&) override {}
    void Save(LocationSave& save) override { save.Stashes.Set(Owner().Name(), StashSave{}); }
    void Load(const LocationSave&) override { ++loads; }
    int loads = 0;
};

TEST_F(Cycle, ChildrenOnOtherObjectsAreNotSavedWithTheStructure) {
    auto& plain = Make<Ecs::Structures::StructureBehaviour>("Stash");
    Tag& own = plain.Owner().AddBehaviour<Tag>();
    Tag& other = engine.host.CreateObject("Elsewhere").AddBehaviour<Tag>();
    plain.AddChild(plain.Owner().GetBehaviourRefTo<Ecs::Structures::AStructureChildBehaviour>(own));
    plain.AddChild(other.Owner().GetBehaviourRefTo<Ecs::Structures::AStructureChildBehaviour>(other));
    Link(plain);
    SavePass();
    const LocationSave* save = provider.GetSave();
    ASSERT_NE(save, nullptr);
    EXPECT_NE(save->GetStash("Stash"), nullptr);
    EXPECT_EQ(save->GetStash("Elsewhere"), nullptr);
    structureLoads.Load(*save);
    EXPECT_EQ(own.loads, 1);
    EXPECT_EQ(other.loads, 0);
}

} // namespace
