// The store's windows and the shop panel, as the installers bind them.

#include "economy/store/ChestOfferWindow.h"
#include "economy/store/MotorcycleOfferWindow.h"
#include "economy/store/OnlyShopWindow.h"
#include "economy/store/OrganizerBackgroundPanel.h"
#include "economy/store/ShopPanelPresenter.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

// Adds the store's windows and the shop panel's presenter under their unqualified class names.
// MotorcycleOfferWindow comes from Ui::Offers, the others from Ui::Store.
void RegisterStore4(Composition::Registry& registry) {
    registry.Add<Ui::Store::ChestOfferWindow>("ChestOfferWindow");
    registry.Add<Ui::Offers::MotorcycleOfferWindow>("MotorcycleOfferWindow");
    registry.Add<Ui::Store::OnlyShopWindow>("OnlyShopWindow");
    // A panel goes through AddPanel, which takes the registry as an argument, instead of the
    // registry's own Add.
    Tarvesk::Windows::AddPanel<Ui::Store::OrganizerBackgroundPanel>(registry, "OrganizerBackgroundPanel");
    registry.Add<Ui::Store::ShopPanelPresenter>("ShopPanelPresenter");
}

} // namespace Registries
