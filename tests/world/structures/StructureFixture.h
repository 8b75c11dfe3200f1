#pragma once

// A Structure context over a scene and a physics world, with the plan's services wired as the
// gameplay scene binds them, and plans built from small content texts.

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/SceneHost.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/plan/PlanContent.h"
#include "world/structures/plan/PlanInitializer.h"
#include "world/structures/plan/PlanObjectInitializers.h"
#include "world/structures/plan/PlanServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace StructuresTest {

using namespace Ecs::Structures;

inline Platform::Physics::LayerTable TestLayers() {
    Platform::Physics::LayerTable layers;
    layers.Define(8, "Buildings");
    layers.Define(11, "InteriorTrigger");
    return layers;
}

// Records the order in which plan listeners were told.
class RecordingPlanListener final : public IOnPlanLoadedListener, public IOnPlanInitializedListener {
public:
    RecordingPlanListener(std::string name, std::vector<std::string>& calls, bool fails = false)
        : _name(std::move(name)), _calls(calls), _fails(fails) {}

    void OnPlanLoaded(PlanBehaviour&) override { Record("loaded"); }
    void OnPlanInitialized() override { Record("initialized"); }

private:
    void Record(const std::string& what) {
        _calls.push_back(_name + " " + what);
        if (_fails) throw Platform::Exception("[RecordingPlanListener] " + _name + " fails");
    }

    std::string _name;
    std::vector<std::string>& _calls;
    bool _fails;
};

// Records the localized texts it was asked to construct; they get no writer.
class RecordingLocalizers final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour> Create(Zelk::Localization::LocalizationBehaviour&,
                                                                    std::string id, std::string key) override {
        made.push_back(id + "/" + key);
        return nullptr;
    }
    std::vector<std::string> made;
};

class RecordingActionsBuilder final : public IStructureActionsBuilder {
public:
    explicit RecordingActionsBuilder(std::vector<std::string>& calls) : _calls(calls) {}
    void Initialize() override { _calls.push_back("actions initialize"); }
    void Build(StructureEntity& entity) override { _calls.push_back("actions " + entity.name().Value); }

private:
    std::vector<std::string>& _calls;
};

// What the plan says each entity must be: its full name, kind, parent's full name and level.
struct ExpectedStructure {
    std::string name;
    EStructureType type;
    std::optional<std::string> parent;
    std::optional<std::int32_t> level;
};

inline void AddObjects(std::vector<ExpectedStructure>& out, const std::vector<PlanObjectContent>& objects,
                       const std::string& area, std::optional<std::int32_t> level) {
    for (const PlanObjectContent& object : objects) {
        if (!object.Active) continue;
        out.push_back({area + "." + object.Name, object.Kind, area, level});
        // Structures below a structure belong to the same area.
        AddObjects(out, object.Objects, area, level);
    }
}

inline void AddTriggers(std::vector<ExpectedStructure>& out, const std::vector<PlanTriggerContent>& triggers,
                        const std::string& area, std::optional<std::int32_t> level) {
    for (const PlanTriggerContent& trigger : triggers) {
        out.push_back({area + "." + trigger.Name + ".Trigger", EStructureType::Trigger, area, level});
    }
}

// The tree the plan initializer must build from the plan, without templates or placed objects.
inline std::vector<ExpectedStructure> ExpectedTree(const PlanContent& plan) {
    std::vector<ExpectedStructure> out{{"Outdoor", EStructureType::Outdoor, std::nullopt, std::nullopt}};
    AddTriggers(out, plan.OutdoorTriggers, "Outdoor", std::nullopt);
    AddObjects(out, plan.OutdoorObjects, "Outdoor", std::nullopt);
    for (const PlanBuildingContent& building : plan.Buildings) {
        out.push_back({building.Name, EStructureType::Building, "Outdoor", std::nullopt});
        AddObjects(out, building.Objects, building.Name, std::nullopt);
        for (const PlanFloorContent& floor : building.Floors) {
            const std::string floorName = building.Name + "." + floor.Name;
            out.push_back({floorName, EStructureType::Floor, building.Name, floor.Index});
            AddObjects(out, floor.Objects, floorName, floor.Index);
            for (const PlanRoomContent& room : floor.Rooms) {
                const std::string roomName = floorName + "." + room.Name;
                out.push_back({roomName, EStructureType::Room, floorName, floor.Index});
                AddTriggers(out, room.Triggers, roomName, floor.Index);
            }
        }
    }
    return out;
}

