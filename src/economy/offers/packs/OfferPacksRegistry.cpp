#include "economy/offers/packs/OfferBonusSetPanel.h"
#include "economy/offers/packs/OfferStartupWindow.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// The pack drawers have no entry: no window of the game draws a pack, so no scene binds them.
void RegisterOfferPacks(Composition::Registry& registry) {
    registry.Add<Ui::Offers::OfferBonusSetPanel>("OfferBonusSetPanel");
    registry.Add<Ui::Offers::OfferStartupWindow>("OfferStartupWindow");
}

} // namespace Registries
