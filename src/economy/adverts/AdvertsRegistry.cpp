// The advert area's classes as the installers bind them.

#include "economy/adverts/AdNetworkSettings.h"
#include "economy/adverts/AdvertisePaidHandlers.h"
#include "economy/adverts/CheckInterstitialAllowanceSystem.h"
#include "economy/adverts/MediationAdvertise.h"
#include "economy/adverts/MediationRewarded.h"
#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Puts the advert services, the interstitial system and two settings types into the given
// registry, pairing each type with a string key. The same keys and types appear in the
// VARNHOLT_INSTALLABLE lines of AdvertsInstallables.h, so a renamed key or type has to be changed
// in both places.
void RegisterAdverts(Composition::Registry& registry) {
    registry.Add<Advertising::Mediation::MediationAdvertise>("MediationAdvertise");
    registry.Add<Advertising::Mediation::MediationRewarded>("MediationRewarded");
    registry.Add<Advertising::DefaultAdvertisePaidHandler>("DefaultAdvertisePaidHandler");
    registry.Add<TradeImplementation::RewardedAdvertiseProvider>("RewardedAdvertiseProvider");
    registry.Add<TradeImplementation::AdvertiseProvider>("AdvertiseProvider");
    registry.Add<Ecs::Shared::CheckInterstitialAllowanceSystem>("CheckInterstitialAllowanceSystem");
    registry.Add<Advertising::AdNetwork::AdNetworkSettings>("Advertising.AdNetwork.AdNetworkSettings");
    // Settings is an alias inside the class, so the type registered here is the namespace-level
    // MediationAdvertiseSettings.
    registry.Add<Advertising::Mediation::MediationAdvertise::Settings>(
        "Advertising.Mediation.MediationAdvertise.Settings");
}

} // namespace Registries
