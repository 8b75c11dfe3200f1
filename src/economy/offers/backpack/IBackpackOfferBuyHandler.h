#pragma once

namespace Trade {
class IProduct;
}

namespace Ui::Offers {

// Does what a bought backpack offer needs in this scene beyond the store's own outcome.
class IBackpackOfferBuyHandler {
public:
    virtual ~IBackpackOfferBuyHandler() = default;
    virtual void OnBuy(const Trade::IProduct& product) = 0;
};

} // namespace Ui::Offers
