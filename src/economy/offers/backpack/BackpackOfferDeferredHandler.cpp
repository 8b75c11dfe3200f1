/*
 * Hands queued messages to the window processor and tracks whether the main window is showing.
 */
#include "economy/offers/backpack/BackpackOfferDeferredHandler.h"

#include "economy/offers/backpack/BackpackOfferWindowOpenProcessor.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

namespace Ui::Offers {

void BackpackOfferDeferredHandler::Apply(DeferredMessageEntity& message) { _processor.Open(message); }

void BackpackOfferDeferredHandler::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    // A null window also gives false, since dynamic_cast keeps null.
    _isMainWindow = dynamic_cast<Tarvesk::Windows::IMainWindow*>(window) != nullptr;
}

} // namespace Ui::Offers
