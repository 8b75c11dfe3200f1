#pragma once

// The black cover over the screen, asked for through the deferred message queue: the queue opens the
// black-fade window itself, with the text shown behind the cover.

#include "ecs/DeferredMessage/DeferredMessageFwd.h"

#include <string>

namespace Ui {

// Not single: every request fades on its own, so one is always queued.
void EnqueueBlackFade(DeferredMessageContext& deferred, const std::string& textKey);

} // namespace Ui
