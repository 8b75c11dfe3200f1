#pragma once

// The main window under the popup scenes' window stacks, and their deferred queue with its indices.

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "support/ui/framework/windows/MainWindow.h"

namespace PopupTests {

using Support::Windows::MainWindow;

struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

} // namespace PopupTests
