#pragma once

// Until the backpack offers' view data and purchase land: the least forms the windows build
// against. Each goes when its own class arrives.

#include "economy/store/IStore.h"
#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "platform/di/Injection.h"
#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trade {
class IProduct;
}

namespace Ui::Offers {

// What a window shows of one offer.
struct BackpackOfferInfo {
    std::string BackpackId;
    std::vector<::Blueprints::Ingredient> Bonus;
    std::string Price;
    std::int32_t Size = 0;
    std::int32_t Broke = 0;
    std::string FakePrice;
    std::string DiscountImage;
    bool IsDiscount = false;
    std::int32_t DiscountDuration = 0;
};

class IBackpackOfferInfoBuilder {
public:
    virtual ~IBackpackOfferInfoBuilder() = default;
    virtual BackpackOfferInfo BuildOffer(const TradeImplementation::Assets::OfferId& id) = 0;
};

class IBackpackOfferPurchaseCallback {
public:
    virtual ~IBackpackOfferPurchaseCallback() = default;
    virtual void OnPurchase(const Trade::IProduct& product, Trade::EPurchaseResult result) = 0;
};

} // namespace Ui::Offers
