#pragma once

#include "economy/offers/keys/EOfferGroup.h"
#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"

class OffersEntity;

namespace Ecs::Offers {

// Fills the per-group queues of offers waiting to start, starts offers and answers whether an offer
// may show. Kept below the contexts so that the state machines' shared dependencies can hold it.
class IOfferController {
public:
    virtual ~IOfferController() = default;
    // Refills the group's queue when it ran dry and starts its first offer at once; none when nothing
    // is queued.
    virtual OffersEntity* StartNextOffer(EOfferGroup group) = 0;
    // Starts that offer, queued or not; none when no offer has the id.
    virtual OffersEntity* StartOffer(const TradeImplementation::Assets::OfferId& offerId) = 0;
    // As StartNextOffer, but only marks the offer to start at the player's next creation.
    virtual OffersEntity* PreparingToStartNextOffer(EOfferGroup group) = 0;
    // Starts every offer marked to start.
    virtual void StartReadyOffers() = 0;
    // Whether the offer may enter a queue now.
    virtual bool CanShowOffer(const TradeImplementation::Assets::OfferId& offerId) = 0;
};

} // namespace Ecs::Offers
