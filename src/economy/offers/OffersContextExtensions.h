#pragma once

// Look-ups over the project's Offers context that windows, buttons and purchases use to find an
// offer by kind or by product.

#include "economy/offers/keys/Database/BackpackOfferElement.h"
#include "economy/offers/keys/EOfferType.h"
#include "economy/store/keys/ProductId.h"
#include "ecs/Offers/OffersFwd.h"

namespace Ecs::Offers::OffersContextExtensions {

// Among the offers of that type, the first that is running now; none when no offer of the type is.
OffersEntity* FindCurrentOffer(OffersContext& context, EOfferType type);

// The first offer, in the context's entity order, that sells that product at its regular price.
// Offers without a product are passed over.
OffersEntity* FindOfferByProduct(OffersContext& context, const Trade::ProductId& id);

// The first offer, in the context's entity order, whose discount product is that one. Offers
// without a discount product are passed over.
OffersEntity* FindOfferByDiscountProduct(OffersContext& context, const Trade::ProductId& id);

// The Offers entity that sells one backpack of a choice now: the discount offer while it is still
// Available, else (bought or refused) the regular one; the only one set when the other is empty.
// None when the chosen offer has no entity.
OffersEntity* SelectBackpackOffer(OffersContext& context,
                                  const Ui::Offers::Database::BackpackOfferTypeElement& element);

} // namespace Ecs::Offers::OffersContextExtensions
