#pragma once

// The deferred queue's handlers of the subscription offer and of the purchase gift.

#include "economy/store/subscriptions/PurchaseGiftWindow.h"
#include "economy/store/subscriptions/SubscriptionWindow.h"
#include "progression/quests/deferred/handlers/WindowDeferredMessageHandlers.h"

namespace Ecs::DeferredMessage {

// Always taken: opens the subscription window with the message's SubscriptionData.
class SubscriptionDeferredMessageHandler final
    : public AWindowDeferredMessageHandler<Ui::Subscriptions::SubscriptionWindow> {
public:
    using Injection = Interfaces;
    using AWindowDeferredMessageHandler::AWindowDeferredMessageHandler;

    EDeferredMessageType Type() const override { return EDeferredMessageType::Subscription; }
    bool Accept(DeferredMessageEntity&) override { return true; }
    // A message without SubscriptionData is a programming error.
    void Apply(DeferredMessageEntity& message) override;
};

// Never takes a message: the gift's window is opened by its purchase listener. A gift message stays
// queued until its scene ends.
class PurchaseGiftDeferredMessageHandler final
    : public AWindowDeferredMessageHandler<Ui::PurchaseGift::PurchaseGiftWindow> {
public:
    using Injection = Interfaces;
    using AWindowDeferredMessageHandler::AWindowDeferredMessageHandler;

    EDeferredMessageType Type() const override { return EDeferredMessageType::PurchaseGift; }
    bool Accept(DeferredMessageEntity&) override { return false; }
    void Apply(DeferredMessageEntity&) override {}
};

} // namespace Ecs::DeferredMessage
