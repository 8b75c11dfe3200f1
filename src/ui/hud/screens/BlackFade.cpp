/*
 * Queues a deferred message that carries cover-up data and names BlackFadeWindow as the window to
 * show it, and gives up quietly when no message could be created.
 */
#include "ui/hud/screens/BlackFade.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "ui/hud/screens/ScreenWindows.h"

namespace Ui {

void EnqueueBlackFade(DeferredMessageContext& deferred, const std::string& textKey) {
    DeferredMessageEntity* message = nullptr;
    // A request that is not single is always made.
    if (!Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            deferred, Ecs::DeferredMessage::EDeferredMessageType::CoverUpData, message, false)) {
        return;
    }
    // The action is empty but still callable, so the panel runs its full course and changes
    // nothing behind the cover.
    message->AddCoverUpActionData([] {}, textKey, true, false);
    message->AddWindowType(WindowTypeKey::Of<BlackFadeWindow>());
    message->isSelfSufficient(true);
}

} // namespace Ui
