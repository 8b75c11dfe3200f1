/*
 * Drives the ECS runner through start, frame phases, reset and disposal, and checks what its
 * systems and services did and in which order. Stub systems and a stub service append each call to
 * one shared log, which most of the ordering checks compare with an exact list. A small world
 * struct supplies the clock, application, contexts and pause that a runner needs, so it has to be
 * created before the runner and outlive it. The last test wires two runners through a parent and a
 * child container instead, and counts runs and entities rather than reading the log.
 */
#include "startup/MainBootstrap.h"

#include "ecs/ContextProviders.h"
#include "ecs/ContextsInstaller.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace MainBootstrapTest {
namespace {

using namespace Ecs::Bootstrap;
using Platform::Ecs::ISystem;

// Shared by all the stubs, so entries from different objects keep their true relative order. It
// outlives each test, and the World constructor clears it.
std::vector<std::string> g_log;

// A system in every phase, writing "<name>.<phase>".
class Probe : public Platform::Ecs::IInitializeSystem,
              public Platform::Ecs::IExecuteSystem,
              public Platform::Ecs::ICleanupSystem,
              public ILateSystem,
              public IFixedSystem,
              public ILateFixedSystem,
              public IGuiSystem,
              public IGizmoSystem,
              public IDisposeSystem {
public:
    explicit Probe(std::string name) : _name(std::move(name)) {}
    void Initialize() override { Write("init"); }
    void Execute() override { Write("exec"); }
    void Cleanup() override { Write("cleanup"); }
    void Late() override { Write("late"); }
    void Fixed() override { Write("fixed"); }
    void LateFixed() override { Write("lateFixed"); }
    void Gui() override { Write("gui"); }
    void Gizmo() override { Write("gizmo"); }
    void Dispose() override { Write("dispose"); }

private:
    // Probe "a" in its fixed phase writes "a.fixed", so one entry tells both the system and the
    // phase.
    void Write(const char* phase) { g_log.push_back(_name + "." + phase); }
    std::string _name;
};

// A late and GUI system only.
class LateAndGui : public ILateSystem, public IGuiSystem {
public:
    void Late() override { g_log.push_back("lg.late"); }
    void Gui() override { g_log.push_back("lg.gui"); }
};

// Fills both service roles, so a single object can be listed as startable and resetable and show
// the order of the two calls.
class Service : public IStartable, public IResetable {
public:
    void Start() override { g_log.push_back("service.start"); }
    void Reset() override {
        g_log.push_back("service.reset");
        // The entry is written before the throw, so a failing reset still leaves its trace in the
        // log.
        if (fail) throw std::runtime_error("reset failed");
    }
    bool fail = false;
};

// Member order matters: provider is built from shared, and pause from time, application and
// provider. Members are constructed in the order they are declared, so moving pause up would build
// it from objects that do not exist yet.
struct World {
    Platform::Engine::EngineTime time;
    Platform::Engine::Application application{Platform::Engine::ApplicationSettings{"1.0", false, {}, 30}};
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    PauseProvider pause{{time, application}, provider};
    GameContext game;

    // Entity indices are set up before a test can create entities. Clearing the log drops what the
    // previous test left in it.
    World() {
        shared.InitializeEntityIndices();
        game.InitializeEntityIndices();
        g_log.clear();
    }

    // The defaults let a test name only the roles it needs. The lists hold plain pointers, so the
    // stubs stay owned by the test and must outlive the runner. The runner gets this world's own
    // pause, which is how a test pauses it from outside.
    std::unique_ptr<MainBootstrap> Runner(std::vector<ISystem*> systems, std::vector<IStartable*> startables = {},
                                          std::vector<IResetable*> resetables = {},
                                          std::vector<Platform::Ecs::IContext*> contexts = {}) {
        return std::make_unique<MainBootstrap>(MainBootstrapNeeds{NameContainer{"Test"}, std::move(contexts),
                                                                  std::move(systems), std::move(startables),
                                                                  std::move(resetables), pause});
    }
};

// One frame in the order the tests expect. Late-fixed and cleanup have no call of their own, so
// they must run inside one of these five.
void Frame(MainBootstrap& runner) {
    runner.FixedTick();
    runner.Tick();
    runner.LateTick();
    runner.GuiRender();
    runner.GizmoRender();
}

TEST(MainBootstrap, RunsEveryPhaseInBindingOrder) {
    World world;
    Probe a("a"), b("b");
    LateAndGui lg;
    Service service;
    auto runner = world.Runner({&a, &lg, &b}, {&service});
    EXPECT_EQ(runner->feature().name(), "Bootstrap [Test]");
    runner->Initialize();
    Frame(*runner);
    // Services start before the first system initializes. Each phase then visits all its systems
    // before the next phase begins: a.fixed, b.fixed, and only then a.lateFixed. lg was bound
    // between a and b, so it appears between them in late and GUI and is absent elsewhere. Cleanup
    // comes after late.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"service.start", "a.init", "b.init", "a.fixed", "b.fixed", "a.lateFixed",
                                        "b.lateFixed", "a.exec", "b.exec", "a.late", "lg.late", "b.late", "a.cleanup",
                                        "b.cleanup", "a.gui", "lg.gui", "b.gui", "a.gizmo", "b.gizmo"}));
    // A runner can be initialized once; a second call throws instead of starting the services and
    // systems again.
    EXPECT_THROW(runner->Initialize(), Platform::Exception);
}

