/*
 * Pairs a name with a class for each part of the buying code, from the affordance checkers and
 * purchasers to the overlay. There is no logic here: the headers above supply the class
 * definitions, and each entry hands one of them to the macro. PurchaseRegistry.cpp adds the same
 * names with the same classes, so a class renamed or removed here has to be changed there too.
 */
#pragma once

// The buying classes as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "economy/store/purchase/BuyNotificatorController.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "economy/store/purchase/PaidPurchaser.h"
#include "economy/store/purchase/ProductPurchasers.h"
#include "economy/store/purchase/PurchaseHandlers.h"
#include "economy/store/purchase/PurchaseOverlay.h"
#include "economy/store/purchase/StoreController.h"

// The name and the type are separate arguments written by hand, so renaming the class does not
// change the string.
VARNHOLT_INSTALLABLE("ProductPurchasedHandler", TradeImplementation::ProductPurchasedHandler);
VARNHOLT_INSTALLABLE("AffordanceCheckerFacade", TradeImplementation::AffordanceCheckerFacade);
VARNHOLT_INSTALLABLE("CurrencyAffordanceChecker", TradeImplementation::CurrencyAffordanceChecker);
VARNHOLT_INSTALLABLE("AdvertiseAffordanceChecker", TradeImplementation::AdvertiseAffordanceChecker);
VARNHOLT_INSTALLABLE("FreeAffordanceChecker", TradeImplementation::FreeAffordanceChecker);
VARNHOLT_INSTALLABLE("DefaultAffordanceChecker", TradeImplementation::DefaultAffordanceChecker);
VARNHOLT_INSTALLABLE("SignalPurchasersProxyFacade", TradeImplementation::SignalPurchasersProxyFacade);
VARNHOLT_INSTALLABLE("PurchasersFacade", TradeImplementation::PurchasersFacade);
VARNHOLT_INSTALLABLE("AdvertisePurchaser", TradeImplementation::AdvertisePurchaser);
VARNHOLT_INSTALLABLE("CurrencyPurchaser", TradeImplementation::CurrencyPurchaser);
VARNHOLT_INSTALLABLE("FreePurchaser", TradeImplementation::FreePurchaser);
VARNHOLT_INSTALLABLE("StoreController", TradeImplementation::StoreController);
VARNHOLT_INSTALLABLE("SplitOutcomeFiller", TradeImplementation::SplitOutcomeFiller);
// Bound as an IPurchaseListener, the type OnPurchaseEventHandler takes a list of; it gets its
// calls through that handler and subscribes to nothing itself.
VARNHOLT_INSTALLABLE("PurchaseListener", TradeImplementation::PurchaseListener);
VARNHOLT_INSTALLABLE("OnPurchaseEventHandler", TradeImplementation::OnPurchaseEventHandler);
VARNHOLT_INSTALLABLE("ProductPurchaser", TradeImplementation::ProductPurchaser);
VARNHOLT_INSTALLABLE("ProductPurchaserWithRemoveItems", TradeImplementation::ProductPurchaserWithRemoveItems);
VARNHOLT_INSTALLABLE("BuyNotificatorController", TradeImplementation::BuyNotificatorController);
// Its Injection names four interfaces: purchaser, holds, initializable and disposable.
VARNHOLT_INSTALLABLE("PaidPurchaser", TradeImplementation::PaidPurchaser);
VARNHOLT_INSTALLABLE("OutcomeGameplayFiller", TradeImplementation::OutcomeGameplayFiller);
VARNHOLT_INSTALLABLE("OutcomeMapFiller", TradeImplementation::OutcomeMapFiller);
// Its Injection names only ITickable, while PurchaseOverlaySystem asks for the widget by its
// concrete class.
VARNHOLT_INSTALLABLE("PurchaseOverlayWidget", TradeImplementation::PurchaseOverlayWidget);
VARNHOLT_INSTALLABLE("PurchaseOverlaySystem", TradeImplementation::PurchaseOverlaySystem);
