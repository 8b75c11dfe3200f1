// The small pieces of the project's start: application signals, the culture fix and the start
// scene's load step with its failures.

#include "platform/anim/AnimationPlayer.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/Kernel.h"
#include "platform/di/ProjectTemplate.h"
#include "platform/di/SceneObjectBindings.h"
#include "startup/project/ApplicationSignals.h"
#include "startup/project/ContainerHost.h"
#include "startup/project/CultureFix.h"
#include "startup/project/EngineBindingsInstaller.h"
#include "startup/project/EngineCallbackReceiverBehaviour.h"
#include "startup/project/LoadSceneBehaviour.h"
#include "support/engine/FakeEnvironment.h"
#include "support/startup/StartupEngine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Ecs::Installers::EngineCallbackReceiverBehaviour;
using Ecs::Installers::OnApplicationFocusSignal;
using Ecs::Installers::OnApplicationPauseSignal;
using Ecs::Installers::OnApplicationQuitSignal;

// Drives the start of the project frame by frame on a test engine and checks what comes out:
// signals on the container bus, exit codes, quit requests and log lines. One fixture builds a
// project container by hand to follow application events from the engine to subscribers. The other
// puts the load step in a start scene, and registered assets, scripted failures or failing
// installers decide how far the start gets. The later tests cover errors thrown while frames run
// and the animation update. Loading is asynchronous, so results are read after running frames.
struct Signals : ::testing::Test {
    Signals() {
        project.Install(std::make_shared<Ecs::Bootstrap::EngineBindingsInstaller>(engine.Services()));
        auto binding = project.Bind<EngineCallbackReceiverBehaviour>();
        // NonLazy has Build create the receiver although nothing has resolved it; without it there
        // would be no object to hear the engine's events and the signals would not be sent.
        Platform::Di::FromNewSceneObject(binding).NonLazy();
        project.Build();
    }

    Support::Startup::StartupEngine engine;
    Platform::Di::Container project{"Project"};
};

TEST_F(Signals, PauseFocusAndQuitReachTheProjectBusAndScenesInOrder) {
    Platform::Di::Container& scene = project.CreateChild("Gameplay");
    std::vector<std::string> received;
    // Subscribed on the child's bus while the event enters at the project, so a "paused" entry
    // proves that the signal travels down to scenes.
    scene.Bus().Subscribe<OnApplicationPauseSignal>(
        [&](const OnApplicationPauseSignal& s) { received.push_back(s.IsPaused ? "paused" : "resumed"); });
    project.Bus().Subscribe<OnApplicationFocusSignal>(
        [&](const OnApplicationFocusSignal& s) { received.push_back(s.OnFocus ? "focus" : "blur"); });
    project.Bus().Subscribe<OnApplicationQuitSignal>(
        [&](const OnApplicationQuitSignal&) { received.push_back("quit"); });

    engine.application.SetPaused(true);
    engine.application.SetFocused(false);
    engine.application.SetPaused(false);
    engine.application.SetFocused(true);
    engine.application.NotifyQuitting();
    EXPECT_EQ(received, (std::vector<std::string>{"paused", "blur", "resumed", "focus", "quit"}));
}

TEST_F(Signals, NobodyListeningIsNoErrorAndTheReceiverLivesOnItsOwnPersistentObject) {
    EXPECT_NO_THROW(engine.application.SetPaused(true));
    EXPECT_NO_THROW(engine.application.NotifyQuitting());
    auto& receiver = project.Resolve<EngineCallbackReceiverBehaviour>();
    EXPECT_EQ(receiver.Owner().Name(), "EngineCallbackReceiverBehaviour");
    EXPECT_EQ(receiver.Owner().GetScene(), &engine.host.PersistentScene());
}

TEST(SignalsAfterDisposeTest, AReceiverOutlivingItsContainerForwardsNothing) {
    Support::Startup::StartupEngine engine;
    {
        // The block ends the container's life before the engine's, which leaves the receiver
        // object with no bus to fire on.
        Platform::Di::Container project("Project");
        project.Install(std::make_shared<Ecs::Bootstrap::EngineBindingsInstaller>(engine.Services()));
        auto binding = project.Bind<EngineCallbackReceiverBehaviour>();
        Platform::Di::FromNewSceneObject(binding).NonLazy();
        project.Build();
        project.Kernel().Initialize();
        int paused = 0;
        project.Bus().Subscribe<OnApplicationPauseSignal>([&](const OnApplicationPauseSignal&) { ++paused; });
        // Shows that forwarding worked while the container lived; otherwise the silence after the
        // block would prove nothing.
        engine.application.SetPaused(true);
        EXPECT_EQ(paused, 1);
    }
    // The object stays in the persistent scene; the bus went with the container.
    EXPECT_NO_THROW(engine.application.SetPaused(false));
    EXPECT_NO_THROW(engine.application.NotifyQuitting());
}

