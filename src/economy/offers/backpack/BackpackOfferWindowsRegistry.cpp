// The backpack offer windows' bindable classes.

#include "economy/offers/backpack/BackpackOfferPanelModels.h"
#include "economy/offers/backpack/BackpackOfferPanels.h"
#include "economy/offers/backpack/BackpackOfferPresenters.h"
#include "economy/offers/backpack/BackpackOfferWindow.h"
#include "economy/offers/backpack/TwoBackpacksOfferWindow.h"
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

// Binds two separate sets, one for each window, with no class shared between them: a panel, its
// model, its presenter and the window. Panels go through AddPanel and the rest straight into the
// registry, each under its class name as text. The windows work through their presenters, so a
// presenter must be bindable here for its window to be built.
void RegisterBackpackOfferWindows(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::Offers::BackpackOfferPanel>(registry, "BackpackOfferPanel");
    registry.Add<Ui::Offers::BackpackOfferPanelModel>("BackpackOfferPanelModel");
    registry.Add<Ui::Offers::BackpackOfferPanelPresenter>("BackpackOfferPanelPresenter");
    registry.Add<Ui::Offers::BackpackOfferWindow>("BackpackOfferWindow");
    Tarvesk::Windows::AddPanel<Ui::Offers::TwoBackpacksOfferPanel>(registry, "TwoBackpacksOfferPanel");
    registry.Add<Ui::Offers::TwoBackpacksOfferPanelModel>("TwoBackpacksOfferPanelModel");
    registry.Add<Ui::Offers::TwoBackpacksOfferPanelPresenter>("TwoBackpacksOfferPanelPresenter");
    registry.Add<Ui::Offers::TwoBackpacksOfferWindow>("TwoBackpacksOfferWindow");
}

} // namespace Registries
