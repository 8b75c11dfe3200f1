/*
 * Registers the store column with the composition registry: the panel through the panel helper,
 * then the presenters and the backpack-offer button as ordinary entries. The panel and that button
 * take their presenters by reference, so those presenters have to be registered too.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/paid/HudBackpackOfferButton.h"
#include "ui/hud/paid/HudPaidButtonsPanel.h"
#include "ui/hud/paid/HudPaidPresenters.h"

namespace Registries {

void RegisterHudPaid(Composition::Registry& registry) {
    Tarvesk::Windows::AddPanel<Ui::Hud::HudPaidButtonsPanel>(registry, "HudPaidButtonsPanel");
    registry.Add<Ui::Hud::HudPaidButtonsPanelPresenter>("HudPaidButtonsPanelPresenter");
    registry.Add<Ui::Hud::HudOfferButtonPresenter>("HudOfferButtonPresenter");
    registry.Add<Ui::Hud::HudPlayTimeRewardButtonPresenter>("HudPlayTimeRewardButtonPresenter");
    registry.Add<Ui::Hud::HudBackpackOfferButtonPresenter>("HudBackpackOfferButtonPresenter");
    registry.Add<Ui::Hud::HudBackpackOfferButton>("HudBackpackOfferButton");
}

} // namespace Registries
