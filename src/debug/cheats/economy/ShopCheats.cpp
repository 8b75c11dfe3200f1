/*
 * Both cheats follow one path: a panel button fills the cheats popup with a grid of buttons,
 * closes the group and then opens the window. A grid button leads into the shop, an offer to its
 * tool or product window and a product to a yes/no question that may end at the purchaser. The
 * button actions run after the filling loop has ended, so they capture ids by value together with
 * the cheat's own pointer, and the cheat must outlive the buttons it registers.
 */
#include "debug/cheats/economy/ShopCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/CheatsPopup.h"
#include "economy/offers/keys/EOfferType.h"
#include "economy/offers/tools/ToolOfferWindow.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/ProductPreviewData.h"
#include "economy/store/ProductWindow.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/Offers/OffersMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/options/OptionsPanel.h"

#include <string>
#include <utility>
#include <vector>

namespace Ui::Cheats {

namespace ShopCheatsDrawing {

constexpr std::string_view PopupIcon = "UiIcons.Map";

// A grid group in the popup that grows with its rows.
void BeginGrid(CheatPopupPanelDrawer& popup, const std::string& caption, float width, float height) {
    // The group is left open on return: the caller adds its buttons and must then call EndGroup on
    // the same layout before opening the popup.
    popup.Layout()
        .BeginGroup(caption, ALayoutBuilder::DefaultGroup, -1.0f)
        .AddContentSizeFitter(Platform::Ui::EFitMode::Unconstrained, Platform::Ui::EFitMode::PreferredSize)
        .SetGridAndSpacing(width, height, ALayoutBuilder::Spacing);
}

void OpenPopup(Tarvesk::Windows::IWindowOpener& opener, std::string_view header) {
    opener.OpenWindow<CheatsPopupWindow, std::pair<std::string, std::string>>(
        {std::string(header), std::string(PopupIcon)}, Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace ShopCheatsDrawing

void OffersCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Offers", std::string(APanelDrawer::DefaultFolderIcon), false);
    drawer.AddButton("Offers", std::string("UiIcons.Ads"), [this] { ShowOffers(); });
    drawer.AddButton("OptionsWindow", [this] {
        _windowOpener.OpenWindow<Ui::Windows::OptionsWindow>(Tarvesk::Windows::EOpenWindowType::Default);
    });
    drawer.EndFolder();
}

void OffersCheats::ShowOffers() {
    using namespace ShopCheatsDrawing;
    BeginGrid(_popup, "Offers", 512.0f, 80.0f);
    // The group selects on the offer id, so offerId() is read below without a check, while the
    // product id is optional and needs one.
    for (OffersEntity* offer : _offers.Context().GetGroup(OffersMatcher::OfferId()).GetEntities()) {
        // An offer without a product id still gets a button, only with an empty label.
        const std::string label = offer->hasProductId() ? offer->productId().Value.Value() : std::string();
        // The popup stays open while offers come and go, so a press finds its offer again by id.
        _popup.AddButton(label, [this, id = offer->offerId().Value] {
            OffersEntity* current = GetEntityWithOfferId(_offers.Context(), id);
            if (current == nullptr) {
                D::Warning("[OffersCheats] The offer", id.Value(), "is gone: nothing opened");
                return;
            }
            OpenOffer(*current);
        });
    }
    _popup.Layout().EndGroup();
    OpenPopup(_windowOpener, "Offers");
}

void OffersCheats::OpenOffer(OffersEntity& offer) {
    // The offer type decides before the product id is looked at, so a tool offer needs no product.
    // An offer with no type at all falls through to the product window.
    if (offer.hasOfferType() && offer.offerType().Type == Ecs::Offers::EOfferType::Tools) {
        _windowOpener.OpenWindow<Ui::Offers::ToolOfferWindow, OffersEntity*>(
            &offer, Tarvesk::Windows::EOpenWindowType::Default);
        return;
    }
    // A missing product id becomes ProductId::None(), so the product window is opened in that case
    // too, with the offer itself passed beside it.
    Trade::ProductId product = offer.hasProductId() ? offer.productId().Value : Trade::ProductId::None();
    _windowOpener.OpenWindow<TradeImplementation::Ui::ProductWindow, TradeImplementation::Ui::ProductPreviewData>(
        TradeImplementation::Ui::ProductPreviewData(std::move(product), &offer, false),
        Tarvesk::Windows::EOpenWindowType::Default);
}

void PurchaseCheats::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton("Open Products...", [this] { ShowProducts(); });
}

void PurchaseCheats::ShowProducts() {
    using namespace ShopCheatsDrawing;
    BeginGrid(_popup, "", 384.0f, 60.0f);
    for (const auto& entry : _products.All()) {
        // The action keeps its own copy of the id, because the reference to the catalogue entry
        // ends with this turn of the loop.
        const Trade::ProductId id = entry.first;
        _popup.BuildButton([this, id] { AskToBuy(id); }).SetLabel(id.Value()).SetFontSize(24).Apply();
    }
    _popup.Layout().EndGroup();
    OpenPopup(_windowOpener, "Products");
}

void PurchaseCheats::AskToBuy(const Trade::ProductId& id) {
    using namespace Ui::Popup;
    // Create starts the popup and Flush finishes it; the label, buttons, background and close
    // button all go onto the same builder in between.
    _popupBuilder.Create();
    LabelPopupBlockBuilderExtension::AddLabel(_popupBuilder, ETextBlockPosition::MiddleCenterCaption)
        .SetString("Buy product: " + id.Value() + "?");
    // The parameter is a reference, but the capture copies the id, so the press can come after the
    // caller's id is gone.
    ButtonPopupBlockBuilderExtension::AddButton(_popupBuilder, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("Yes", true)
        .SetAction([this, id] { _purchaser.Buy(id, nullptr); });
    // No has no action attached, so pressing it never reaches the purchaser.
    ButtonPopupBlockBuilderExtension::AddButton(_popupBuilder, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("No", true);
    BackgroundBlockBuilderExtension::AddBackground(_popupBuilder);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popupBuilder, true, ECloseButtonBlockPosition::TopRight);
    _popupBuilder.Flush(true, false);
}

} // namespace Ui::Cheats
