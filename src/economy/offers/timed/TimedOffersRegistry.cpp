/*
 * Adds the strategy, controller, listeners and systems of the timed offers to the composition
 * registry, each under its class name without the namespace. Only types are named here; the
 * interfaces a class serves stand in its own Injection alias.
 */
#include "economy/offers/timed/ChestVipPurchaseListener.h"
#include "economy/offers/timed/OfferController.h"
#include "economy/offers/timed/OfferLifecycleSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterTimedOffers(Composition::Registry& registry) {
    // NextOfferSystem keeps a reference to this strategy and runs it for each ended offer.
    registry.Add<Ecs::EndOfferStrategy>("EndOfferStrategy");
    registry.Add<Ecs::Offers::BlockNecrodogOffersListener>("BlockNecrodogOffersListener");
    registry.Add<Ecs::Offers::BlockNotRepurchasableOfferSystem>("BlockNotRepurchasableOfferSystem");
    registry.Add<Ecs::Offers::ChestVipPurchaseListener>("ChestVipPurchaseListener");
    registry.Add<Ecs::Offers::EndShowOfferListener>("EndShowOfferListener");
    registry.Add<Ecs::Offers::EndTimeOfferListener>("EndTimeOfferListener");
    registry.Add<Ecs::Offers::NextOfferSystem>("NextOfferSystem");
    // The end listeners, the coins system and StartOffersSystem reach this class through
    // IOfferController.
    registry.Add<Ecs::Offers::OfferController>("OfferController");
    registry.Add<Ecs::Offers::OfferTimeRefuseSystem>("OfferTimeRefuseSystem");
    registry.Add<Ecs::Offers::PetShowOfferSystem>("PetShowOfferSystem");
    registry.Add<Ecs::Offers::StartNextCoinsOfferShowSystem>("StartNextCoinsOfferShowSystem");
    registry.Add<Ecs::Offers::StartOffersSystem>("StartOffersSystem");
    registry.Add<Ecs::Offers::UpdateShowCountOfferListener>("UpdateShowCountOfferListener");
}

} // namespace Registries
