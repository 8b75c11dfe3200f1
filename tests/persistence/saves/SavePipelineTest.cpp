/*
 * Exercises saving at three levels: the facade with its ordered processes and file writer, the
 * manager's frame countdown over a facade that merely counts, and the switches that enable or
 * request a save. A request to the manager runs a pass at once when forced, or else waits for
 * enabled frames. A pass runs the processes by ascending order, and then the writer puts the data
 * service's values into a file. The saved signal follows a written pass while the
 * ServerSave.HasLoaded preference is set. Two tests reload the file through a second data service,
 * so values left in memory can't pass for saved ones.
 */
#include "ecs/Scene/SceneContext.h"
#include "ecs/Shared/SharedContext.h"
#include "persistence/saves/ASaveProcess.h"
#include "persistence/saves/OnGameSavedSignal.h"
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "persistence/saves/SaveEnabler.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/SaveManager.h"
#include "persistence/saves/SaveSharedPlayerSystem.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Files.h"
#include "platform/engine/Preferences.h"
#include "support/persistence/SaveFileFixture.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using namespace Saves;

struct Recorder : ASaveProcess {
    Recorder(ISaveFacade& facade, std::int32_t processOrder, std::vector<std::int32_t>& runs)
        : ASaveProcess(facade), order(processOrder), log(runs) {}
    std::int32_t Order() const override { return order; }
    void Save() override {
        // Logged before the throw, so a failing recorder still shows as having run.
        log.push_back(order);
        if (fail) throw Platform::Exception("process failed");
    }
    std::int32_t order;
    std::vector<std::int32_t>& log;
    bool fail = false;
};

struct CountingFacade : ISaveFacade {
    int passes = 0;
    bool fail = false;
    bool Save() override {
        // Counted before the throw, so passes holds attempts and not successes; the test of failed
        // passes relies on this.
        ++passes;
        if (fail) throw Platform::Exception("pass failed");
        return true;
    }
    void Register(ISaveProcess&) override {}
    void Unregister(ISaveProcess&) override {}
};

// Members are built in this order: the fixture's folder before the preferences, the bus and
// preferences before the facade, the facade and data before the writer. Moving one above what it
// uses would hand over an object that isn't built yet.
struct Pipeline {
    Support::Persistence::SaveFileFixture files;
    Platform::Engine::PreferenceStore preferences{files.folder.Path()};
    Platform::Di::SignalBus bus{"Project"};
    SaveFacade facade{bus, preferences};
    std::unique_ptr<Zelk::DataService::FileDataService> data = files.Make();
    SaveDataServiceProcessor writer{{facade, *data}};
    int signals = 0;
    Pipeline() {
        bus.DeclareSignal<OnGameSavedSignal>().OptionalSubscriber();
        // The handler captures this, so a Pipeline has to stay at the address where it was built.
        bus.Subscribe<OnGameSavedSignal>([this](const OnGameSavedSignal&) { ++signals; });
    }
};

TEST(SaveFacade, RunsInOrderAndWritesLast) {
    Pipeline p;
    std::vector<std::int32_t> log;
    Recorder a(p.facade, 1000, log), b(p.facade, 0, log), c(p.facade, 10, log);
    a.Initialize();
    b.Initialize();
    c.Initialize();
    // Three recorders plus the writer, which got registered without an Initialize call from the
    // test.
    ASSERT_EQ(p.facade.Processes().size(), 4u);
    EXPECT_EQ(p.facade.Processes().back(), &p.writer);
    p.data->SetInt("x", 1);
    EXPECT_TRUE(p.facade.Save());
    EXPECT_EQ(log, (std::vector<std::int32_t>{0, 10, 1000}));
    EXPECT_TRUE(std::filesystem::exists(p.data->Path()));
    c.Dispose();
    log.clear();
    EXPECT_TRUE(p.facade.Save());
    EXPECT_EQ(log, (std::vector<std::int32_t>{0, 1000}));
}

