/*
 * Puts together the popup that ResourcePurchasingProductModel shows when a successful purchase has
 * left more mailbox entries than there were before it. The blocks go one after another into a
 * single popup builder, between its Create and its Flush: icon, caption, text, a button and a
 * close button. The button leads on to the shop window, opened at the Mail category.
 */
#include "economy/store/OnlyShopWindow.h"
#include "economy/store/keys/EProductCategory.h"
#include "platform/math/Color.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/stations/purchasing/ResourcePurchasingPanelModel.h"

namespace Ui::ResourcePurchasing {

void ResourcePurchasingMailPopup::ShowPopup() {
    using namespace ::Ui::Popup;
    _popup.Create();
    IconBackgroundPopupBlockBuilderExtension::AddBackgroundIcon(_popup, EIconBackgroundBlockPosition::TopCenter)
        .SetIcon("Station.Mail")
        .SetIconSize(EIconPopupIconSize::x280)
        .SetColor(Platform::Color{1.0f, 1.0f, 1.0f, 1.0f})
        .SetBackgroundSize(EIconPopupIconSize::x380);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption)
        .SetLabel("Ui.Messages.BuyComplete.Caption");
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter)
        .SetLabel("ResetProgress.TopDescription");
    // The action runs at the click, after ShowPopup has returned, and reads _windowOpener through
    // this, so this object must outlive the button.
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("Ui.ResourcePurchasing.OpenMail.Button.Label", false)
        .SetAction([this] {
            _windowOpener.OpenWindow<::Ui::Store::OnlyShopWindow, ::Trade::EProductCategory>(
                ::Trade::EProductCategory::Mail, Tarvesk::Windows::EOpenWindowType::Default);
        });
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    _popup.Flush(false, false);
}

} // namespace Ui::ResourcePurchasing
