/*
 * Routes popup signals from the bus to the listeners. The constructor declares the signal, so it
 * is known before Initialize subscribes to it.
 */
#include "ui/framework/windows/common/PopupController.h"

#include <utility>

namespace Ui::Hud {

PopupController::PopupController(const PopupControllerNeeds& needs) : Keeps(needs) {
    _bus.DeclareSignal<OnPopUpSignal>();
}

void PopupController::Initialize() {
    const Platform::Di::SignalToken token =
        _bus.Subscribe<OnPopUpSignal>([this](const OnPopUpSignal& signal) { OnSignal(signal); });
    // The token identifies this subscription, so disposing the controller removes the handler that
    // captures it.
    _disposable.Add([this, token] { _bus.Unsubscribe<OnPopUpSignal>(token); });
}

void PopupController::OnSignal(const OnPopUpSignal& signal) {
    for (IPopupListener* listener : _listeners) {
        if (listener->IsAccept(signal)) {
            listener->Show(signal);
            return;
        }
    }
}

} // namespace Ui::Hud