TEST(SaveFacade, RegistrationErrors) {
    Pipeline p;
    std::vector<std::int32_t> log;
    Recorder a(p.facade, 5, log);
    a.Initialize();
    try {
        a.Initialize();
        // FAIL returns from the test and by default doesn't throw, so the handler below sees what
        // Initialize threw.
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(), "SaveFacade already contains that process! Recorder");
    }
    a.Dispose();
    try {
        a.Dispose();
        FAIL();
    } catch (const Platform::Exception& error) {
        EXPECT_EQ(error.Message(), "SaveFacade does not contains that process! Recorder");
    }
}

TEST(SaveFacade, SignalOnlyAfterAWrittenSaveWhileCloudLoaded) {
    Pipeline p;
    // The preference isn't set yet, so even a written save fires nothing.
    ASSERT_TRUE(p.facade.Save());
    EXPECT_EQ(p.signals, 0);
    p.preferences.SetInt("ServerSave.HasLoaded", 1);
    ASSERT_TRUE(p.facade.Save());
    EXPECT_EQ(p.signals, 1);
    // With no free bytes the pass returns false instead of throwing, and the signal count stays at
    // 1.
    p.files.freeBytes = 0;
    EXPECT_FALSE(p.facade.Save());
    EXPECT_EQ(p.signals, 1);
}

TEST(SaveFacade, ThrowingProcessEndsThePass) {
    Pipeline p;
    p.preferences.SetInt("ServerSave.HasLoaded", 1);
    std::vector<std::int32_t> log;
    Recorder a(p.facade, 1, log), b(p.facade, 2, log);
    a.Initialize();
    b.Initialize();
    a.fail = true;
    Platform::LogCapture capture;
    EXPECT_THROW((void)p.facade.Save(), Platform::Exception);
    // The throw from order 1 skips both the process of order 2 and the writer, so no file appears;
    // the single log line names the failed process by its type.
    EXPECT_EQ(log, (std::vector<std::int32_t>{1}));
    EXPECT_FALSE(std::filesystem::exists(p.data->Path()));
    EXPECT_EQ(p.signals, 0);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("Recorder"), std::string::npos);
}

// A write that fails is reported to the caller of the pass, keeps the previous save whole and fires nothing.
TEST(SaveFacade, FailedWriteKeepsThePreviousSaveAndFiresNothing) {
    Pipeline p;
    p.preferences.SetInt("ServerSave.HasLoaded", 1);
    p.data->SetInt("level", 3);
    ASSERT_TRUE(p.facade.Save());
    ASSERT_EQ(p.signals, 1);
    // The device refuses the staging file.
    p.data->SetInt("level", 4);
    Platform::LogCapture capture;
    {
        // The block ends the injected fault before the reread below, which needs ordinary file
        // access.
        Platform::Engine::Files::FaultInjection noAccess(1, EACCES);
        EXPECT_FALSE(p.facade.Save());
    }
    ASSERT_FALSE(capture.Lines().empty());
    EXPECT_NE(capture.Lines().back().text.find("[FileDataService] Not saved: Can't create"), std::string::npos);
    EXPECT_EQ(p.signals, 1);
    // The first service still holds 4 in memory, so a new one over the same file shows what is on
    // disk: the 3 from the earlier pass.
    auto reread = p.files.Make();
    reread->Load();
    EXPECT_EQ(reread->GetInt("level"), 3);
}

struct ManagerFixture : ::testing::Test {
    SharedContext shared;
    CountingFacade facade;
    SaveManager manager{facade, shared};
    void Frames(int count) {
        for (int i = 0; i < count; ++i) manager.Execute();
    }
};

TEST_F(ManagerFixture, PlainRequestsMergeAndRunOnTheFifthEnabledFrame) {
    shared.isSaveEnable(true);
    manager.Save(false);
    manager.Execute();
    manager.Save(false);
    manager.Execute();
    manager.Save(false);
    // Each request restarts the count of five. Two frames went by before the last request, so a
    // count that wasn't restarted would run out on the third of these four frames.
    Frames(4);
    EXPECT_EQ(facade.passes, 0);
    Frames(1);
    EXPECT_EQ(facade.passes, 1);
    Frames(10);
    EXPECT_EQ(facade.passes, 1);
}

TEST_F(ManagerFixture, DisabledSavingHoldsARequest) {
    manager.Save(false);
    // Frames with saving disabled don't count: after 20 of them the request still needs its full
    // five.
    Frames(20);
    EXPECT_EQ(facade.passes, 0);
    shared.isSaveEnable(true);
    Frames(4);
    EXPECT_EQ(facade.passes, 0);
    Frames(1);
    EXPECT_EQ(facade.passes, 1);
}

