// Reporting the failure of fire-and-forget tasks.

#include "core/tasks/TaskExtensions.h"

#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Platform::Tasks::Task;
using Zelk::Extensions::TaskExtensions;

// Wraps tasks that fail later, fail at once or succeed, and reads what reaches the captured log. A
// frame is advanced by hand, so the test decides when a waiting task goes on and can look at the
// log before and after. HandleExceptions watches a task up to its end, while OnComplete looks only
// at the state the task has when it is called. Nested exceptions are joined into one line from the
// outside in.
Task<> FailAfterFrame(Platform::Tasks::MainThreadScheduler& scheduler) {
    co_await scheduler.WaitForFrames(1);
    try {
        throw std::runtime_error("inner");
    } catch (...) {
        std::throw_with_nested(std::runtime_error("outer"));
    }
}

Task<int> Succeed(Platform::Tasks::MainThreadScheduler& scheduler) {
    co_await scheduler.WaitForFrames(1);
    co_return 3;
}

Task<> FailAtOnce() {
    throw std::runtime_error("at once");
    // Never reached, but its presence makes the function a coroutine. Without it the throw would
    // leave the call itself instead of being kept in a returned task.
    co_return;
}

struct Frames {
    void Next() {
        // The clock moves first, so that the scheduler already sees the new frame when it looks
        // for waits that are over.
        time.BeginFrame(0.1);
        scheduler.Update();
    }
    // Declared before the scheduler, which is built from it.
    Platform::Engine::EngineTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
};

TEST(TaskExtensionsTest, LogsTheWholeFailureOnceWhenTheTaskFaultsLater) {
    Platform::LogCapture log;
    Frames frames;
    Task<> task = TaskExtensions::HandleExceptions(FailAfterFrame(frames.scheduler));
    // The task is still waiting for its frame, so nothing has failed yet.
    EXPECT_TRUE(log.Lines().empty());
    frames.Next();
    ASSERT_TRUE(task.IsFaulted());
    ASSERT_EQ(log.Lines().size(), 1u); // observed: no second "unobserved" line when the task goes
    EXPECT_EQ(log.Lines()[0].level, Platform::ELogLevel::Error);
    EXPECT_EQ(log.Lines()[0].text, "[Error!] outer ---> inner");
}

TEST(TaskExtensionsTest, LogsAtOnceForAnAlreadyFaultedTaskAndNothingForSuccess) {
    Platform::LogCapture log;
    Frames frames;
    TaskExtensions::HandleExceptions(FailAtOnce());
    // No frame was advanced: the task had already faulted when it was wrapped, and the line is
    // there when the call returns.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[Error!] at once");

    log.Clear();
    Task<int> task = TaskExtensions::HandleExceptions(Succeed(frames.scheduler));
    frames.Next();
    EXPECT_EQ(task.Result(), 3);
    // A finished task without a failure adds no line either.
    TaskExtensions::OnComplete(task);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TaskExtensionsTest, OnCompleteLogsOnlyAFaultedTaskAndAnEmptyTaskIsANullArgument) {
    Platform::LogCapture log;
    Frames frames;
    Task<> running = FailAfterFrame(frames.scheduler);
    // The task has not finished, and this call leaves nothing behind that would report it later:
    // after the frame it takes a second call to produce the single line.
    TaskExtensions::OnComplete(running);
    EXPECT_TRUE(log.Lines().empty());
    frames.Next();
    TaskExtensions::OnComplete(running);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text, "[Error!] outer ---> inner");

    try {
        TaskExtensions::HandleExceptions(Task<>{});
        FAIL() << "an empty task was accepted";
    } catch (const Platform::Exception& error) {
        // The message is just the name of the parameter that was empty.
        EXPECT_STREQ(error.what(), "task");
    }
}

} // namespace
