/*
 * Queues a deferred message that carries the black fade window and a guarded callback, for the
 * code that handles the message to run later.
 */
#include "progression/tutorial/families/LocationFade.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/hud/screens/ScreenWindows.h"

#include <string>
#include <utility>

namespace Ecs::Duderos::Tutorial {

void QueueLocationFade(DeferredMessageContext& deferred, Platform::Tasks::CancellationToken alive,
                       std::function<void()> onLoadLocation) {
    DeferredMessageEntity* message = nullptr;
    // The new message comes back through the third argument and is used only after a true answer.
    if (!DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            deferred, DeferredMessage::EDeferredMessageType::CoverUpData, message, false)) {
        return;
    }
    message->AddCoverUpActionData(
        [alive = std::move(alive), call = std::move(onLoadLocation)] {
            // The token is read when the callback runs, not when it is queued, so a cancellation
            // in between still counts. The lambda owns both the token and the callback, since this
            // function has returned by then.
            if (!alive.IsCancelled()) call();
        },
        std::string(), false, false);
    message->AddWindowType(::Ui::WindowTypeKey::Of<::Ui::BlackFadeWindow>());
    message->isSelfSufficient(true);
}

} // namespace Ecs::Duderos::Tutorial
