/*
 * Runs features, which group systems and forward each phase to them, and checks the order of the
 * calls. The systems append a line to one shared log, and the tests compare that log with the
 * expected sequence. Nested features and reactive systems are included, since a feature must reach
 * those through any inner feature as well.
 */
#include "support/ecs/TestContext.h"

#include "platform/ecs/Feature.h"
#include "platform/ecs/ReactiveSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace SystemsTest {
namespace {

using namespace TestEcs;
using namespace Platform::Ecs;

// Outlives the single test, so each test clears it before its systems run.
std::vector<std::string> g_log;

// Takes part in two phases, so a single Add must register it for both.
struct InitExec : IInitializeSystem, IExecuteSystem {
    explicit InitExec(std::string n) : name(std::move(n)) {}
    std::string name;
    void Initialize() override { g_log.push_back(name + ".init"); }
    void Execute() override { g_log.push_back(name + ".exec"); }
};
struct CleanTear : ICleanupSystem, ITearDownSystem {
    void Cleanup() override { g_log.push_back("ct.cleanup"); }
    void TearDown() override { g_log.push_back("ct.teardown"); }
};
struct Reactive : ReactiveSystem<TestEntity> {
    explicit Reactive(TestContext& c) : ReactiveSystem(c.CreateCollector(Only(Index::Position))) {}
    bool Filter(TestEntity*) override { return true; }
    void React(std::vector<TestEntity*>& entities) override {
        g_log.push_back("reactive " + std::to_string(entities.size()));
    }
};

TEST(Feature, RunsEachPhaseInAddOrderAndNestedGroupsInPlace) {
    g_log.clear();
    TestContext context;
    InitExec a("a"), b("b");
    CleanTear ct;
    Reactive reactive(context);
    Feature inner("Inner");
    inner.Add(b).Add(reactive);
    Feature feature("Bootstrap [Test]");
    // The inner feature stands between a and ct, so its b and reactive run there in every phase
    // they take part in.
    feature.Add(a).Add(inner).Add(ct);
    EXPECT_EQ(feature.name(), "Bootstrap [Test]");
    EXPECT_EQ(Feature().name(), "");

    feature.Initialize();
    // Added after Initialize and before Execute, which gives the reactive system one entity to
    // react to; with none it would log nothing.
    context.CreateEntity()->AddPosition(0, 0);
    feature.Execute();
    feature.Cleanup();
    feature.TearDown();
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.init", "b.init", "a.exec", "b.exec", "reactive 1", "ct.cleanup",
                                               "ct.teardown"}));
}

TEST(Feature, DeactivatesClearsAndActivatesReactiveSystemsAlsoNested) {
    g_log.clear();
    TestContext context;
    Reactive reactive(context);
    Feature inner;
    inner.Add(reactive);
    Feature feature;
    feature.Add(inner);

    TestEntity* e = context.CreateEntity();
    e->AddPosition(0, 0);
    // Reaches the reactive system through the inner feature and drops the entity just collected.
    feature.ClearReactiveSystems();
    EXPECT_EQ(reactive.collector().count(), 0);
    feature.DeactivateReactiveSystems();
    // Changed while the collector is inactive, so the following Execute has nothing to react to
    // and the log stays empty.
    e->ReplacePosition(1, 1);
    feature.Execute();
    EXPECT_TRUE(g_log.empty());
    feature.ActivateReactiveSystems();
    e->ReplacePosition(2, 2);
    feature.Execute();
    EXPECT_EQ(g_log, (std::vector<std::string>{"reactive 1"}));
}

} // namespace

} // namespace SystemsTest
