// The scene process chain: steps run one after another over the headless engine.

#include "startup/loading/LoadingProcessor.h"
#include "startup/loading/ContextProcesses.h"
#include "startup/loading/SceneProcesses.h"

#include "platform/core/LogSink.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Loading = Imra::SceneLoadingProcessor;
using Platform::Engine::ELoadSceneMode;

// Records its runs; calls back at once unless told to hold the callback.
class ProbeProcess final : public Loading::AProcess {
public:
    // The list is the test's own and is kept by reference, so several probes write to it and its
    // order is the order in which the steps ran.
    ProbeProcess(std::vector<std::string>& runs, std::string name, bool hold = false)
        : _runs(runs), _name(std::move(name)), _hold(hold) {}
    // The name is recorded before the callback, because the callback may run the following steps
    // before it returns. Recording afterwards would list a chain of immediate steps backwards.
    void Do(std::function<void()> complete) override {
        _runs.push_back(_name);
        if (_hold) {
            // The callback is kept for the test to call when it likes, even after the processor
            // has been disposed or destroyed.
            held = std::move(complete);
        } else {
            complete();
        }
    }
    std::function<void()> held;

private:
    std::vector<std::string>& _runs;
    std::string _name;
    bool _hold;
};

// Finishes at once and reports a fixed progress, so the mean can be checked with known numbers.
class ProgressProbe final : public Loading::AProcess, public Loading::IProgressable {
public:
    explicit ProgressProbe(float progress) : _progress(progress) {}
    void Do(std::function<void()> complete) override { complete(); }
    float Progress() const override { return _progress; }

private:
    float _progress;
};

// A behaviour, so it can be placed on a scene object, and a runnable context, so the context steps
// can find it there. It counts its runs, which shows which of several objects was chosen.
class RunnableContext final : public Platform::Engine::ABehaviour, public Loading::IRunnableSceneContext {
public:
    void Run() override { ++runs; }
    int runs = 0;
};

class LoadingProcessorTest : public ::testing::Test {
protected:
    LoadingProcessorTest() {
        // Ties the scheduler to the engine's frames. Without this, RunFrame would not resume the
        // steps that wait on the scheduler, and a wait for frames would never end.
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        // Only these two scenes can be loaded; the tests use the unregistered name "Nowhere" for
        // failures.
        engine.assets.RegisterScene("Manager", {});
        engine.assets.RegisterScene("Level", {});
    }

    std::shared_ptr<ProbeProcess> Probe(std::string name, bool hold = false) {
        return std::make_shared<ProbeProcess>(runs, std::move(name), hold);
    }
    std::shared_ptr<Loading::LoadingProcess> Load(std::string name) {
        return std::make_shared<Loading::LoadingProcess>(engine.assets, scheduler, std::move(name),
                                                         ELoadSceneMode::Additive);
    }
    std::shared_ptr<Loading::WaitFramesProcess> Wait(int frames) {
        return std::make_shared<Loading::WaitFramesProcess>(scheduler, frames);
    }
    // Frames run until the probe of that name ran, or the limit.
    int FramesUntil(const std::string& name, int limit = 20) {
        // Runs a frame before it looks, so the smallest result is 1, even for a step that ran
        // before the call. Counting starts again with each call, and -1 means that the limit
        // passed without the step.
        for (int frame = 1; frame <= limit; ++frame) {
            engine.loop.RunFrame();
            if (std::find(runs.begin(), runs.end(), name) != runs.end()) return frame;
        }
        return -1;
    }

    // Declared before the scheduler, which is built from the engine's time and so must not be made
    // earlier or outlive it.
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    std::vector<std::string> runs;
};

TEST_F(LoadingProcessorTest, ProgressIsTheMeanOfTheWaitingStepsThatReportOne) {
    // With nothing queued there is nothing to average, and the result is 0 rather than a division
    // by zero.
    Loading::LoadingProcessor empty;
    EXPECT_EQ(empty.Progress(), 0.0f);

    Loading::LoadingProcessor processor;
    // Nothing has been started yet: the steps only wait in the queue, and their progress is read
    // there.
    processor.AddProcess(std::make_shared<Loading::SetActiveSceneProcess>(engine.host, "Manager"))
        .AddProcess(Load("Manager"));
    EXPECT_FLOAT_EQ(processor.Progress(), 0.25f); // (0.5 + 0) / 2

    Loading::LoadingProcessor silent;
    silent.AddProcess(Probe("a")).AddProcess(Wait(1));
    EXPECT_EQ(silent.Progress(), 0.0f); // no step reports: 0, like an empty queue

    Loading::LoadingProcessor mixed;
    // DoProcess takes the held probe out of the queue, which leaves 0.2, 0.6 and the silent "x".
    // The mean is (0.2 + 0.6) / 2 = 0.4; counting "x" as 0 would give about 0.27.
    mixed.AddProcess(Probe("held", true)).AddProcess(std::make_shared<ProgressProbe>(0.2f)).AddProcess(Probe("x"));
    mixed.AddProcess(std::make_shared<ProgressProbe>(0.6f)).DoProcess();
    EXPECT_FLOAT_EQ(mixed.Progress(), 0.4f); // the running step has left the queue
}

