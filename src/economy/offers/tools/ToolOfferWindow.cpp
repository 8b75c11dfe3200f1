/*
 * Builds the tool offer window's two panels and hands the product of the opened offer to the tool
 * panel. AddControllers must run before Open, since it sets the panel pointer that Open uses.
 */
#include "economy/offers/tools/ToolOfferWindow.h"

#include "economy/offers/tools/ToolOfferPanel.h"
#include "ecs/Offers/OffersEntity.h"
#include "platform/core/Exception.h"
#include "ui/framework/windows/common/BackgroundPanels.h"

namespace Ui::Offers {

void ToolOfferWindow::AddControllers() {
    AddController<::Ui::Hud::BackgroundPanel>();
    _panel = &AddController<ToolOfferPanel>();
}

void ToolOfferWindow::Open(OffersEntity* const& offer) {
    // The null test comes first, so hasProductId is never called on a missing offer.
    if (offer == nullptr || !offer->hasProductId())
        throw Platform::Exception("[ToolOfferWindow] opened with no offer or an offer that sells no product");
    if (_panel == nullptr) {
        throw Platform::Exception("[ToolOfferWindow] opened before its panel was added",
                                  "Open it through the window opener, which initializes it first");
    }
    _panel->Open(offer->productId().Value);
}

} // namespace Ui::Offers
