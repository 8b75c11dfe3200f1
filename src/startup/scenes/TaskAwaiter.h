#pragma once

#include "platform/engine/AsyncHandle.h"
#include "platform/engine/DeviceStatus.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

namespace Ecs {

// Frame waits for code that awaits: each yield resumes on the main thread in a later frame.
struct TaskAwaiter {
    // Completes after `frames` yields; 0 or less completes at once, without yielding.
    static Platform::Tasks::Task<> WaitForFrames(Platform::Tasks::MainThreadScheduler& scheduler, int frames);
    static Platform::Tasks::Task<> WaitForFrames(Platform::Tasks::MainThreadScheduler& scheduler) {
        return WaitForFrames(scheduler, 1);
    }
};

} // namespace Ecs

namespace Ecs::RemoteContent::Extensions {

struct AsyncAwaitExtensions {
    static constexpr std::int64_t CheckMilliseconds = 100;

    // Completes as soon as the internet is reachable, looking again every 100 ms of real time. The
    // handle is the operation that needs the connection; it is not read.
    static Platform::Tasks::Task<> WaitInternetConnection(const Platform::Engine::AsyncHandleBase& handle,
                                                          Platform::Tasks::MainThreadScheduler& scheduler,
                                                          const Platform::Engine::INetworkStatus& network);
};

} // namespace Ecs::RemoteContent::Extensions