TEST_F(LoadingProcessorTest, RunsTheChainInOrderOverFramesAndOnlyOnce) {
    // Makes each load take two frames, which the frame counts below depend on.
    engine.assets.DefaultFrames(2);
    Loading::LoadingProcessor processor;
    processor.AddProcess(Load("Manager"))
        .AddProcess(Probe("manager loaded"))
        .AddProcess(Wait(3))
        .AddProcess(Load("Level"))
        .AddProcess(std::make_shared<Loading::SetActiveSceneProcess>(engine.host, "Level"))
        .AddProcess(Probe("level active"));
    // The second call comes while the first load is still running. It must start nothing more,
    // which the final list of runs shows by naming each probe once.
    processor.DoProcess().DoProcess();
    EXPECT_TRUE(processor.IsStarted());

    EXPECT_EQ(FramesUntil("manager loaded"), 2);
    EXPECT_NE(engine.host.FindLoadedScene("Manager"), nullptr);
    // The second load may not begin before the steps ahead of it are done, so after two frames
    // only "Manager" is there.
    EXPECT_EQ(engine.host.FindLoadedScene("Level"), nullptr);
    EXPECT_EQ(FramesUntil("level active"), 5); // 3 waited frames, then a load of 2 begun in the last of them
    // The probe comes after the step that sets the active scene, so by the time it has run the
    // change must be visible.
    EXPECT_EQ(engine.host.ActiveScene(), engine.host.FindLoadedScene("Level"));
    EXPECT_EQ(runs, (std::vector<std::string>{"manager loaded", "level active"}));

    // Idle after the queue ran empty: a late step is never run.
    processor.AddProcess(Probe("late"));
    processor.DoProcess();
    EXPECT_EQ(FramesUntil("late", 5), -1);
}

TEST_F(LoadingProcessorTest, AWaitOfNoFramesCallsBackAtOnce) {
    Loading::LoadingProcessor processor;
    // No frame is run in this test. Waits of 0 and of -2 both call back inside Do, so the whole
    // chain finishes within DoProcess.
    processor.AddProcess(Wait(0)).AddProcess(Probe("after")).AddProcess(Wait(-2)).AddProcess(Probe("end"));
    processor.DoProcess();
    EXPECT_EQ(runs, (std::vector<std::string>{"after", "end"}));
}

TEST_F(LoadingProcessorTest, DisposingLetsTheRunningStepFinishButStartsNoOther) {
    Loading::LoadingProcessor processor;
    auto running = Probe("running", true);
    processor.AddProcess(running).AddProcess(Probe("next"));
    processor.DoProcess();
    processor.Dispose();
    // Stops the test if the step was never started, because calling an empty std::function throws.
    ASSERT_TRUE(running->held);
    running->held();
    running->held(); // a second callback moves nothing either
    EXPECT_EQ(runs, (std::vector<std::string>{"running"}));
    // Disposing does not clear the queue: "next" still waits in it but is not started.
    EXPECT_EQ(processor.WaitingCount(), 1u);
}

