#pragma once

#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"

namespace Ecs::Offers {

// Shows and starts shop offers: the started offer becomes the current one until its duration has
// passed. Kept below the contexts so that the state machines' shared dependencies can hold it.
class IOfferController {
public:
    virtual ~IOfferController() = default;
    // Whether the offer may be shown to this player now.
    virtual bool CanShowOffer(const TradeImplementation::Assets::OfferId& offerId) = 0;
    virtual void StartOffer(const TradeImplementation::Assets::OfferId& offerId) = 0;
};

} // namespace Ecs::Offers
