// The process-wide routine runner: one "RoutineManager" object however often it is used, kept
// across scene loads and made again once destroyed; a stopped routine is not resumed.

#include "core/tasks/RoutineManager.h"

#include "platform/engine/SceneHost.h"
#include "platform/tasks/Scheduler.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace RoutineManagerTest {
namespace {

using Zelk::Utils::RoutineManager;

// Counts one step a frame until stopped. A plain function: a coroutine lambda's captures would
// go with the lambda.
Platform::Tasks::Task<> Count(Platform::Tasks::MainThreadScheduler& scheduler, int& steps,
                              Platform::Tasks::CancellationToken token) {
    // The loop has no exit of its own: once started, it can only end through the wait that takes
    // the token.
    for (;;) {
        co_await scheduler.WaitForFrames(1, token);
        ++steps;
    }
}

// Ties the routines to a headless engine: a frame of the loop updates the scheduler, which resumes
// the waiting coroutines, which raise the shared step count. One frame therefore adds one step for
// each running routine.
struct Routines : ::testing::Test {
    Routines() {
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    }

    RoutineManager::Routine Counting() {
        // Captures the fixture, so the scheduler and the counter must outlive any routine started
        // from it.
        return [this](Platform::Tasks::CancellationToken token) { return Count(scheduler, steps, token); };
    }

    void Frame() { engine.loop.RunFrames(1); }

    std::size_t Managers() {
        // The persistent scene is put in by hand because a manager that survives scene loads may
        // be there and not in a listed scene.
        std::vector<const Platform::Engine::Scene*> scenes{&host.PersistentScene()};
        for (const Platform::Engine::Scene* scene : host.Scenes()) scenes.push_back(scene);
        std::size_t count = 0;
        for (const Platform::Engine::Scene* scene : scenes) {
            for (const Platform::Engine::SceneObject* object : scene->RootObjects()) {
                if (object->Name() == "RoutineManager") ++count;
            }
        }
        return count;
    }

    // Must stay the first member: host and scheduler below are initialised from it, and members
    // are built in the order of declaration.
    Support::Engine::HeadlessEngine engine;
    Platform::Engine::SceneHost& host = engine.host;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    int steps = 0;
};

TEST_F(Routines, TwoStartsMakeOneManagerThatOutlivesASceneLoad) {
    Platform::Engine::Scene& level = host.AddScene("Level");
    // The level is made active before the first start, so that unloading it would show a manager
    // that was left inside it.
    ASSERT_TRUE(host.SetActiveScene(level));
    RoutineManager::StartRoutine(host, Counting());
    const RoutineManager::Handle second = RoutineManager::StartRoutine(host, Counting());
    EXPECT_EQ(Managers(), 1u);
    host.UnloadSceneImmediate(level);
    host.CollectDestroyed();
    EXPECT_EQ(Managers(), 1u) << "kept across the load";
    Frame();
    // Both routines survived the unloading and took one step each in a single frame.
    EXPECT_EQ(steps, 2);

    // Stopping needs the handle of that one start; the first routine runs on, so the next frame
    // adds one step: 2 + 1 = 3.
    RoutineManager::StopRoutine(host, second);
    Frame();
    EXPECT_EQ(steps, 3) << "the stopped routine is not resumed";
    EXPECT_EQ(RoutineManager::Instance(host).RunningCount(), 1u);
}

TEST_F(Routines, ADestroyedManagerIsMadeAgain) {
    RoutineManager::StartRoutine(host, Counting());
    RoutineManager::Instance(host).Owner().Destroy();
    // Removes what was marked as destroyed, and has to run before the managers are counted.
    host.CollectDestroyed();
    EXPECT_EQ(Managers(), 0u);
    Frame();
    EXPECT_EQ(steps, 0) << "its routines went with it";
    // The new manager starts with no routines, so the following frame counts only this one and
    // steps goes from 0 to 1.
    RoutineManager::StartRoutine(host, Counting());
    EXPECT_EQ(Managers(), 1u);
    Frame();
    EXPECT_EQ(steps, 1);
}

} // namespace
} // namespace RoutineManagerTest
