#pragma once

#include "progression/quests/keys/DeferredMessage/EDeferredMessageType.h"
#include "ui/framework/popups/keys/PopupFillData.h"

#include <memory>

class DeferredMessageContext;

namespace Tarvesk::Windows {
class IWindowOpener;
}

// Sending a fill record: queued as a deferred message, or opened at once.
namespace Ui::Windows::PopupFillDataExtensions {

// A single message of the type holding the record; dropped without notice while a message of that
// type exists. True when it was queued.
bool Send(const std::shared_ptr<PopupFillData>& data, DeferredMessageContext& deferredMessage,
          Ecs::DeferredMessage::EDeferredMessageType type);
// Opens the centred popup window with the record now, past the queue.
void Open(const std::shared_ptr<PopupFillData>& data, Tarvesk::Windows::IWindowOpener& windowOpener);

} // namespace Ui::Windows::PopupFillDataExtensions
