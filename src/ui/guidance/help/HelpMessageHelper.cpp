/*
 * Decides whether a one-time help message may be queued, and queues it. ShowOnce first asks
 * WasShown, which reads the list in the shared context, then creates, fills and enqueues a
 * deferred message. Nothing here writes that list, so until the kind is recorded elsewhere a
 * repeated request is held back only by Create.
 */
#include "ui/guidance/help/HelpMessageHelper.h"

#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/Assert.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/guidance/help/HelpMessageWindow.h"

#include <algorithm>

namespace Ui::HelpMessage::Systems {

namespace Deferred = Ecs::DeferredMessage::DeferredMessageExtensions;

bool HelpMessageHelper::WasShown(Ecs::Shared::EHelpMessageType type) const {
    VARNHOLT_ASSERT(_shared != nullptr, "A help stand-in asked the helper's own answer");
    SharedContext& shared = _shared->Context();
    // No list at all means no kind was recorded yet, so it answers false like an empty list.
    if (!shared.hasShownHelpMessages()) return false;
    const auto& shown = shared.shownHelpMessages().List;
    return std::find(shown.begin(), shown.end(), type) != shown.end();
}

DeferredMessageEntity* HelpMessageHelper::ShowOnce(Ecs::Shared::EHelpMessageType type) {
    if (WasShown(type)) return nullptr;
    VARNHOLT_ASSERT(_deferred != nullptr, "A help stand-in asked the helper's own answer");
    DeferredMessageEntity* message = nullptr;
    if (!Deferred::Create(*_deferred, Ecs::DeferredMessage::EDeferredMessageType::Help, message, true)) return nullptr;
    // Filled before it is queued, so the queue's watchers never meet a half-made message.
    message->AddWindowType(::Ui::WindowTypeKey::Of<HelpMessageWindow>());
    message->isSelfSufficient(true);
    message->AddHelpMessage(type);
    Deferred::Enqueue(*_deferred, *message);
    return message;
}

} // namespace Ui::HelpMessage::Systems
