/*
 * Gives the map tests a fixture in which they fill the contexts, turn a plan text into scene
 * objects with BuildPlan, and then either call a system directly or let Frame carry the plan's
 * announcement over the project bus. Plan and locations table meet through the location ids. Parts
 * supplies the behaviours that the plan attaches, so that a test can look inside them afterwards.
 * Whether a plan announces itself hangs on projectBus, which a test may set to null. Pictures and
 * listener calls are kept in the fixture for comparison.
 */
#pragma once

// Hand-wired: buses, contexts and tables for the map plan's routine; no manifest row is bound.

// A headless map scene: the project and scene buses, the scene's contexts, a small locations table,
// the stored records, pictures by name, and frames that resume the plan's routine.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/tasks/Scheduler.h"
#include "startup/scenes/LocationsDatabase.h"
#include "ui/icons/IIconDatabase.h"
#include "world/map/scene/MapPlan.h"
#include "world/map/scene/MapPlanContent.h"
#include "world/map/scene/MapStart.h"

#include "support/engine/HeadlessEngine.h"
#include "support/persistence/MemoryDataService.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MapSceneTests {

// The plan below marks the base and the forest, and both need a row here, since a marker with an
// unknown id is left out with an error. The forest gives no Type and is expected to become an
// ordinary Location; the convoy and the road have rows but no marker.
inline constexpr const char* Locations = R"([
  {"Id": "Location.Base", "Scene": "Base", "IsSafe": true, "Presets": [{"Id": "Base.Default"}]},
  {"Id": "Location.Forest", "Scene": "Forest", "Presets": [{"Id": "Forest.Day"}]},
  {"Id": "Location.Convoy", "Scene": "Convoy", "Type": "Point", "Presets": [{"Id": "Convoy.Day"}]},
  {"Id": "Location.Road", "Scene": "", "Type": "Path", "Presets": []}])";

// The plan of the tests: the limits of the camera-bounds example, two markers.
inline constexpr const char* Plan = R"({
  "CameraPoint": {"Position": [1, 30, -2]},
  "CameraPositionLimitMin": {"Position": [10, 5, 20], "Scale": [4, 1, 6]},
  "CameraPositionLimitMax": {"Position": [0, 0, 0], "Scale": [80, 1, 60]},
  "PathRenderer": {"Position": [0, 0, 0]},
  "Locations": [{"Id": "Location.Base", "Position": [0, 0, 0]}, {"Id": "Location.Forest", "Position": [5, 0, 7]}]})";

// A location marker that records its links.
class TestMarker final : public Platform::Engine::ABehaviour, public Ecs::Maps::IMapLocationMarker {
public:
    explicit TestMarker(Plan::LocationId id) : _id(std::move(id)) {}
    const Plan::LocationId& LocationId() const override { return _id; }
    // Each call is kept, so a test can tell a marker linked once from one linked twice or not at
    // all. The entities belong to the map context.
    void Link(MapEntity& entity) override { Linked.push_back(&entity); }
    std::vector<MapEntity*> Linked;

private:
    Plan::LocationId _id;
};

class PathRendererStandIn final : public Platform::Engine::ABehaviour {};

// A picture for every name it was given.
class Icons final : public Ui::IIconDatabase {
public:
    // Returns the very pointer it stores, so a test can check by identity that a component got
    // this picture. A name added twice keeps the later sprite; a name never added is found as
    // null.
    Ui::IconSprite Add(const std::string& name) {
        auto sprite = std::make_shared<const Platform::Ui::Sprite>(name, 10.0f, 10.0f);
        _sprites[name] = sprite;
        return sprite;
    }
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string& name) const override {
        const auto found = _sprites.find(name);
        return found == _sprites.end() ? nullptr : found->second;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string& name) const override { return _sprites.contains(name); }

private:
    std::map<std::string, Ui::IconSprite> _sprites;
};