TEST(CultureFixTest, ActsOnlyUnderTheListedCultures) {
    Zelk::CultureFix fix;
    EXPECT_EQ(fix.WrongLocales, (std::vector<std::string>{"th-TH", "ar-SA", "th_TH", "ar_SA"}));
    for (const char* culture : {"th-TH", "ar-SA", "th_TH", "ar_SA"}) EXPECT_TRUE(fix.Apply(culture)) << culture;
    // The match is exact: a bare language, other letter case or a charset suffix is refused.
    for (const char* culture : {"", "en-US", "th", "TH-th", "ar-SA.UTF-8"}) EXPECT_FALSE(fix.Apply(culture)) << culture;
    // Counts the four accepted calls; the five refused ones add nothing.
    EXPECT_EQ(fix.AppliedCount(), 4);
}

TEST(CultureFixTest, TheCultureIsTheFirstGivenLocaleVariableWithoutItsCharsetOrModifier) {
    struct Case {
        std::map<std::string, std::string, std::less<>> variables;
        const char* culture;
    };
    // LC_ALL goes before LC_TIME, and LC_TIME before LANG. An empty value counts as not given, so
    // LC_ALL "" falls through to "de_DE"; "C" is a value like the others and hides "th_TH". The
    // part from "." or "@" on is cut: "ar_SA@calendar" gives "ar_SA".
    const Case cases[] = {
        {{}, ""},
        {{{"LANG", "th_TH.UTF-8"}}, "th_TH"},
        {{{"LANG", "en_US"}, {"LC_TIME", "ar_SA@calendar"}}, "ar_SA"},
        {{{"LC_ALL", ""}, {"LC_TIME", "de_DE"}, {"LANG", "th_TH"}}, "de_DE"},
        {{{"LC_ALL", "C"}, {"LC_TIME", "th_TH"}}, "C"},
    };
    for (const Case& c : cases) {
        Support::Engine::FakeEnvironment environment;
        environment.variables = c.variables;
        EXPECT_EQ(Zelk::CultureFix::CurrentCultureName(), c.culture);
    }
}

// The start scene's load step: the template, then the first scene; a failure ends the run.
struct LoadScene : ::testing::Test {
    LoadScene() {
        engine.assets.DefaultFrames(1);
        // A start scene is loaded first, so that the Single load of the step has something to
        // replace.
        engine.assets.RegisterScene("Start", {});
        engine.assets.LoadSceneAsync("Start", Platform::Engine::ELoadSceneMode::Single);
        engine.loop.RunFrames(2);
    }

    // Places the step on a new object; the tests then call LoadScene themselves. The project
    // template is not passed in: the step looks it up as the asset "ProjectContext".
    Zelk::LoadSceneBehaviour& StartStep(std::string scene) {
        Platform::Engine::SceneObject& object = engine.host.CreateObject("LoadScene");
        return object.AddBehaviour<Zelk::LoadSceneBehaviour>(
            engine.assets, engine.scheduler, containers, std::move(scene), Platform::Engine::ELoadSceneMode::Single);
    }

    Support::Startup::StartupEngine engine;
    // Built from the engine's loop and host, so it has to be declared after the engine; members go
    // in reverse order, which ends the containers first.
    Ecs::Bootstrap::ContainerHost containers{engine.loop, engine.host};
};

TEST_F(LoadScene, BuildsTheProjectThenTheScenesContainerWhenTheSceneStarts) {
    auto projectTemplate = std::make_shared<Platform::Di::ProjectTemplate>("Project");
    projectTemplate->Add(std::make_shared<Ecs::Bootstrap::EngineBindingsInstaller>(engine.Services()));
    engine.assets.RegisterAsset("ProjectContext",
                                std::shared_ptr<const Platform::Di::ProjectTemplate>(projectTemplate));
    engine.assets.RegisterScene("First", {Ecs::Bootstrap::SceneInstallers{}, nullptr});

    StartStep("First").LoadScene();
    EXPECT_EQ(containers.Project(), nullptr); // returns at once
    // Enough frames for both loads, the template and then the scene; with too few the checks below
    // would see a start still under way.
    engine.loop.RunFrames(8);
    ASSERT_NE(containers.Project(), nullptr);
    Platform::Engine::Scene* first = engine.host.FindLoadedScene("First");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine.host.FindLoadedScene("Start"), nullptr);
    ASSERT_NE(containers.SceneContainer(*first), nullptr);
    EXPECT_EQ(containers.SceneContainer(*first)->Parent(), containers.Project());
    EXPECT_EQ(containers.ExitCode(), 0);
    EXPECT_FALSE(engine.application.IsQuitRequested());
}

