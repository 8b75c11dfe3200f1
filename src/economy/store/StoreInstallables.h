/*
 * Pairs each store class with the text name that the installers bind it under. The name repeats
 * the class's own name without its namespace, except OfferFactory, which stands here for
 * RefusingOfferFactory. Each entry gives the class fully qualified, so the header that declares it
 * has to be included above. Many of these names are also handed to Composition::Registry by the
 * RegisterStore functions, so renaming a class means changing both places.
 */
#pragma once

// The store economy's classes as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "economy/store/OnlyShopWindow.h"
#include "economy/store/OrganizerBackgroundPanel.h"
#include "economy/store/ShopPanelPresenter.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/cohorts/CohortHandler.h"
#include "economy/store/cohorts/ProductAliasController.h"
#include "economy/store/cohorts/PurchaseListeners.h"
#include "economy/store/cohorts/SetShopCohortByCountrySystem.h"
#include "economy/store/inventory/InventoryEcsController.h"
#include "economy/store/products/ProductDatabaseFiller.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/products/ProductFactories.h"

// The asset whose rows the tables of the Assets namespace hold by pointer; those tables own no
// rows of their own.
VARNHOLT_INSTALLABLE("ProductsDatabaseAsset", TradeImplementation::Assets::ProductsDatabaseAsset);
VARNHOLT_INSTALLABLE("ProductDatabase", TradeImplementation::ProductDatabase);
VARNHOLT_INSTALLABLE("PaidProductsDatabase", TradeImplementation::PaidProductsDatabase);
VARNHOLT_INSTALLABLE("CurrencyToTradeItemConverter", TradeImplementation::CurrencyToTradeItemConverter);
// An Assets table keyed by plain text. ProductShelfDatabase below has a similar name but belongs
// to TradeImplementation itself, and ShopShelfDatabase is again an Assets table.
VARNHOLT_INSTALLABLE("ShopCohortDatabase", TradeImplementation::Assets::ShopCohortDatabase);
VARNHOLT_INSTALLABLE("ProductShelfDatabase", TradeImplementation::ProductShelfDatabase);
VARNHOLT_INSTALLABLE("ProductFactory", TradeImplementation::ProductFactory);
// Until timed offers are made, the offer rows are logged and left out.
VARNHOLT_INSTALLABLE("OfferFactory", TradeImplementation::RefusingOfferFactory);
VARNHOLT_INSTALLABLE("PriceFactory", TradeImplementation::PriceFactory);
// The next four tables hold the asset's rows under different keys: a sku id, a trade item id, a
// product id and, for compensations, plain text.
VARNHOLT_INSTALLABLE("SkuDatabase", TradeImplementation::Assets::SkuDatabase);
VARNHOLT_INSTALLABLE("TradeItemDatabase", TradeImplementation::Assets::TradeItemDatabase);
VARNHOLT_INSTALLABLE("ShopShelfDatabase", TradeImplementation::Assets::ShopShelfDatabase);
VARNHOLT_INSTALLABLE("CompensationDatabase", TradeImplementation::Assets::CompensationDatabase);
VARNHOLT_INSTALLABLE("ProductSettingsDatabase", TradeImplementation::ProductSettingsDatabase);
VARNHOLT_INSTALLABLE("ProductDatabaseFiller", TradeImplementation::ProductDatabaseFiller);
VARNHOLT_INSTALLABLE("InventoryEcsController", TradeImplementation::InventoryEcsController);
VARNHOLT_INSTALLABLE("ProductAliasDatabase", TradeImplementation::Assets::ProductAliasDatabase);
// Also read through ICohortSettingsDatabase, so a change to its Get has to keep that interface's
// signature.
VARNHOLT_INSTALLABLE("CohortSettingsDatabase", TradeImplementation::Assets::CohortSettingsDatabase);
VARNHOLT_INSTALLABLE("CustomerSettingsDatabase", TradeImplementation::Assets::CustomerSettingsDatabase);
// Keyed by feature id, yet it also answers which feature lists a product alias, by scanning its
// rows.
VARNHOLT_INSTALLABLE("FeaturesDatabase", TradeImplementation::Assets::FeaturesDatabase);
VARNHOLT_INSTALLABLE("ProductAliasController", TradeImplementation::ProductAliasController);
VARNHOLT_INSTALLABLE("CohortHandler", TradeImplementation::CohortHandler);
VARNHOLT_INSTALLABLE("VipHandler", TradeImplementation::VipHandler);
VARNHOLT_INSTALLABLE("MotorcycleAnalytics", TradeImplementation::MotorcycleAnalytics);
VARNHOLT_INSTALLABLE("ChestVipInitializer", TradeImplementation::ChestVipInitializer);
VARNHOLT_INSTALLABLE("MotorcyclePurchaseListener", TradeImplementation::MotorcyclePurchaseListener);
// This listener and the country system below live in Ecs::Shared, unlike the cohort classes around
// them.
VARNHOLT_INSTALLABLE("RefreshLatestPurchaseTimestampListener", Ecs::Shared::RefreshLatestPurchaseTimestampListener);
VARNHOLT_INSTALLABLE("SetShopCohortByCountrySystem", Ecs::Shared::SetShopCohortByCountrySystem);
VARNHOLT_INSTALLABLE("ResetCohortSystem", TradeImplementation::ResetCohortSystem);
VARNHOLT_INSTALLABLE("OnlyShopWindow", Ui::Store::OnlyShopWindow);
// The full-screen windows' background, over its shipped view.
VARNHOLT_INSTALLABLE("OrganizerBackgroundPanel", Ui::Store::OrganizerBackgroundPanel);
// The shop panel's presenter as far as the other panels read it: the shop shows nowhere yet, so
// its tab requests go unheard until the shop panel completes it.
VARNHOLT_INSTALLABLE("ShopPanelPresenter", Ui::Store::ShopPanelPresenter);
