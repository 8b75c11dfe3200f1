// The City loaded as the game loads it: its manager's container with the gameplay composition builds
// the structure tree from the shipped plan and tells the plan-initialized listeners; after another
// location, the City's next visit builds it again.

#include "StructureFixture.h"

#include "composition/LocationPlans.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "support/startup/BootedProject.h"

namespace StructuresTest {
namespace {

// Bound by the City's own installer, as a feature that starts work on the built location would be.
class CountingInitializedListener final : public IOnPlanInitializedListener {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IOnPlanInitializedListener>>;
    void OnPlanInitialized() override { ++Calls; }
    int Calls = 0;
};

class ListenerInstaller final : public Platform::Di::IInstaller {
public:
    explicit ListenerInstaller(CountingInitializedListener& listener) : _listener(listener) {}
    void InstallBindings(Platform::Di::Container& container) override { container.BindInstance(_listener); }

private:
    CountingInitializedListener& _listener;
};

// Made before the project, which registers the scenes and so their populator.
struct CityState {
    CityState() : world(TestLayers()) {
        plans.emplace("City", PlanContent::Load(PlanPath(VARNHOLT_CONTENT_DIR, "City"), world.Layers()));
    }

    Platform::Physics::PhysicsWorld world;
    std::map<std::string, PlanContent, std::less<>> plans;
    CountingInitializedListener listener;
};

struct CityLoad : CityState, Support::Startup::BootedProject {
    CityLoad()
        : BootedProject([](Support::Startup::StartupEngine&) {},
                        [this](std::string_view name,
                               Ecs::PrefabRecordArray records) -> std::shared_ptr<Platform::Di::IInstaller> {
                            if (name == "CityEcsInstaller") return std::make_shared<ListenerInstaller>(listener);
                            return Ecs::Scenes::MakeLocationInstaller(name, std::move(records));
                        },
                        [this](const Ecs::Scenes::SceneDescription& scene, Platform::Engine::Scene& loaded) {
                            Ecs::Scenes::PlanPopulator(
                                plans, world, engine.scheduler, [this]() -> Platform::Di::SignalBus* {
                                    return containers.Project() != nullptr ? &containers.Project()->Bus() : nullptr;
                                })(scene, loaded);
                        }) {}

    // Frames until the manager's Structure context holds the tree (at most 30).
    StructureContext* BuiltStructures() {
        for (int i = 0; i < 30; ++i) {
            if (Platform::Di::Container* manager = ManagerContainer()) {
                auto& context = manager->Resolve<StructureContext>();
                if (context.count() > 0) return &context;
            }
            engine.loop.RunFrames(1);
        }
        return nullptr;
    }
};

TEST_F(CityLoad, TheCitysStructureTreeIsBuiltFromItsPlanAndItsListenersAreTold) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    StructureContext* built = BuiltStructures();
    ASSERT_NE(built, nullptr);
    ExpectTree(*built, ExpectedTree(plans.at("City")));
    EXPECT_EQ(listener.Calls, 1);
    engine.loop.RunFrames(3);
    EXPECT_EQ(listener.Calls, 1); // once per load
}

TEST_F(CityLoad, ASecondVisitAfterAnotherLocationBuildsTheCityAgain) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    ASSERT_NE(BuiltStructures(), nullptr);
    SceneEntity& base = SceneOf("Location.Base");
    base.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(base));
    SceneEntity& city = SceneOf("Location.City");
    city.isMarkToLoad(true);
    ASSERT_TRUE(RunUntilCurrent(city));
    StructureContext* built = BuiltStructures();
    ASSERT_NE(built, nullptr);
    ExpectTree(*built, ExpectedTree(plans.at("City")));
    EXPECT_EQ(listener.Calls, 2);
}

} // namespace
} // namespace StructuresTest
