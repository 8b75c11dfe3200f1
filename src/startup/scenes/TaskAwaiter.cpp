/*
 * Coroutine waits that suspend on the main thread scheduler instead of blocking it.
 */
#include "startup/scenes/TaskAwaiter.h"

namespace Ecs {

Platform::Tasks::Task<> TaskAwaiter::WaitForFrames(Platform::Tasks::MainThreadScheduler& scheduler, int frames) {
    for (int i = 0; i < frames; ++i) co_await scheduler.WaitForFrames(1);
}

} // namespace Ecs

namespace Ecs::RemoteContent::Extensions {

// The scheduler and the network status are held by reference, so both must outlive the wait.
// Reachability is tested before the first pause, so an existing connection costs no delay.
Platform::Tasks::Task<> AsyncAwaitExtensions::WaitInternetConnection(const Platform::Engine::AsyncHandleBase&,
                                                                     Platform::Tasks::MainThreadScheduler& scheduler,
                                                                     const Platform::Engine::INetworkStatus& network) {
    while (!network.IsReachable()) co_await scheduler.WaitMilliseconds(CheckMilliseconds);
}

} // namespace Ecs::RemoteContent::Extensions