// Every entity of the context is one of the expected, and every expected one is there.
inline void ExpectTree(StructureContext& structures, const std::vector<ExpectedStructure>& expected) {
    EXPECT_EQ(structures.count(), expected.size());
    for (const ExpectedStructure& row : expected) {
        SCOPED_TRACE(row.name);
        StructureEntity* entity = GetEntityWithName(structures, row.name);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->structure().Type, row.type);
        ASSERT_EQ(entity->hasParent(), row.parent.has_value());
        if (row.parent) {
            StructureEntity* parent = GetEntityWithName(structures, *row.parent);
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(entity->parent().Id, parent->id().Value);
        }
        ASSERT_EQ(entity->hasLevel(), row.level.has_value());
        if (row.level) {
            EXPECT_EQ(entity->level().Index, *row.level);
        }
    }
}

// One run of a system, as the frame runs it.
inline void RunOnce(Platform::Ecs::IExecuteSystem& system) { system.Execute(); }

struct StructureFixture : ::testing::Test {
    StructureFixture() : scene(engine.host.AddScene("City")), world(TestLayers()) {
        structures.InitializeEntityIndices();
    }
    // The scene's views let their entities go before the context does.
    ~StructureFixture() override {
        initializer.reset();
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    // The plan of a content text built under a new location root object.
    PlanBehaviour& Plan(const std::string& text) {
        content = PlanContent::Parse(text, "Test.plan.json", world.Layers());
        Platform::Engine::SceneObject& root = scene.CreateObject("City");
        return content.Build(
            root, world, scheduler, [this] { return bus; }, "Test.plan.json");
    }

    // Runs the plan initializer on the plan, with the recording actions builder and listeners.
    void Initialize(PlanBehaviour& plan) { Initializer().OnPlanLoaded(plan); }

    PlanInitializer& Initializer() {
        if (!initializer) {
            std::vector<IOnPlanInitializedListener*> listeners;
            for (auto& listener : initializedListeners) listeners.push_back(listener.get());
            initializer = std::make_unique<PlanInitializer>(structures, presets, actions, prefabs, facade,
                                                            std::move(listeners), engine.host);
        }
        return *initializer;
    }

    StructureEntity& Named(const std::string& name) {
        StructureEntity* entity = GetEntityWithName(structures, name);
        EXPECT_NE(entity, nullptr) << name;
        if (entity == nullptr) throw std::runtime_error("no structure " + name);
        return *entity;
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene;
    Platform::Physics::PhysicsWorld world;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Di::SignalBus* bus = nullptr;
    StructureContext structures;
    std::vector<std::string> calls;
    // The project contexts the room templates' preset is read from.
    ::Contexts presetContexts;
    ::Shared::MapContextProvider presetMaps{presetContexts};
    ::Shared::SharedContextProvider presetShared{presetContexts.shared()};
    ::Shared::RaidContextProvider presetRaids{presetContexts};
    LocationContainerPresetProvider presets{presetMaps, presetShared, presetRaids};
    RecordingActionsBuilder actions{calls};
    RecordingLocalizers localizers;
    PlanPrefabFactory prefabs{localizers};
    StructureBehaviourPlanObjectInitializer objects{structures};
    PlanObjectInitializerFacade facade{{&objects}};
    std::vector<std::unique_ptr<RecordingPlanListener>> initializedListeners;
    std::unique_ptr<PlanInitializer> initializer;
    PlanContent content;
    Platform::LogCapture logs;
};

} // namespace StructuresTest
