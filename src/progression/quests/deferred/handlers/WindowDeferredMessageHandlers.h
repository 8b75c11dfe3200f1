#pragma once

// The handlers that show a message in a window of their own and keep it current while that window
// is on top: popups, generic popups, the shop and the motorcycle offer.

#include "economy/store/MotorcycleOfferWindow.h"
#include "economy/store/OnlyShopWindow.h"
#include "platform/di/Injection.h"
#include "progression/quests/deferred/IDeferredMessageHandler.h"
#include "ui/framework/popups/PopupItemWindow.h"
#include "ui/framework/popups/PopupWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/IWindowsController.h"

namespace Ecs::DeferredMessage {

// In progress while the top window is an instance of TWindow (or of a class derived from it).
template <typename TWindow>
class AWindowDeferredMessageHandler : public IDeferredMessageHandler, public Tarvesk::Windows::IOnWindowChangeListener {
public:
    using Interfaces = Platform::Di::Interfaces<IDeferredMessageHandler, Tarvesk::Windows::IOnWindowChangeListener>;

    explicit AWindowDeferredMessageHandler(Tarvesk::Windows::IWindowOpener& opener) : _opener(opener) {}

    bool InProgress() const override { return _inProgress; }
    void OnWindowChange(Tarvesk::Windows::IWindow* window) override {
        _inProgress = dynamic_cast<TWindow*>(window) != nullptr;
    }

protected:
    Tarvesk::Windows::IWindowOpener& _opener;
    bool _inProgress = false;
};

} // namespace Ecs::DeferredMessage

namespace Ecs::DeferredMessage {

// Waits while a popup is on top; opens PopupWindow with the message's PopupData.
class PopupDeferredMessageHandler final : public AWindowDeferredMessageHandler<Ui::Popup::PopupWindow> {
public:
    using Injection = Interfaces;
    using AWindowDeferredMessageHandler::AWindowDeferredMessageHandler;

    EDeferredMessageType Type() const override { return EDeferredMessageType::Popup; }
    bool Accept(DeferredMessageEntity& message) override;
    void Apply(DeferredMessageEntity& message) override;
};

// Takes fill records of the centred popup kind, whatever is on top; opens PopupItemWindow with it.
class PopupGenericDeferredMessageHandler final : public AWindowDeferredMessageHandler<Ui::Windows::PopupItemWindow> {
public:
    using Injection = Interfaces;
    using AWindowDeferredMessageHandler::AWindowDeferredMessageHandler;

    EDeferredMessageType Type() const override { return EDeferredMessageType::PopupGeneric; }
    bool Accept(DeferredMessageEntity& message) override;
    void Apply(DeferredMessageEntity& message) override;
};

// Always taken; opens the shop on the message's ProductCategory.
class ShopDeferredMessageHandler final : public AWindowDeferredMessageHandler<Ui::Store::OnlyShopWindow> {
public:
    using Injection = Interfaces;
    using AWindowDeferredMessageHandler::AWindowDeferredMessageHandler;

    EDeferredMessageType Type() const override { return EDeferredMessageType::Shop; }
    bool Accept(DeferredMessageEntity&) override { return true; }
    void Apply(DeferredMessageEntity& message) override;
};

// Opens the motorcycle offer without argument.
class MotorcycleDeferredHandler final : public AWindowDeferredMessageHandler<Ui::Offers::MotorcycleOfferWindow> {
public:
    using Injection = Interfaces;
    using AWindowDeferredMessageHandler::AWindowDeferredMessageHandler;

    EDeferredMessageType Type() const override { return EDeferredMessageType::Motorcycle; }
    bool Accept(DeferredMessageEntity& message) override;
    void Apply(DeferredMessageEntity& message) override;
};

} // namespace Ecs::DeferredMessage
