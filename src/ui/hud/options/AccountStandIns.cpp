/*
 * Each BuildPopup logs a warning and returns normally, so a caller sees neither a popup nor an
 * exception; the methods are virtual, so a derived builder can replace them.
 */
#include "ui/hud/options/AccountStandIns.h"

#include "services/logging/D.h"

namespace Ui::Windows {

void SaveAccountConnectionPopupBuilder::BuildPopup() {
    D::Warning("[SaveAccountConnectionPopupBuilder] Refused: the connection popup is not built yet");
}

void DisconnectAccountPopupBuilder::BuildPopup() {
    D::Warning("[DisconnectAccountPopupBuilder] Refused: the disconnection popup is not built yet");
}

void NoInternetPopupBuilder::BuildPopup() {
    D::Warning("[NoInternetPopupBuilder] Refused: the no-internet popup is not built yet");
}

} // namespace Ui::Windows
