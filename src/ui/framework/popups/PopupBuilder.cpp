/*
 * Holds one popup between Create and Flush, then hands it to a PopupWindow or puts it in a
 * deferred message. Blocks are added in between through Current(), which is null outside that
 * span. Flush takes the popup out of the builder before passing it on, so the builder keeps no
 * share of it.
 */
#include "ui/framework/popups/PopupBuilder.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/core/Exception.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/logging/D.h"
#include "ui/framework/popups/PopupWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <utility>

namespace Ui::Popup {

IPopupBuilder& PopupBuilder::Create() {
    if (_current != nullptr) {
        D::Error("[PopupBuilder] Attempt to reopen the popup! Building: " + _current->ToString());
    }
    _current = std::make_shared<PopupData>();
    return *this;
}

void PopupBuilder::Flush(bool showImmediate, bool isSingle) {
    // Idle from here on, also when what follows throws.
    std::shared_ptr<PopupData> data = std::exchange(_current, nullptr);
    if (data == nullptr) {
        throw Platform::Exception("[PopupBuilder] Flush without a popup being built",
                                  "Call Create and add the blocks before Flush");
    }
    // The immediate way ignores isSingle, which matters only to the queue.
    if (showImmediate) {
        _windowOpener.OpenWindow<PopupWindow, std::shared_ptr<PopupData>>(std::move(data),
                                                                          Tarvesk::Windows::EOpenWindowType::Default);
        return;
    }
    DeferredMessageEntity* message = nullptr;
    // On false there is no message to fill, so the popup is dropped here and the caller is not
    // told.
    if (!Ecs::DeferredMessage::DeferredMessageExtensions::Create(
            _deferredMessage, Ecs::DeferredMessage::EDeferredMessageType::Popup, message, isSingle)) {
        return;
    }
    // Attached before Enqueue, so the message already carries its popup when it enters the queue.
    message->AddPopupData(std::move(data));
    Ecs::DeferredMessage::DeferredMessageExtensions::Enqueue(_deferredMessage, *message);
}

} // namespace Ui::Popup