TEST(MainBootstrap, APauseStopsEveryFramePhaseIncludingCleanUp) {
    World world;
    Probe a("a");
    auto runner = world.Runner({&a});
    runner->Initialize();
    world.pause.Pause();
    // Cleared after the pause, so a.init does not count against the empty log expected below.
    g_log.clear();
    Frame(*runner);
    EXPECT_TRUE(g_log.empty());
    // The pause reaches the engine too: the time scale drops to 0 and the target frame rate to 5.
    EXPECT_FLOAT_EQ(world.time.TimeScale(), 0.0f);
    EXPECT_EQ(world.application.TargetFrameRate(), 5);
}

TEST(MainBootstrap, EmptyListsDoNothing) {
    World world;
    auto runner = world.Runner({});
    EXPECT_NO_THROW(runner->Initialize());
    EXPECT_NO_THROW(Frame(*runner));
    EXPECT_NO_THROW(runner->Reset());
    EXPECT_NO_THROW(runner->Dispose());
}

TEST(MainBootstrap, ResetWhilePausedEndsUnpausedWithTheFrameRateSetting) {
    // stored is the number put into the settings entity, with -1 for no settings entity. The
    // results keep within 30 to 60: 10 gives 30, 45 stays 45 and 120 gives 60. Without a setting
    // the rate is 30.
    struct Case {
        int stored;
        int frameRate;
    } cases[] = {{30, 30}, {60, 60}, {120, 60}, {10, 30}, {45, 45}, {-1, 30}};
    for (const auto& c : cases) {
        World world;
        if (c.stored >= 0) {
            SharedEntity* settings = world.shared.SetGameSettings(true, true, true, 0);
            settings->AddFpsSetting(static_cast<Ecs::Shared::EFpsSetting>(c.stored));
        }
        Probe a("a");
        Service service;
        auto runner = world.Runner({&a}, {&service}, {&service}, {&world.game});
        runner->Initialize();
        // Gives the reset something to remove, so the zero count below proves that the context was
        // emptied.
        world.game.CreateEntity();
        world.pause.Pause();
        g_log.clear();
        runner->Reset();
        EXPECT_FALSE(world.pause.IsPaused()) << c.stored;
        EXPECT_FLOAT_EQ(world.time.TimeScale(), 1.0f);
        EXPECT_EQ(world.application.TargetFrameRate(), c.frameRate) << c.stored;
        EXPECT_EQ(world.game.count(), 0);
        // A reset runs the start again: the service is reset, then started, and only then do the
        // systems initialize a second time.
        EXPECT_EQ(g_log, (std::vector<std::string>{"service.reset", "service.start", "a.init"}));
    }
}

TEST(MainBootstrap, AFailingResetStillResumesAndPassesTheFailureOn) {
    World world;
    Service service;
    service.fail = true;
    auto runner = world.Runner({}, {}, {&service});
    runner->Initialize();
    // The service's own exception type comes out of Reset, so the caller can still tell what
    // failed.
    EXPECT_THROW(runner->Reset(), std::runtime_error);
    EXPECT_FALSE(world.pause.IsPaused());
    EXPECT_FLOAT_EQ(world.time.TimeScale(), 1.0f);
}

