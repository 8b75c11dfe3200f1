/*
 * Enters the offers' settings database, refill database and refill system in the given registry,
 * each under a string name; the two refill names match those in OffersInstallables.h.
 */
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/offers/refilling/RefillingItemSystem.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterOffers(Composition::Registry& registry) {
    registry.Add<Ui::Offers::Database::OfferSettingsDatabase>("OfferSettingsDatabase");
    registry.Add<RefillingItems::RefillingItemDatabase>("RefillingItems.RefillingItemDatabase");
    registry.Add<RefillingItems::RefillingItemSystem>("RefillingItemSystem");
}

} // namespace Registries
