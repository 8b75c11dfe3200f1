#pragma once

// What the backpack offers report of a purchase, until the offer reporters land.

#include "economy/offers/keys/Database/BackpackOfferElement.h"
#include "ecs/Offers/OffersFwd.h"

#include <string_view>

namespace Ui::Offers {

class IBackpackOfferBuyReport {
public:
    virtual ~IBackpackOfferBuyReport() = default;
    virtual void OnBuy(OffersEntity& offer, Database::EBackpackOfferType type) = 0;
};

// Where the window was opened from, for its open, buy and close events.
inline constexpr std::string_view BackpackOfferOpenFromKey = "Offer.Backpack.OpenFrom";

} // namespace Ui::Offers
