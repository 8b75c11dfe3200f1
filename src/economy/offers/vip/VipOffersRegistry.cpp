// The VIP chest and motorcycle offers' classes as the installers bind them.

#include "economy/offers/vip/ChestOffer.h"
#include "economy/offers/vip/MotorcycleOffer.h"
#include "economy/offers/vip/VipOfferSystems.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

// Both panels go in through AddPanel, the other classes through plain Add. Each string equals its
// class's name without the namespace, so renaming a class touches both on its entry.
void RegisterVipOffers(Composition::Registry& registry) {
    registry.Add<Ecs::DeferredMessage::ChestOfferDeferredMessageHandler>("ChestOfferDeferredMessageHandler");
    registry.Add<Ui::Offers::ChestOfferModel>("ChestOfferModel");
    Tarvesk::Windows::AddPanel<Ui::Offers::ChestOfferPanel>(registry, "ChestOfferPanel");
    registry.Add<Ui::Offers::ChestOfferPresenter>("ChestOfferPresenter");
    registry.Add<Ui::Offers::ChestStageChangeSystem>("ChestStageChangeSystem");
    registry.Add<Ui::Offers::MotorcycleAddedSetTravelCostMultiplierSystem>(
        "MotorcycleAddedSetTravelCostMultiplierSystem");
    // The panel keeps references to the model and presenter registered after it, and the model
    // keeps one to the presenter, so these three entries belong together.
    Tarvesk::Windows::AddPanel<Ui::Offers::MotorcycleOfferPanel>(registry, "MotorcycleOfferPanel");
    registry.Add<Ui::Offers::MotorcycleOfferPanelModel>("MotorcycleOfferPanelModel");
    registry.Add<Ui::Offers::MotorcycleOfferPanelPresenter>("MotorcycleOfferPanelPresenter");
}

} // namespace Registries