// An entity still held when its container goes is named with its holder, never swallowed: every
// context is emptied first, then one error names what each still holds.
TEST(MainBootstrap, DisposeEmptiesEveryContextThenLogsAnErrorNamingEachHolder) {
    World world;
    ItemsContext items;
    GameEntity* held = world.game.CreateEntity();
    Platform::Ecs::EntityOwner owner("LeftBehindPanel");
    Platform::Ecs::EntityOwner second("SecondHolder");
    // A retained entity outlives its destruction until the owner releases it, which is what
    // disposal has to report.
    held->Retain(&owner);
    ItemsEntity* heldItem = items.CreateEntity();
    heldItem->Retain(&second);
    // Held by nobody, so it just goes away with the context.
    items.CreateEntity();
    Probe a("a");
    auto runner = world.Runner({&a}, {}, {}, {&world.game, &items});
    runner->Initialize();
    g_log.clear();
    // Starts just before disposal, so lines logged during set-up are not counted.
    Platform::LogCapture capture;
    EXPECT_NO_THROW(runner->Dispose());
    // Two contexts still hold an entity, yet there is one error. The lookup below relies on that
    // single line.
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 0u);
    std::string warning;
    for (const auto& line : capture.Lines())
        if (line.level == Platform::ELogLevel::Error) warning = line.text;
    EXPECT_NE(warning.find("Context 'Game' still has 1 retained entities"), std::string::npos) << warning;
    EXPECT_NE(warning.find("by LeftBehindPanel"), std::string::npos) << warning;
    EXPECT_NE(warning.find("by SecondHolder"), std::string::npos) << warning;
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.dispose"}));
    EXPECT_EQ(items.count(), 0); // emptied after the failing Game context
    // The pointer can still be read because the entity is retained, though it is already disabled.
    EXPECT_FALSE(heldItem->isEnabled());
    // The owners are locals that go before the contexts do, so their holds are given back by hand.
    held->Release(&owner);
    heldItem->Release(&second);
}

// An entity held by an entity of a context emptied after its own (a tree's blackboard in another
// context holding its creature) is let go as that one is destroyed: no context is checked before
// every one is empty.
TEST(MainBootstrap, DisposeChecksNoContextBeforeEveryContextIsEmpty) {
    World world;
    ItemsContext items;
    GameEntity* creature = world.game.CreateEntity();
    Platform::Ecs::EntityOwner board("Blackboard");
    creature->Retain(&board);
    ItemsEntity* holder = items.CreateEntity();
    // The creature is let go only when the holder is destroyed. Game is listed before items, so
    // the creature is still retained once Game has been emptied, and a check at that point would
    // log an error.
    holder->OnDestroyEntity().Subscribe([&](auto*) { creature->Release(&board); });
    auto runner = world.Runner({}, {}, {}, {&world.game, &items});
    runner->Initialize();
    Platform::LogCapture capture;
    runner->Dispose();
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 0u);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 0u);
    EXPECT_EQ(world.game.retainedEntitiesCount(), 0);
    EXPECT_EQ(world.game.count(), 0);
    EXPECT_EQ(items.count(), 0);
}

// A system as the containers bind them: listed under the framework's system marker.
class BoundSystem : public Platform::Ecs::IExecuteSystem {
public:
    using Injection = Platform::Di::Interfaces<ISystem>;
    void Execute() override { ++runs; }
    int runs = 0;
};

// A type of its own, so the run counts of the scene's system and the project's can be read apart.
class SceneSystem : public BoundSystem {
public:
    using Injection = Platform::Di::Interfaces<ISystem>;
};

TEST(MainBootstrap, ASceneRunnerGetsOnlyItsOwnContainersSystemsAndContexts) {
    Platform::Engine::EngineTime time;
    Platform::Engine::Application application{Platform::Engine::ApplicationSettings{"1.0", false, {}, 30}};
    Platform::Di::Container project("Project");
    project.BindInstance<Platform::Engine::ITime>(time);
    project.BindInstance<Platform::Engine::IApplication>(application);
    ContextsInstaller::InstallBindings(project, "ProjectEcsInstaller");
    project.Bind<Shared::SharedContextProvider>();
    project.Bind<PauseProvider>();
    project.Bind<BoundSystem>();
    project.Bind<MainBootstrap>().WithArguments(NameContainer{"ProjectEcsInstaller"}).NonLazy();
    project.Build();

    // The scene binds no pause provider of its own, so its runner gets the one from the parent
    // container.
    Platform::Di::Container& scene = project.CreateChild("Scene");
    // The same installer runs on both containers and gives each its own set of contexts, as the
    // differing counts at the end show.
    ContextsInstaller::InstallBindings(scene, "EcsInstaller");
    scene.Bind<SceneSystem>();
    scene.Bind<MainBootstrap>().WithArguments(NameContainer{"EcsInstaller"}).NonLazy();
    scene.Build();

    MainBootstrap& sceneRunner = scene.Resolve<MainBootstrap>();
    sceneRunner.Initialize();
    sceneRunner.Tick();
    EXPECT_EQ(scene.Resolve<SceneSystem>().runs, 1);
    // The project's system is visible from the child container, yet the scene's runner must not
    // tick it, or it would run twice per frame.
    EXPECT_EQ(project.Resolve<BoundSystem>().runs, 0);

    // Its reset empties the scene's contexts, never the project's.
    project.Resolve<SharedContext>().CreateEntity();
    scene.Resolve<SharedContext>().CreateEntity();
    sceneRunner.Reset();
    EXPECT_EQ(project.Resolve<SharedContext>().count(), 1);
    EXPECT_EQ(scene.Resolve<SharedContext>().count(), 0);
}

} // namespace

} // namespace MainBootstrapTest
