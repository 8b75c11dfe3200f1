/*
 * Decides when a queued message may be shown and opens the window that fits it, passing along the
 * payload the message carries. Accept answers without side effects, while Apply opens the window
 * through the shared _opener and throws when a required payload is absent. The _inProgress flag
 * that holds back a popup is kept by the base class from window changes.
 */
#include "progression/quests/deferred/handlers/WindowDeferredMessageHandlers.h"

#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/core/Exception.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "ui/framework/popups/keys/PopupFillData.h"

#include <memory>
#include <string>

namespace Ecs::DeferredMessage {

namespace {

// Never returns, so callers can read the component right after their check without an else branch.
[[noreturn]] void Missing(const char* handler, const DeferredMessageEntity& message, const char* component) {
    throw Platform::Exception(std::string("[") + handler + "] The message " + message.id().Value.ToString() +
                                  " has no " + component,
                              "Add it when the message is posted");
}

} // namespace

bool PopupDeferredMessageHandler::Accept(DeferredMessageEntity&) { return !_inProgress; }

void PopupDeferredMessageHandler::Apply(DeferredMessageEntity& message) {
    if (!message.hasPopupData() || message.popupData().Value == nullptr)
        Missing("PopupDeferredMessageHandler", message, "PopupData");
    _opener.OpenWindow<Ui::Popup::PopupWindow, std::shared_ptr<Ui::Popup::PopupData>>(
        message.popupData().Value, Tarvesk::Windows::EOpenWindowType::Default);
}

bool PopupGenericDeferredMessageHandler::Accept(DeferredMessageEntity& message) {
    // A missing or null record is declined here without an exception; the Type read below depends
    // on this test.
    if (!message.hasPopupFillData() || message.popupFillData().Value == nullptr) return false;
    return message.popupFillData().Value->Type == Ui::Windows::PopupDrawers::EPopupWindowType::Popup;
}

void PopupGenericDeferredMessageHandler::Apply(DeferredMessageEntity& message) {
    // Apply repeats the test because it dereferences nothing on trust from Accept: called with no
    // record, it throws with the message's id.
    if (!message.hasPopupFillData() || message.popupFillData().Value == nullptr)
        Missing("PopupGenericDeferredMessageHandler", message, "PopupFillData");
    _opener.OpenWindow<Ui::Windows::PopupItemWindow, std::shared_ptr<Ui::Windows::PopupFillData>>(
        message.popupFillData().Value, Tarvesk::Windows::EOpenWindowType::Default);
}

void ShopDeferredMessageHandler::Apply(DeferredMessageEntity& message) {
    if (!message.hasProductCategory()) Missing("ShopDeferredMessageHandler", message, "ProductCategory");
    _opener.OpenWindow<Ui::Store::OnlyShopWindow, Trade::EProductCategory>(message.productCategory().Value,
                                                                           Tarvesk::Windows::EOpenWindowType::Default);
}

bool MotorcycleDeferredHandler::Accept(DeferredMessageEntity& message) {
    // The type component is checked first, so a message without one is refused and not read.
    return message.hasType() && message.type().Value == EDeferredMessageType::Motorcycle;
}

void MotorcycleDeferredHandler::Apply(DeferredMessageEntity&) {
    _opener.OpenWindow<Ui::Offers::MotorcycleOfferWindow>(Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ecs::DeferredMessage
