/*
 * Builds the game account's and cloud save's popups on one popup builder. Each BuildPopup takes
 * the common frame from the base, adds its own button and flushes the result. Button actions call
 * back into the builder that made the popup, and from there sign in, sign out or quit.
 */
#include "ui/login/ServerSavePopups.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/engine/Application.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/styles/keys/EUiButtonType.h"
#include "ui/login/GameAccountLogInFacade.h"

namespace Ui::LogIn {

using namespace Ui::Popup;

// Returns the same injected builder it worked on, so the caller's blocks join the frame's. The
// caller must end with Flush; nothing here does.
Ui::Popup::IPopupBuilder& BaseServerSavePopupBuilder::BuildBasePopup(const std::string& iconId,
                                                                     const std::string& headerKey,
                                                                     const std::string& descriptionKey,
                                                                     bool showCloseButton) {
    // Comes before the blocks, because the four popups share this builder and each needs a popup
    // of its own to add to.
    _popupBuilder.Create();
    IconBackgroundPopupBlockBuilderExtension::AddBackgroundIcon(_popupBuilder, EIconBackgroundBlockPosition::TopCenter)
        .SetIcon(iconId)
        .SetColor(Platform::Color{0.0f, 0.0f, 0.0f, 1.0f})
        .SetIconSize(EIconPopupIconSize::x280)
        .SetBackgroundSize(EIconPopupIconSize::x380);
    LabelPopupBlockBuilderExtension::AddLabel(_popupBuilder, ETextBlockPosition::MiddleCenterCaption)
        .SetLabel(headerKey);
    LabelPopupBlockBuilderExtension::AddLabel(_popupBuilder, ETextBlockPosition::BottomCenterRestricted)
        .SetLabel(descriptionKey);
    BackgroundBlockBuilderExtension::AddBackground(_popupBuilder);
    if (showCloseButton)
        ClosePopupBlockBuilderExtension::AddCloseButton(_popupBuilder, true, ECloseButtonBlockPosition::TopRight);
    return _popupBuilder;
}

void NoInternetPopupBuilder::BuildPopup() {
    IPopupBuilder& popup = _base.BuildBasePopup(Icon, Header, Description, true);
    // No action is set on this button, unlike those of the other three popups.
    ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(Button, false);
    popup.Flush(true, false);
}

void DisconnectAccountPopupBuilder::BuildPopup() {
    IPopupBuilder& popup = _base.BuildBasePopup(Icon, Header, Description, true);
    // The action holds this builder by pointer, so the builder must still exist when the button is
    // pressed.
    ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(Button, false)
        .SetStyle(Ui::Styles::EUiButtonType::BlackOrangeRedText)
        .SetAction([this] { OnDisconnect(); });
    popup.Flush(true, false);
}

// The order matters: the sign-in record is written from the facade's status at the time of the
// save. Saved before the sign-out, it would still say signed in, and the next start would sign in
// silently again.
void DisconnectAccountPopupBuilder::OnDisconnect() {
    _logInFacade.LogOut();
    _saveBridge.Save(false);
}

// Unlike the other popups, this one looks its description up itself, because the service's name
// has to be put into the translated text before the frame gets it.
void SaveAccountConnectionPopupBuilder::BuildPopup() {
    // The finished text stands in the place of a key: a text that is no key shows as it is.
    const std::string description = Zelk::Extensions::StringExtensions::FormatFrom(
        _localization.Find(Description).Str(), _localization.Find(ServiceName).Str());
    // This is the local, finished text; the constant with the capital letter is only the key it
    // was made from.
    IPopupBuilder& popup = _base.BuildBasePopup(Icon, Header, description, true);
    ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::IconButton, EButtonBlockPosition::Bottom)
        .SetLabel(Button, false)
        .SetIcon(ButtonIcon)
        .ColorizeIcon(true)
        .SetAction([this] { OnConnect(); });
    popup.Flush(true, false);
}

// The overlay goes up before the sign-in starts, since the status change that follows the answer
// takes it down. Shown afterwards, it could cover the screen once a quick answer had already come.
void SaveAccountConnectionPopupBuilder::OnConnect() {
    // A scene without the overlay's element has nothing to show.
    if (_dudero.hasPurchaseOverlay()) _dudero.ReplacePurchaseOverlay(true);
    _logInFacade.LogIn();
}

void AccountConnectedQuitPopupBuilder::BuildPopup() {
    // The false leaves out the frame's close button.
    IPopupBuilder& popup = _base.BuildBasePopup(Icon, Header, Description, false);
    ButtonPopupBlockBuilderExtension::AddButton(popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(Button, false)
        .SetAction([this] { QuitAppOnAccountConnected(); });
    BackgroundBlockBuilderExtension::AddBackground(popup);
    popup.Flush(true, false);
}

void AccountConnectedQuitPopupBuilder::QuitAppOnAccountConnected() { _application.Quit(); }

} // namespace Ui::LogIn
