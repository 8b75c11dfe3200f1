/*
 * Opens the normal queue for ActivateDeferredMessageSystem, which leaves it alone until Active is
 * set.
 */
#include "progression/quests/deferred/activation/DeferredActivateProcessors.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"

namespace Ecs::DeferredMessage {

void ActivateQueue(DeferredMessageContext& context) {
    DeferredMessageEntity* queue = context.queueEntity();
    // Made with an empty list, so an activation that comes before the first message is not lost.
    if (queue == nullptr) queue = context.SetQueue({});
    queue->isActive(true);
}

void MapDeferredActivateProcessor::OnSplashStateChanged(Ui::ESplashState state) {
    if (state == Ui::ESplashState::HideBegin) ActivateQueue(_context);
}

} // namespace Ecs::DeferredMessage
