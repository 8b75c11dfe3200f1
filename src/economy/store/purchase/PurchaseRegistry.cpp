// The buying classes as the installers bind them.

#include "economy/store/purchase/BuyNotificatorController.h"
#include "economy/store/purchase/FreeContainerClaimProcessor.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "economy/store/purchase/PaidPurchaser.h"
#include "economy/store/purchase/ProductPurchasers.h"
#include "economy/store/purchase/PurchaseHandlers.h"
#include "economy/store/purchase/PurchaseOverlay.h"
#include "economy/store/purchase/StoreController.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Fills the caller's registry with the buying classes, each under a string key. The compiler
// checks the type argument but not the string, so a misspelt key still builds. The full headers
// are included above because a template that works on a class generally needs its definition, not
// just a forward declaration.
void RegisterPurchase(Composition::Registry& registry) {
    // Its constructor declares the signals that OnPurchaseEventHandler subscribes to in
    // Initialize, so on a shared bus this object must exist before that handler starts.
    registry.Add<TradeImplementation::ProductPurchasedHandler>("ProductPurchasedHandler");
    registry.Add<TradeImplementation::AffordanceCheckerFacade>("AffordanceCheckerFacade");
    registry.Add<TradeImplementation::CurrencyAffordanceChecker>("CurrencyAffordanceChecker");
    registry.Add<TradeImplementation::AdvertiseAffordanceChecker>("AdvertiseAffordanceChecker");
    registry.Add<TradeImplementation::FreeAffordanceChecker>("FreeAffordanceChecker");
    registry.Add<TradeImplementation::DefaultAffordanceChecker>("DefaultAffordanceChecker");
    registry.Add<TradeImplementation::SignalPurchasersProxyFacade>("SignalPurchasersProxyFacade");
    registry.Add<TradeImplementation::PurchasersFacade>("PurchasersFacade");
    registry.Add<TradeImplementation::AdvertisePurchaser>("AdvertisePurchaser");
    registry.Add<TradeImplementation::CurrencyPurchaser>("CurrencyPurchaser");
    registry.Add<TradeImplementation::FreePurchaser>("FreePurchaser");
    registry.Add<TradeImplementation::StoreController>("StoreController");
    registry.Add<TradeImplementation::SplitOutcomeFiller>("SplitOutcomeFiller");
    registry.Add<TradeImplementation::PurchaseListener>("PurchaseListener");
    registry.Add<TradeImplementation::OnPurchaseEventHandler>("OnPurchaseEventHandler");
    // This class and the next serve separate interfaces, so code that asks for IProductPurchaser
    // does not get the one that removes items.
    registry.Add<TradeImplementation::ProductPurchaser>("ProductPurchaser");
    registry.Add<TradeImplementation::ProductPurchaserWithRemoveItems>("ProductPurchaserWithRemoveItems");
    registry.Add<TradeImplementation::BuyNotificatorController>("BuyNotificatorController");
    // Holds taken from this object count against its own map of payments, so whoever asks for
    // IPurchaseHolds needs the same instance that does the buying.
    registry.Add<TradeImplementation::PaidPurchaser>("PaidPurchaser");
    registry.Add<TradeImplementation::OutcomeGameplayFiller>("OutcomeGameplayFiller");
    registry.Add<TradeImplementation::OutcomeMapFiller>("OutcomeMapFiller");
    // The overlay system keeps a reference to this widget and builds its element in Initialize, so
    // the widget must be created first and outlive the system. The widget that is ticked must also
    // be the one the system shows, or the cover would not go inactive after hiding.
    registry.Add<TradeImplementation::PurchaseOverlayWidget>("PurchaseOverlayWidget");
    registry.Add<TradeImplementation::PurchaseOverlaySystem>("PurchaseOverlaySystem");
    registry.Add<TradeImplementation::FreeContainerClaimProcessor>("FreeContainerClaimProcessor");
}

} // namespace Registries
