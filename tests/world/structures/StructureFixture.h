#pragma once

// A Structure context over a scene and a physics world, with the plan's services wired as the
// gameplay scene binds them, and plans built from small content texts.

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
#include <string>
#include <vector>

namespace StructuresTest {

using namespace Ecs::Structures;

inline Platform::Physics::LayerTable TestLayers() {
    Platform::Physics::LayerTable layers;
    layers.Define(8, "Buildings");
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

class RecordingActionsBuilder final : public IStructureActionsBuilder {
public:
    explicit RecordingActionsBuilder(std::vector<std::string>& calls) : _calls(calls) {}
    void Initialize() override { _calls.push_back("actions initialize"); }
    void Build(StructureEntity& entity) override { _calls.push_back("actions " + entity.name().Value); }

private:
    std::vector<std::string>& _calls;
};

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
    LocationContainerPresetProvider presets;
    RecordingActionsBuilder actions{calls};
    PlanPrefabFactory prefabs;
    StructureBehaviourPlanObjectInitializer objects{structures};
    PlanObjectInitializerFacade facade{{&objects}};
    std::vector<std::unique_ptr<RecordingPlanListener>> initializedListeners;
    std::unique_ptr<PlanInitializer> initializer;
    PlanContent content;
    Platform::LogCapture logs;
};

} // namespace StructuresTest
