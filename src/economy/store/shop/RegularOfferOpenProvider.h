#pragma once

#include "economy/store/shop/IShopDealButton.h"
#include "platform/di/Injection.h"

namespace TradeImplementation::Assets {
class ProductsDatabaseAsset;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Store {

class ShopBuyProcessor;

// What RegularOfferOpenProvider keeps.
struct RegularOfferOpenProviderNeeds {
    ShopBuyProcessor& _processor;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const TradeImplementation::Assets::ProductsDatabaseAsset& _asset;
};

// The deals of every category without a provider of its own: always listed. A press on a product
// the catalogue presents first opens the product window on it; any other buys the entry's product
// through the shop's purchase flow.
class RegularOfferOpenProvider final : public IOfferOpenProvider,
                                       private Platform::Di::Keeps<RegularOfferOpenProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferOpenProvider>;
    using Keeps::Keeps;

    Trade::EProductCategory Category() const override { return Trade::EProductCategory::Default; }
    bool IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const override { return true; }
    void OnClick(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
};

} // namespace Ui::Store
