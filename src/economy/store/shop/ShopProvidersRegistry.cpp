// The shop's open providers of each category, with the least window and reporter they open and
// call, as the installers bind them.

#include "economy/store/DropboxAnalytics.h"
#include "economy/store/shop/providers/OpenProviders.h"
#include "economy/store/shop/providers/TimedOfferOpenProviders.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Binds each class under a name equal to its own. The names are plain strings the compiler does
// not compare with the types, so renaming a class means changing both halves of its line. The
// entries run alphabetically, which makes a missing or doubled one easy to spot.
void RegisterShopProviders(Composition::Registry& registry) {
    registry.Add<Ui::Store::BackpackOpenProvider>("BackpackOpenProvider");
    registry.Add<Ui::Store::ChestVipOpenProvider>("ChestVipOpenProvider");
    registry.Add<Ui::Store::DailyDropOpenProvider>("DailyDropOpenProvider");
    registry.Add<Ui::Store::DailyOpenProvider>("DailyOpenProvider");
    // The one entry that is not an open provider; its header is included separately from those of
    // the providers.
    registry.Add<Ui::Store::DropboxAnalytics>("DropboxAnalytics");
    registry.Add<Ui::Store::DropboxOpenGameplayProvider>("DropboxOpenGameplayProvider");
    registry.Add<Ui::Store::DropboxOpenMapProvider>("DropboxOpenMapProvider");
    registry.Add<Ui::Store::EmptyButtonOpenProvider>("EmptyButtonOpenProvider");
    registry.Add<Ui::Store::MotorcycleOpenProvider>("MotorcycleOpenProvider");
    registry.Add<Ui::Store::PetOfferOpenProvider>("PetOfferOpenProvider");
    registry.Add<Ui::Store::PurchaseGiftOpenProvider>("PurchaseGiftOpenProvider");
    registry.Add<Ui::Store::SetOfferOpenProvider>("SetOfferOpenProvider");
    registry.Add<Ui::Store::SubscriptionOfferOpenProvider>("SubscriptionOfferOpenProvider");
}

} // namespace Registries
