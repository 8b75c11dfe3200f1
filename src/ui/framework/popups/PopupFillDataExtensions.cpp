/*
 * Passes a shared fill record on in one of two ways: Send puts it in a deferred message and
 * reports whether one was made, while Open gives it to a PopupItemWindow and reports nothing.
 */
#include "ui/framework/popups/PopupFillDataExtensions.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "ui/framework/popups/PopupItemWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

namespace Ui::Windows::PopupFillDataExtensions {

bool Send(const std::shared_ptr<PopupFillData>& data, DeferredMessageContext& deferredMessage,
          Ecs::DeferredMessage::EDeferredMessageType type) {
    DeferredMessageEntity* message = nullptr;
    // The last argument asks for a single message. On false, message is not touched, since it may
    // still be null.
    if (!Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(deferredMessage, type, message, true))
        return false;
    // The message is already queued at this point; the record is attached before Send returns.
    message->AddPopupFillData(data);
    return true;
}

void Open(const std::shared_ptr<PopupFillData>& data, Tarvesk::Windows::IWindowOpener& windowOpener) {
    windowOpener.OpenWindow<PopupItemWindow, std::shared_ptr<PopupFillData>>(
        data, Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ui::Windows::PopupFillDataExtensions
