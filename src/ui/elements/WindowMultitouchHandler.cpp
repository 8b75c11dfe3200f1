/*
 * Works out the host's multi-touch setting from the type of the window each change passes in; a
 * null window turns it off.
 */
#include "ui/elements/WindowMultitouchHandler.h"

#include "platform/ui/UiSystem.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

namespace Dudero {

void WindowMultitouchHandler::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    const bool multitouch = dynamic_cast<Tarvesk::Windows::IMultitouchWindow*>(window) != nullptr;
    Platform::Ui::SetMultiTouchEnabled(_host, multitouch);
}

} // namespace Dudero
