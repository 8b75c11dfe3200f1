/*
 * Adds the HUD paid buttons, the mutant attack popup classes with their skip helper, the play-time
 * analytics and the spinner window to the composition registry.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/hud/SpinnerRewardWindow.h"
#include "ui/hud/paid/buttons/HudOfferButton.h"
#include "ui/hud/paid/buttons/HudPaidButtons.h"
#include "ui/hud/paid/buttons/MutantAttackPopupDrawers.h"
#include "ui/hud/paid/buttons/MutantAttackSkip.h"
#include "ui/hud/paid/buttons/PlayTimeRewardAnalytics.h"

namespace Registries {

// Each entry pairs a type with a text name equal to its class name without the namespace, so
// renaming a class means changing both. The order does not follow dependencies: the skip drawer is
// added before the popup builder it calls.
void RegisterHudPaidButtons(Composition::Registry& registry) {
    registry.Add<Ui::Hud::HudSubscriptionButton>("HudSubscriptionButton");
    registry.Add<Ui::Hud::HudShopOpenerButton>("HudShopOpenerButton");
    registry.Add<Ui::Hud::HudPurchaseGiftButton>("HudPurchaseGiftButton");
    registry.Add<Ui::Hud::HudPlayTimeRewardButton>("HudPlayTimeRewardButton");
    registry.Add<Ui::Hud::HudOfferButton>("HudOfferButton");
    registry.Add<Ui::Hud::HudChestVipButton>("HudChestVipButton");
    registry.Add<Ui::Hud::HudAdContainerButton>("HudAdContainerButton");
    registry.Add<Ui::Hud::SetHudOfferOnChangedSystem>("SetHudOfferOnChangedSystem");
    registry.Add<Ecs::Incidents::MutantAttackSkipPopupDrawer>("MutantAttackSkipPopupDrawer");
    registry.Add<Ecs::Incidents::MutantAttackPopupBuilder>("MutantAttackPopupBuilder");
    // The helper opens its popups through MutantAttackSkipPopupDrawer, so it depends on that entry
    // as well.
    registry.Add<Ecs::Incidents::MutantAttackSkipHelper>("MutantAttackSkipHelper");
    registry.Add<Ecs::Incidents::MutantAttackPathPopupDrawer>("MutantAttackPathPopupDrawer");
    registry.Add<Ecs::Incidents::MutantAttackBasePopupDrawer>("MutantAttackBasePopupDrawer");
    registry.Add<Ecs::Analytics::PlayTimeRewardAnalytics>("PlayTimeRewardAnalytics");
    registry.Add<Ui::SpinnerRewardWindow>("SpinnerRewardWindow");
}

} // namespace Registries
