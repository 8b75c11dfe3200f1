#pragma once

// Hand-wired: the plan's services alone, over a scene and a physics world.

// A Structure context over a scene and a physics world, with the plan's services wired as the
// gameplay scene binds them, and plans built from small content texts.
//
// The plan's services are wired once in the structure tests' fixture library; this header names
// only what tests reach, so a test includes the fixture and the parts it checks, not every
// context the room presets read.

#include "RunSystems.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tasks/Scheduler.h"
#include "services/localization/LocalizedBehaviours.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/plan/PlanBehaviours.h"
#include "world/structures/plan/PlanContent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Di {
class SignalBus;
}
namespace Ecs::Structures {
class LocationContainerPresetProvider;
class PlanInitializer;
class PlanPrefabFactory;
} // namespace Ecs::Structures

namespace StructuresTest {

using namespace Ecs::Structures;

Platform::Physics::LayerTable TestLayers();

// Records the order in which plan listeners were told.
class RecordingPlanListener final : public IOnPlanLoadedListener, public IOnPlanInitializedListener {
public:
    RecordingPlanListener(std::string name, std::vector<std::string>& calls, bool fails = false)
        : _name(std::move(name)), _calls(calls), _fails(fails) {}

    void OnPlanLoaded(PlanBehaviour&) override { Record("loaded"); }
    void OnPlanInitialized() override { Record("initialized"); }

private:
    void Record(const std::string& what);

    std::string _name;
    std::vector<std::string>& _calls;
    bool _fails;
};

// Records the localized texts it was asked to construct; they get no writer.
class RecordingLocalizers final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour> Create(Zelk::Localization::LocalizationBehaviour&,
                                                                    std::string id, std::string key) override;
    std::vector<std::string> made;
};

// What the plan says each entity must be: its full name, kind, parent's full name and level.
struct ExpectedStructure {
    std::string name;
    EStructureType type;
    std::optional<std::string> parent;
    std::optional<std::int32_t> level;
};

// The tree the plan initializer must build from the plan, without templates or placed objects.
std::vector<ExpectedStructure> ExpectedTree(const PlanContent& plan);

// Every entity of the context is one of the expected, and every expected one is there.
void ExpectTree(StructureContext& structures, const std::vector<ExpectedStructure>& expected);

struct StructureFixture : ::testing::Test {
    StructureFixture();
    // The scene's views let their entities go before the context does.
    ~StructureFixture() override;

    // The plan of a content text built under a new location root object, read with those kinds.
    PlanBehaviour& Plan(const std::string& text, PlanKindsList kinds = {});

    // Runs the plan initializer on the plan, with the recording actions builder and listeners.
    void Initialize(PlanBehaviour& plan);

    PlanInitializer& Initializer();

    StructureEntity& Named(const std::string& name);

    Support::Engine::HeadlessEngine engine;
    Platform::Engine::Scene& scene;
    Platform::Physics::PhysicsWorld world;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Di::SignalBus* bus = nullptr;
    StructureContext structures;
    std::vector<std::string> calls;
    RecordingLocalizers localizers;

private:
    struct Impl;
    // The preset contexts, the actions builder and the object initializers; made after the parts
    // above, which they refer to, and gone before them.
    std::unique_ptr<Impl> _impl;

public:
    LocationContainerPresetProvider& presets;
    PlanPrefabFactory& prefabs;
    std::vector<std::unique_ptr<RecordingPlanListener>> initializedListeners;
    std::unique_ptr<PlanInitializer> initializer;
    PlanContent content;
    Platform::LogCapture logs;
};

} // namespace StructuresTest
