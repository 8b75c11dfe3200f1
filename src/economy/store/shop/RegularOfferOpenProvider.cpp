#include "economy/store/shop/RegularOfferOpenProvider.h"

#include "economy/store/shop/ShopBuyProcessor.h"

namespace Ui::Store {

void RegularOfferOpenProvider::OnClick(const ShopShelfEntry& entry, const Trade::IProduct&) {
    _processor.OnOfferPressed(entry.Id);
}

} // namespace Ui::Store