TEST_F(ManagerFixture, ForceRunsAtOnceAndCancelsTheCountdown) {
    shared.isSaveEnable(true);
    manager.Save(false);
    Frames(2);
    manager.Save(true);
    EXPECT_EQ(facade.passes, 1);
    Frames(10);
    EXPECT_EQ(facade.passes, 1);
    shared.isSaveEnable(false);
    // A forced save ignores the disabled flag as well as the countdown.
    manager.Save(true);
    EXPECT_EQ(facade.passes, 2);
    // -1 is the idle value, with no request waiting.
    EXPECT_EQ(manager.Pause(), -1);
}

TEST_F(ManagerFixture, FailedPassesLeaveTheCountdownAsItWas) {
    shared.isSaveEnable(true);
    facade.fail = true;
    // A failed plain pass leaves the manager idle: nothing more runs until the next request.
    manager.Save(false);
    EXPECT_THROW(Frames(5), Platform::Exception);
    // The count had reached 0 when the pass threw and stays there; later frames don't retry from
    // 0.
    EXPECT_EQ(manager.Pause(), 0);
    Frames(10);
    EXPECT_EQ(facade.passes, 1);
    // A failed forced pass keeps its count of 5, so a plain pass follows five enabled frames later.
    EXPECT_THROW(manager.Save(true), Platform::Exception);
    EXPECT_EQ(manager.Pause(), 5);
    facade.fail = false;
    Frames(4);
    EXPECT_EQ(facade.passes, 2);
    Frames(1);
    EXPECT_EQ(facade.passes, 3);
    EXPECT_EQ(manager.Pause(), -1);
}

TEST(SaveEnabler, MapLoadEnablesAndOnlyAnUnloadingSceneDisables) {
    using Zelk::Scenes::ESceneState;
    SharedContext shared;
    Shared::SharedContextProvider provider(shared);
    SaveEnabler enabler(provider);
    SceneContext scenes;
    SceneEntity* scene = scenes.CreateEntity();
    enabler.OnMapLoaded();
    EXPECT_TRUE(shared.isSaveEnable());
    // These states arrive while saving is on, so one that turned it off would show at once.
    for (ESceneState state :
         {ESceneState::None, ESceneState::PrepareToLoad, ESceneState::Loaded, ESceneState::Unloaded}) {
        enabler.OnSceneStateChanged(*scene, state);
        EXPECT_TRUE(shared.isSaveEnable()) << static_cast<int>(state);
    }
    enabler.OnSceneStateChanged(*scene, ESceneState::PrepareToUnload);
    EXPECT_FALSE(shared.isSaveEnable());
    enabler.OnSceneStateChanged(*scene, ESceneState::PrepareToUnload);
    EXPECT_FALSE(shared.isSaveEnable());
}

TEST_F(ManagerFixture, SaveRequestedFlagBecomesAPlainRequest) {
    shared.isSaveEnable(true);
    SaveSharedPlayerSystem system({manager}, shared);
    SharedEntity* first = shared.CreateEntity();
    SharedEntity* second = shared.CreateEntity();
    first->isSaveRequested(true);
    second->isSaveRequested(true);
    // Both flags are cleared in one run and merge into one request, so five manager frames later
    // there is one pass, not two.
    static_cast<Platform::Ecs::IExecuteSystem&>(system).Execute();
    EXPECT_FALSE(first->isSaveRequested());
    EXPECT_FALSE(second->isSaveRequested());
    EXPECT_TRUE(manager.SaveRequested());
    Frames(5);
    EXPECT_EQ(facade.passes, 1);
}

TEST(SavePipeline, GameStateRoundTripsThroughARealFile) {
    Pipeline p;
    SharedContext shared;
    SaveManager manager(p.facade, shared);
    p.data->SetString("Player.SaveData", "state");
    // Saving was never enabled in this context; the forced request writes regardless.
    manager.Save(true);
    auto reread = p.files.Make();
    reread->Load();
    EXPECT_EQ(reread->GetString("Player.SaveData"), "state");
}

} // namespace
