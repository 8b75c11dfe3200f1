#pragma once

// Least stand-in: the mutation purchase asks for the current coins offer now; the offers' rules
// complete the look-up. Until then no offer is current, so a shortage of coins opens the shop.

#include "economy/offers/keys/EOfferType.h"
#include "ecs/Offers/OffersFwd.h"

namespace Ecs::Offers::OffersContextExtensions {

// The Offers entity of that type that is the current offer, or none.
inline OffersEntity* FindCurrentOffer(OffersContext&, EOfferType) { return nullptr; }

} // namespace Ecs::Offers::OffersContextExtensions
