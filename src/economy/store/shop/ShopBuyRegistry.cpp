// The shop's buttons, texts, category listeners and purchase flow as the installers bind them.

#include "economy/store/shop/RegularOfferOpenProvider.h"
#include "economy/store/shop/ShopButtonsProvider.h"
#include "economy/store/shop/ShopBuyProcessor.h"
#include "economy/store/shop/ShopCategoryChangedProvider.h"
#include "economy/store/shop/ShopHelper.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterShopBuy(Composition::Registry& registry) {
    registry.Add<Ui::Store::RegularOfferOpenProvider>("RegularOfferOpenProvider");
    registry.Add<Ui::Store::ShopBuyProcessor>("ShopBuyProcessor");
    registry.Add<Ui::Store::ShopButtonsProvider>("ShopButtonsProvider");
    registry.Add<Ui::Store::ShopCategoryChangedProvider>("ShopCategoryChangedProvider");
    registry.Add<Ui::Store::ShopHelper>("ShopHelper");
}

} // namespace Registries
