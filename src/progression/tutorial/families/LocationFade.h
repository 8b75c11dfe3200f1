#pragma once

// The black fade that takes the player to another location: a deferred cover-up message, not
// single, that the black fade window shows; once the screen is black the window calls back and
// the step that queued it sends the player on.

#include "platform/tasks/Cancellation.h"

#include <functional>

class DeferredMessageContext;

namespace Ecs::Duderos::Tutorial {

// Queues the fade (on every call: an earlier one is not looked for). The message outlives the step
// that queued it, so the callback runs only while `alive` has not been cancelled. Nothing is queued
// when the queue makes no message.
void QueueLocationFade(DeferredMessageContext& deferred, Platform::Tasks::CancellationToken alive,
                       std::function<void()> onLoadLocation);

} // namespace Ecs::Duderos::Tutorial
