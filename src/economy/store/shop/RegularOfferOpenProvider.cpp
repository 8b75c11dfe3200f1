/*
 * Sends a tap on a deal either to the product window or straight to the purchase flow, depending
 * on whether the product is among the asset's previews.
 */
#include "economy/store/shop/RegularOfferOpenProvider.h"

#include "economy/store/ProductPreviewData.h"
#include "economy/store/ProductWindow.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/shop/ShopBuyProcessor.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <algorithm>

namespace Ui::Store {

void RegularOfferOpenProvider::OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) {
    const auto& previews = _asset.ProductPreviews;
    if (std::find(previews.begin(), previews.end(), product.Id()) == previews.end()) {
        // This path buys by the entry's id, while the search and the window use the product's.
        _processor.OnOfferPressed(entry.Id);
        return;
    }
    _windowOpener.OpenWindow<TradeImplementation::Ui::ProductWindow, TradeImplementation::Ui::ProductPreviewData>(
        TradeImplementation::Ui::ProductPreviewData(product.Id(), nullptr, false),
        Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace Ui::Store