// Records the rounds it joins.
class RecordingListener final : public Ecs::Maps::IOnMapLoadedListener, public Ecs::Maps::IOnMapInitializedListener {
public:
    RecordingListener(std::string name, std::vector<std::string>& calls, bool fails = false)
        : _name(std::move(name)), _calls(calls), _fails(fails) {}
    void OnMapLoaded(Ecs::Maps::MapPlanBehaviour&) override {
        // Recorded before the throw, so a failing listener still shows in the list and its entry
        // marks where the round broke off.
        _calls.push_back(_name + " loaded");
        if (_fails) throw Platform::Exception("[RecordingListener] " + _name + " fails");
    }
    void OnMapInitialized() override {
        _calls.push_back(_name + " initialized");
        if (_fails) throw Platform::Exception("[RecordingListener] " + _name + " fails");
    }

private:
    std::string _name;
    std::vector<std::string>& _calls;
    bool _fails;
};

struct MapSceneWorld : ::testing::Test {
    MapSceneWorld() {
        map.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        building.InitializeEntityIndices();
        canvas.InitializeEntityIndices();
        quests.InitializeEntityIndices();
        npcs.InitializeEntityIndices();
        shared.InitializeEntityIndices();
    }

    void Frame() {
        // The engine's frame comes first, then the scheduler, which runs on the engine's time and
        // resumes the plan's routine. ASSERT_TRUE returns from Frame alone, so a calling test
        // carries on after a failed frame.
        ASSERT_TRUE(engine.loop.RunFrame());
        scheduler.Update();
    }

    SharedEntity& Player(const std::string& location) {
        // There is one player entity: a second call moves the same player instead of adding
        // another.
        SharedEntity* player = shared.playerEntity();
        if (player == nullptr) {
            player = shared.CreateEntity();
            player->isPlayer(true);
        }
        player->ReplaceLocation(Plan::LocationId(location));
        return *player;
    }

    Ecs::Maps::MapPlanParts Parts() {
        Ecs::Maps::MapPlanParts parts;
        parts.Marker = [](Platform::Engine::SceneObject& object, const Plan::LocationId& id) {
            auto& marker = object.AddBehaviour<TestMarker>(id);
            return Platform::Engine::Ref<Platform::Engine::ABehaviour>(object.GetBehaviourRefTo(marker));
        };
        parts.PathRenderer = [](Platform::Engine::SceneObject& object) {
            auto& renderer = object.AddBehaviour<PathRendererStandIn>();
            return Platform::Engine::Ref<Platform::Engine::ABehaviour>(object.GetBehaviourRefTo(renderer));
        };
        return parts;
    }

    // The plan, which begins its routine at once.
    Ecs::Maps::MapPlanBehaviour& BuildPlan(const char* text = MapSceneTests::Plan) {
        // The lambda reads projectBus when the plan asks for it, so a test that wants a silent
        // plan sets it to null before building. Each call adds another MapWorld object; it is the
        // plan's owner, and destroying it ends the routine.
        Platform::Engine::SceneObject& root = engine.host.CreateObject("MapWorld");
        return Ecs::Maps::MapPlanContent::Parse(text, "Test.map.json")
            .Build(
                root, scheduler, [this] { return projectBus; }, Parts());
    }

    static TestMarker& Marker(const Ecs::Maps::MapPlanBehaviour& plan, std::size_t i) {
        // The index follows the order of the plan text: with the default plan 0 is the base and 1
        // the forest. The cast works because Parts attaches a TestMarker for each location.
        return *dynamic_cast<TestMarker*>(plan.Locations().at(i).Get());
    }

    Support::Engine::HeadlessEngine engine;
    // Members are initialised in the order they are declared, so engine has to stand above the
    // scheduler that takes its time, just as shared has to stand above sharedProvider.
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Di::SignalBus project{"Project"};
    Platform::Di::SignalBus* projectBus = &project;
    Plan::LocationsDatabase locations = Plan::LocationsDatabase::Parse(Locations, "locations.json");
    MapContext map;
    SharedContext shared;
    StructureContext structures;
    BuildingContext building;
    WorldCanvasContext canvas;
    QuestContext quests;
    NpcContext npcs;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Support::Persistence::MemoryDataService data;
    Icons icons;
    std::vector<std::string> calls;
};

} // namespace MapSceneTests
