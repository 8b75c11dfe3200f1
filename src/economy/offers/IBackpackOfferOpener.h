#pragma once

// The way to the backpack offers from the HUD, the shop, the inventory and the start-up queue. The
// offers' own opener lives with the backpack offers, above the callers.

#include "economy/offers/keys/Database/BackpackOfferElement.h"
#include "economy/offers/keys/EBackpackOfferOpenType.h"

#include <utility>

namespace Ui::Offers {

class IBackpackOfferOpener {
public:
    virtual ~IBackpackOfferOpener() = default;
    // Whether an offer may be shown now: not to a VIP customer, and only when one suits the player.
    virtual bool CanOpen() = 0;
    // Opens the offer due for that occasion, if any; the customer is not asked.
    virtual void Open(EBackpackOfferOpenType openFrom) = 0;
    // The kind of offer that suits the player now; None when none does.
    virtual Database::EBackpackOfferType GetOfferType() = 0;
    // The kind of the current backpack offer and whether that kind was bought.
    virtual std::pair<Database::EBackpackOfferType, bool> SelectByOffer() = 0;
};

} // namespace Ui::Offers
