/*
 * Opens the subscription window for a queued message, passing on the subscription id, sheet and
 * callback that the message carries.
 */
#include "economy/store/subscriptions/SubscriptionDeferredHandlers.h"

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/core/Exception.h"

namespace Ecs::DeferredMessage {

void SubscriptionDeferredMessageHandler::Apply(DeferredMessageEntity& message) {
    // Checked first, because the data read below is what the window's argument is made of.
    if (!message.hasSubscriptionData())
        throw Platform::Exception("[SubscriptionDeferredMessageHandler] The message " + message.id().Value.ToString() +
                                      " has no SubscriptionData",
                                  "Add it when the message is posted");
    const auto& data = message.subscriptionData();
    // The sheet number is passed on as it stands, with no range check here.
    _opener.OpenWindow<Ui::Subscriptions::SubscriptionWindow, Ui::Subscriptions::SubscriptionWindowArgument>(
        {data.SubscriptionId, data.Sheet, data.Callback}, Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ecs::DeferredMessage
