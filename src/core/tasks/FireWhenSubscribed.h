#pragma once

#include "platform/di/SignalBus.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

#include <functional>

namespace Zelk::Extensions {

// Fires the signal once on the project bus, as soon as the bus has it declared with a handler
// listening: looked at a frame after the start, then once a frame until then. Only a subscribed
// handler counts: a declaration an earlier scene left on the project bus, with this scene's handler
// not yet subscribed, is waited past. `fired` turns true just before the signal goes out, so the
// handler already sees it; the caller owns the task and `fired` together.
template <typename TSignal>
Platform::Tasks::Task<> FireWhenSubscribed(Platform::Tasks::MainThreadScheduler& scheduler,
                                           std::function<Platform::Di::SignalBus*()> projectBus,
                                           Platform::Tasks::CancellationToken token, TSignal signal, bool& fired) {
    co_await scheduler.WaitForFrames(1, token);
    for (;;) {
        Platform::Di::SignalBus* bus = projectBus ? projectBus() : nullptr;
        if (bus != nullptr && bus->IsDeclared<TSignal>() && bus->SubscriberCount<TSignal>() > 0) {
            fired = true;
            bus->Fire(signal);
            co_return;
        }
        co_await scheduler.WaitForFrames(1, token);
    }
}

} // namespace Zelk::Extensions