// One way for the start to fail: the flags choose what is registered and what is scripted to fail,
// and message is a piece of the log line expected.
struct StartFailure {
    const char* name;
    bool registerTemplate;
    bool templateFails;
    bool sceneFails;
    const char* message;
};

// LoadScene is already a Test, so the parameter comes from WithParamInterface; TestWithParam would
// add a second Test base.
class LoadSceneFailures : public LoadScene, public ::testing::WithParamInterface<StartFailure> {};

TEST_P(LoadSceneFailures, AreLoggedAndEndTheRunWithAnError) {
    const StartFailure& c = GetParam();
    // Without the registration the load has no asset to find, which is the TemplateMissing case.
    if (c.registerTemplate) {
        engine.assets.RegisterAsset("ProjectContext", std::shared_ptr<const Platform::Di::ProjectTemplate>(
                                                          std::make_shared<Platform::Di::ProjectTemplate>("Project")));
    }
    // The template stays registered here, so the error comes from the scripted failure and its
    // reason "disk" reaches the log.
    if (c.templateFails)
        engine.assets.ScriptFailure(Platform::Engine::EAssetOperation::LoadAsset, "ProjectContext", "disk");
    engine.assets.RegisterScene("First", {Ecs::Bootstrap::SceneInstallers{}, nullptr});
    if (c.sceneFails) engine.assets.ScriptFailure(Platform::Engine::EAssetOperation::LoadScene, "First", "corrupt");

    Platform::LogCapture capture;
    StartStep("First").LoadScene();
    engine.loop.RunFrames(10);
    EXPECT_EQ(containers.ExitCode(), 1);
    EXPECT_TRUE(engine.application.IsQuitRequested());
    // One error and no more: a failure must not be logged again by a later stage. Fatal, because
    // the next line reads the first captured line.
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines()[0].text.find(c.message), std::string::npos) << capture.Lines()[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Starts, LoadSceneFailures,
    ::testing::Values(StartFailure{"TemplateMissing", false, false, false, "\"ProjectContext\" failed to load"},
                      StartFailure{"TemplateFails", true, true, false, "failed to load: disk"},
                      StartFailure{"SceneFails", true, false, true, "\"First\" failed to load: corrupt"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Let go of by a project container that failed half-built; its going fails too.
struct LetGoBadly final : Platform::Di::IDisposable {
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    // Runs when the half-built container is torn down and adds a second failure to the first.
    void Dispose() override { throw std::runtime_error("a half-built container lets go"); }
};

// Refuses to be made, as a table that does not read.
struct NeverMade {
    NeverMade() { throw Platform::DataException("the table at its file does not read"); }
};

struct HalfBuiltInstaller final : Platform::Di::IInstaller {
    void InstallBindings(Platform::Di::Container& container) override {
        // The order matters: LetGoBadly is made first, so there is something to dispose of when
        // NeverMade throws. Swapped, the teardown would have no failing object and the test would
        // check nothing.
        container.Bind<LetGoBadly>().NonLazy();
        container.Bind<NeverMade>().NonLazy();
    }
};

// A project that fails while it is built lets go of what it made before it says why: the run's
// failure is the cause, not the teardown logged first.
TEST_F(LoadScene, TheFailureKeptIsTheCauseNotTheTeardownLoggedBeforeIt) {
    auto projectTemplate = std::make_shared<Platform::Di::ProjectTemplate>("Project");
    projectTemplate->Add(std::make_shared<HalfBuiltInstaller>());
    engine.assets.RegisterAsset("ProjectContext",
                                std::shared_ptr<const Platform::Di::ProjectTemplate>(projectTemplate));
    engine.assets.RegisterScene("First", {Ecs::Bootstrap::SceneInstallers{}, nullptr});
    Platform::LogCapture capture;
    StartStep("First").LoadScene();
    engine.loop.RunFrames(10);
    EXPECT_EQ(containers.ExitCode(), 1);
    // The constructor throws before the teardown does, yet the teardown is logged first; the text
    // kept must be the constructor's.
    EXPECT_NE(containers.Failure().find("the table at its file does not read"), std::string::npos)
        << containers.Failure();
    EXPECT_EQ(containers.Failure().find("lets go"), std::string::npos) << containers.Failure();
}

TEST_F(LoadScene, ASceneStartingWithoutATemplateEndsTheRun) {
    engine.assets.RegisterScene("First", {Ecs::Bootstrap::SceneInstallers{}, nullptr});
    Platform::LogCapture capture;
    // Loaded straight through the assets, without the step that would have brought the template.
    engine.assets.LoadSceneAsync("First", Platform::Engine::ELoadSceneMode::Additive);
    engine.loop.RunFrames(3);
    EXPECT_EQ(containers.ExitCode(), 1);
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("No project template"), std::string::npos) << capture.Lines()[0].text;
}

} // namespace

namespace {

// Counts the ticks of its scene's container, or throws from them while broken.
template <int N>
class Ticker final : public Platform::Di::ITickable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable>;
    // Statics belong to one instantiation: Ticker<1> and Ticker<2> have separate counters and
    // flags. They outlive the test, so a test that sets broken has to put it back.
    static inline int ticks = 0;
    static inline bool broken = false;
    void Tick() override {
        // Thrown before the count, so a broken tick is not counted.
        if (broken) throw std::runtime_error("ticker " + std::to_string(N) + " broke");
        ++ticks;
    }
};

template <int N>
struct TickerInstaller final : Platform::Di::IInstaller {
    void InstallBindings(Platform::Di::Container& container) override { container.Bind<Ticker<N>>().NonLazy(); }
};

// An exception out of one scene's container is an unhandled error of that container: the next
// container still ticks, the run goes on, and no exit code is set.
TEST_F(LoadScene, AFrameErrorOfOneContainerIsReportedAndTheOthersRunOn) {
    engine.assets.RegisterAsset("ProjectContext", std::shared_ptr<const Platform::Di::ProjectTemplate>(
                                                      std::make_shared<Platform::Di::ProjectTemplate>("Project")));
    engine.assets.RegisterScene("First",
                                {Ecs::Bootstrap::SceneInstallers{{std::make_shared<TickerInstaller<1>>()}}, nullptr});
    engine.assets.RegisterScene("Second",
                                {Ecs::Bootstrap::SceneInstallers{{std::make_shared<TickerInstaller<2>>()}}, nullptr});
    // No load step runs here, so the template is handed over directly before the scenes load.
    containers.SetProjectTemplate(std::make_shared<Platform::Di::ProjectTemplate>("Project"));
    engine.assets.LoadSceneAsync("First", Platform::Engine::ELoadSceneMode::Additive);
    engine.assets.LoadSceneAsync("Second", Platform::Engine::ELoadSceneMode::Additive);
    engine.loop.RunFrames(4);
    Platform::Engine::Scene* first = engine.host.FindLoadedScene("First");
    Platform::Engine::Scene* second = engine.host.FindLoadedScene("Second");
    ASSERT_TRUE(first != nullptr && second != nullptr);
    ASSERT_TRUE(containers.SceneContainer(*first) != nullptr && containers.SceneContainer(*second) != nullptr);

    Ticker<1>::broken = true;
    // Drops the ticks counted while the scenes were loading, so the next three frames give exactly
    // 3.
    Ticker<2>::ticks = 0;
    // Strict would throw at the first error; turned off, the loop logs and counts it and goes on.
    engine.loop.IsStrict(false);
    Platform::LogCapture capture;
    EXPECT_EQ(engine.loop.RunFrames(3), 3);
    Ticker<1>::broken = false;
    EXPECT_EQ(Ticker<2>::ticks, 3);
    // One broken container over three frames gives 3 errors; the same number must appear in the
    // log.
    EXPECT_EQ(engine.loop.UnhandledErrorCount(), 3);
    EXPECT_EQ(containers.ExitCode(), 0);
    EXPECT_FALSE(engine.application.IsQuitRequested());
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Exception), 3u);
    EXPECT_EQ(capture.Lines()[0].text, "[FrameLoop] Unhandled error in Tick of container \"First\": ticker 1 broke");

    // Strict, as every test runs: the first one fails the frame.
    engine.loop.IsStrict(true);
    Ticker<1>::broken = true;
    EXPECT_THROW(engine.loop.RunFrame(), Platform::Engine::UnhandledErrorException);
    // Put back, because the flag is static and would break later uses of Ticker<1>.
    Ticker<1>::broken = false;
}

TEST(GameEngineAnimation, PlayersUpdateInTheMainJobsFrameLoop) {
    Support::Startup::StartupEngine engine;
    const auto idle = std::make_shared<const Platform::Anim::AnimationClip>(
        Platform::Anim::AnimationClipData{"Idle", 1.0f, true, {}, {}});
    auto& player = engine.host.CreateObject("Model").AddBehaviour<Platform::Anim::AnimationPlayer>(
        engine.animations, std::vector<Platform::Anim::AnimationClipPtr>{idle});
    // The test never tells the player to play, so it starts its clip itself. Three frames of 0.1 s
    // give 0.3 s, with a tolerance for float sums.
    engine.loop.RunFrames(3);
    ASSERT_NE(player.CurrentState(), nullptr);
    EXPECT_NEAR(player.CurrentState()->Time(), 0.3f, 1e-5f);
}

} // namespace
