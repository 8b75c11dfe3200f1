#pragma once

// Least stand-ins: the offer controller that starts a shop offer on the HUD, and the product window
// a situational offer's message opens, belong to the offers and store features. Until those are
// built, starting an offer only writes a line, no offer may be shown, and the window is an empty
// class that only gives the message its window type.

#include "economy/offers/keys/IOfferController.h"
#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "platform/di/Injection.h"

namespace Ecs::Offers {

// Answers that no offer may be shown, writes the offer it was asked to start, and starts nothing.
class OfferController final : public IOfferController {
public:
    using Injection = Platform::Di::Interfaces<IOfferController>;
    bool CanShowOffer(const TradeImplementation::Assets::OfferId& offerId) override;
    void StartOffer(const TradeImplementation::Assets::OfferId& offerId) override;
};

} // namespace Ecs::Offers

namespace TradeImplementation::Ui {

// The window of one product offer.
class ProductWindow final {};

} // namespace TradeImplementation::Ui
