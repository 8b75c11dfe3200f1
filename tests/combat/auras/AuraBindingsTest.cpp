// The aura classes as the aura installer binds them, in its order, on a scene container that holds
// the contexts and the engine time: each is built from its collaborators, the database finds the
// three kinds it is handed, and one frame of the bound systems starts an aura.

#include "AuraWorld.h"

#include "platform/di/Container.h"
#include "platform/ecs/Systems.h"

#include <gtest/gtest.h>

namespace AurasTests {
namespace {

TEST(AuraBindings, TheBoundClassesRunAnAuraFromItsStartToItsEnd) {
    AuraContext auras;
    auras.InitializeEntityIndices();
    UmpireContext umpire;
    umpire.InitializeEntityIndices();
    CoreTests::ManualTime time;
    Platform::Di::Container scene("Gameplay");
    scene.BindInstance(auras);
    scene.BindInstance(umpire);
    scene.BindInstance<Platform::Engine::ITime>(time);
    scene.Bind<Ecs::Auras::AuraUpdateSystem>();
    scene.Bind<Ecs::Auras::AuraImplementationDatabase>();
    scene.Bind<Ecs::Auras::BleedingAuraImplementation>();
    scene.Bind<Ecs::Auras::RootAuraImplementation>();
    scene.Bind<Ecs::Auras::SlowdownAuraImplementation>();
    scene.Bind<Ecs::Auras::AuraAddedSystem>();
    scene.Bind<Ecs::Auras::AuraIncrementLifetimeSystem>();
    scene.Bind<Ecs::Auras::AuraDestroyedSystem>();
    scene.Build();

    const auto kinds = scene.ResolveAll<Ecs::Auras::IAuraImplementation>();
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_EQ(kinds[0]->Id(), Bleeding);
    EXPECT_EQ(kinds[1]->Id(), Root);
    EXPECT_EQ(kinds[2]->Id(), Slowdown);
    auto& database = scene.Resolve<Ecs::Auras::IAuraImplementationDatabase>();
    for (auto* kind : kinds) EXPECT_EQ(database.Find(kind->Id()), kind);

    // The systems in binding order: update, added, lifetime, then the clean-up.
    const auto systems = scene.ResolveAll<Platform::Ecs::ISystem>();
    ASSERT_EQ(systems.size(), 4u);
    auto frame = [&] {
        for (auto* system : systems) {
            if (auto* execute = dynamic_cast<Platform::Ecs::IExecuteSystem*>(system)) execute->Execute();
        }
        for (auto* system : systems) {
            if (auto* cleanup = dynamic_cast<Platform::Ecs::ICleanupSystem*>(system)) cleanup->Cleanup();
        }
    };
    time.SetUnscaledDelta(1.0f);
    AuraEntity& aura = Ecs::Auras::AuraContextExtensions::Create(auras, InstanceId(1), InstanceId(2), Root, 1.5f, 0.0f);
    frame();
    EXPECT_EQ(aura.auraState().Value, EAuraState::Running);
    EXPECT_EQ(aura.auraImplementation().Reference, kinds[1]);
    EXPECT_EQ(aura.lifetime().Time, 1.0f);
    frame();
    EXPECT_EQ(auras.GetEntities().size(), 1u);
    frame();
    EXPECT_TRUE(auras.GetEntities().empty());
}

} // namespace
} // namespace AurasTests