TEST_F(LoadingProcessorTest, AStepThatCallsBackAfterTheProcessorWentDoesNothing) {
    // The test's own pointer keeps the step and its stored callback alive after the processor is
    // gone.
    auto running = Probe("running", true);
    {
        Loading::LoadingProcessor processor;
        processor.AddProcess(running).AddProcess(Probe("next")).DoProcess();
    }
    // The callback outlives its processor here, so it must notice that the processor is gone and
    // return without touching it.
    running->held();
    EXPECT_EQ(runs, (std::vector<std::string>{"running"}));

    // A waiting step that goes with its processor never resumes.
    {
        Loading::LoadingProcessor processor;
        processor.AddProcess(Wait(2)).AddProcess(Probe("after wait")).DoProcess();
    }
    // The wait would have ended by the second frame, so four frames are enough to show that it
    // does not resume.
    EXPECT_EQ(FramesUntil("after wait", 4), -1);
    // The scheduler must not keep a wait whose step was destroyed; a leftover entry would show up
    // in this count.
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(LoadingProcessorTest, AFailedLoadOrUnloadIsLoggedAndStopsTheChain) {
    Platform::LogCapture log;
    Loading::LoadingProcessor missing;
    // The scene was never registered, so the load fails. The failure goes to the log, not to the
    // caller of DoProcess, and the callback is not made, so the next step stays waiting.
    missing.AddProcess(Load("Nowhere")).AddProcess(Probe("after load")).DoProcess();
    EXPECT_EQ(FramesUntil("after load", 3), -1);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // Checks only how the line begins; the reason after the colon is left open.
    EXPECT_EQ(log.Lines()[0].text.rfind("[Error!] [LoadingProcess] Loading scene \"Nowhere\" failed: ", 0), 0u);

    // Clears the first failure, so the count and the first line below belong to the unload.
    log.Clear();
    Loading::LoadingProcessor unload;
    // "Level" is registered but not loaded in this test, so there is nothing to unload.
    unload.AddProcess(std::make_shared<Loading::UnloadProcess>(engine.assets, scheduler, "Level"))
        .AddProcess(Probe("after unload"))
        .DoProcess();
    EXPECT_EQ(FramesUntil("after unload", 3), -1);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_EQ(log.Lines()[0].text.rfind("[Error!] [UnloadProcess] Unloading scene \"Level\" failed: ", 0), 0u);
}

TEST_F(LoadingProcessorTest, UnloadsALoadedSceneByName) {
    // The scenes are put into the host directly, so the test needs no load steps or frames for
    // them.
    engine.host.AddScene("Manager");
    engine.host.AddScene("Level");
    Loading::LoadingProcessor processor;
    processor.AddProcess(std::make_shared<Loading::UnloadProcess>(engine.assets, scheduler, "Level"))
        .AddProcess(Probe("unloaded"))
        .DoProcess();
    // An unload needs a frame: the step after it runs in the first one, not inside DoProcess.
    EXPECT_EQ(FramesUntil("unloaded"), 1);
    EXPECT_EQ(engine.host.FindLoadedScene("Level"), nullptr);
    EXPECT_NE(engine.host.FindLoadedScene("Manager"), nullptr);
}

TEST_F(LoadingProcessorTest, ContextStepsFindTheFirstContainerObjectOfTheNameOrThrow) {
    Platform::Engine::Scene& first = engine.host.AddScene("First");
    Platform::Engine::Scene& second = engine.host.AddScene("Second");
    first.CreateObject("Context"); // no container on it
    // Found although it is nested below "Root" and a bare object of the same name exists at the
    // top of the scene. The search must go down into children and pass over objects without a
    // container.
    auto& nested = first.CreateObject("Root").CreateChild("Context").AddBehaviour<RunnableContext>();
    auto& later = second.CreateObject("Context").AddBehaviour<RunnableContext>();

    Loading::LoadingProcessor processor;
    // The first run reaches the nested context, the destroy step removes that same one, and the
    // second run then has to go on to the object in the second scene. All of it happens inside
    // DoProcess, without a frame.
    processor.AddProcess(std::make_shared<Loading::RunContextProcess>(engine.host, "Context"))
        .AddProcess(std::make_shared<Loading::DestroyContextProcess>(engine.host, "Context"))
        .AddProcess(std::make_shared<Loading::RunContextProcess>(engine.host, "Context"))
        .AddProcess(Probe("done"))
        .DoProcess();
    EXPECT_EQ(nested.runs, 1);
    // No frame has run since the destroy step, and the object can still be asked about its state.
    EXPECT_TRUE(nested.Owner().IsDestroyed());
    EXPECT_EQ(later.runs, 1);
    EXPECT_EQ(runs, (std::vector<std::string>{"done"}));

    const struct {
        std::shared_ptr<Loading::IProcess> step;
        const char* message;
    } missing[] = {
        {std::make_shared<Loading::RunContextProcess>(engine.host, "Missing"),
         "[RunContextProcess] Cannot find context with name: Missing"},
        {std::make_shared<Loading::DestroyContextProcess>(engine.host, "Missing"),
         "[DestroyContextProcess] Cannot find context with name: Missing"},
    };
    for (const auto& c : missing) {
        // Steps without a wait run inside DoProcess, so the exception of the middle step comes out
        // of that call and can be caught here.
        Loading::LoadingProcessor failing;
        failing.AddProcess(Probe("before")).AddProcess(c.step).AddProcess(Probe("never"));
        try {
            failing.DoProcess();
            FAIL() << "no exception";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // "before" and the failed step have both left the queue, so one step, "never", still
        // waits.
        EXPECT_EQ(failing.WaitingCount(), 1u);
    }
    EXPECT_EQ(std::count(runs.begin(), runs.end(), "never"), 0);
}

TEST_F(LoadingProcessorTest, SetActiveOfASceneThatIsNotLoadedThrows) {
    // The step is called directly, without a processor, so the exception can come only from the
    // step itself.
    Loading::SetActiveSceneProcess step(engine.host, "Nowhere");
    EXPECT_THROW(step.Do([] {}), Platform::Exception);
}

} // namespace
