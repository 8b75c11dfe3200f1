/*
 * Adds the classes behind the backpack offers to the composition registry: buying, deferred
 * messages, offer data, opening and backpack selection. The windows, the panels and their
 * presenters are not added here.
 */
#include "economy/offers/backpack/BackpackOfferBuyHandler.h"
#include "economy/offers/backpack/BackpackOfferBuyProcessor.h"
#include "economy/offers/backpack/BackpackOfferDeferredHandler.h"
#include "economy/offers/backpack/BackpackOfferInfoFiller.h"
#include "economy/offers/backpack/BackpackOfferOpenParts.h"
#include "economy/offers/backpack/BackpackOfferOpener.h"
#include "economy/offers/backpack/BackpackOfferWindowOpenProcessor.h"
#include "economy/offers/backpack/BackpackSelectProviders.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Each class is added under a string equal to its own name. The string is written out separately,
// so renaming a class does not change it and both have to be kept in step. A new entry also needs
// the header that defines its class included above.
void RegisterBackpackOffer(Composition::Registry& registry) {
    registry.Add<Ui::Offers::BackpackOfferBuyHandler>("BackpackOfferBuyHandler");
    registry.Add<Ui::Offers::BackpackOfferBuyProcessor>("BackpackOfferBuyProcessor");
    registry.Add<Ui::Offers::BackpackOfferDeferredHandler>("BackpackOfferDeferredHandler");
    registry.Add<Ui::Offers::BackpackOfferInfoFiller>("BackpackOfferInfoFiller");
    registry.Add<Ui::Offers::BackpackOfferOpener>("BackpackOfferOpener");
    registry.Add<Ui::Offers::BackpackOfferWindowOpenProcessor>("BackpackOfferWindowOpenProcessor");
    registry.Add<Ui::Offers::GameplayBackpackSelectProvider>("GameplayBackpackSelectProvider");
    registry.Add<Ui::Offers::LocationOfferOfferBackpackOfferOpenPart>("LocationOfferOfferBackpackOfferOpenPart");
    registry.Add<Ui::Offers::MapBackpackSelectProvider>("MapBackpackSelectProvider");
    registry.Add<Ui::Offers::NoSlotsOfferBackpackOfferOpenPart>("NoSlotsOfferBackpackOfferOpenPart");
    registry.Add<Ui::Offers::RegularOfferBackpackOfferOpenPart>("RegularOfferBackpackOfferOpenPart");
}

} // namespace Registries
