#pragma once

// Shows a queued backpack offer once the player is back at the main window (the HUD).

#include "platform/di/Injection.h"
#include "progression/quests/deferred/IDeferredMessageHandler.h"
#include "ui/framework/windows/keys/IWindowsController.h"

namespace Ui::Offers {

class BackpackOfferWindowOpenProcessor;

// What BackpackOfferDeferredHandler keeps.
struct BackpackOfferDeferredHandlerNeeds {
    BackpackOfferWindowOpenProcessor& _processor;
};

// Never in progress itself: the window it opens makes the message self-sufficient, and the queue
// then holds it until the window completes it.
class BackpackOfferDeferredHandler final : public Ecs::DeferredMessage::IDeferredMessageHandler,
                                           public Tarvesk::Windows::IOnWindowChangeListener,
                                           private Platform::Di::Keeps<BackpackOfferDeferredHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::DeferredMessage::IDeferredMessageHandler,
                                               Tarvesk::Windows::IOnWindowChangeListener>;
    using Keeps::Keeps;

    Ecs::DeferredMessage::EDeferredMessageType Type() const override {
        return Ecs::DeferredMessage::EDeferredMessageType::BackpackOffer;
    }
    bool InProgress() const override { return false; }
    bool Accept(DeferredMessageEntity&) override { return _isMainWindow; }
    void Apply(DeferredMessageEntity& message) override;
    void OnWindowChange(Tarvesk::Windows::IWindow* window) override;

private:
    bool _isMainWindow = false;
};

} // namespace Ui::Offers
