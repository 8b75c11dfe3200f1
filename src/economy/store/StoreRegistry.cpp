// The store economy's classes as the installers bind them.

#include "composition/catalog/Registration.h"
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
#include "ui/framework/windows/panels/PanelRegistration.h"

namespace Registries {

void RegisterStore(Composition::Registry& registry) {
    registry.Add<TradeImplementation::Assets::ProductsDatabaseAsset>("ProductsDatabaseAsset");
    registry.Add<TradeImplementation::ProductDatabase>("ProductDatabase");
    registry.Add<TradeImplementation::PaidProductsDatabase>("PaidProductsDatabase");
    registry.Add<TradeImplementation::CurrencyToTradeItemConverter>("CurrencyToTradeItemConverter");
    registry.Add<TradeImplementation::Assets::ShopCohortDatabase>("ShopCohortDatabase");
    registry.Add<TradeImplementation::ProductShelfDatabase>("ProductShelfDatabase");
    registry.Add<TradeImplementation::ProductFactory>("ProductFactory");
    registry.Add<TradeImplementation::RefusingOfferFactory>("OfferFactory");
    registry.Add<TradeImplementation::PriceFactory>("PriceFactory");
    registry.Add<TradeImplementation::Assets::SkuDatabase>("SkuDatabase");
    registry.Add<TradeImplementation::Assets::TradeItemDatabase>("TradeItemDatabase");
    registry.Add<TradeImplementation::Assets::ShopShelfDatabase>("ShopShelfDatabase");
    registry.Add<TradeImplementation::Assets::CompensationDatabase>("CompensationDatabase");
    registry.Add<TradeImplementation::ProductSettingsDatabase>("ProductSettingsDatabase");
    registry.Add<TradeImplementation::ProductDatabaseFiller>("ProductDatabaseFiller");
    registry.Add<TradeImplementation::InventoryEcsController>("InventoryEcsController");
    registry.Add<TradeImplementation::Assets::ProductAliasDatabase>("ProductAliasDatabase");
    registry.Add<TradeImplementation::Assets::CohortSettingsDatabase>("CohortSettingsDatabase");
    registry.Add<TradeImplementation::Assets::CustomerSettingsDatabase>("CustomerSettingsDatabase");
    registry.Add<TradeImplementation::Assets::FeaturesDatabase>("FeaturesDatabase");
    registry.Add<TradeImplementation::ProductAliasController>("ProductAliasController");
    registry.Add<TradeImplementation::CohortHandler>("CohortHandler");
    registry.Add<TradeImplementation::VipHandler>("VipHandler");
    registry.Add<TradeImplementation::MotorcycleAnalytics>("MotorcycleAnalytics");
    registry.Add<TradeImplementation::ChestVipInitializer>("ChestVipInitializer");
    registry.Add<TradeImplementation::MotorcyclePurchaseListener>("MotorcyclePurchaseListener");
    registry.Add<Ecs::Shared::RefreshLatestPurchaseTimestampListener>("RefreshLatestPurchaseTimestampListener");
    registry.Add<Ecs::Shared::SetShopCohortByCountrySystem>("SetShopCohortByCountrySystem");
    registry.Add<TradeImplementation::ResetCohortSystem>("ResetCohortSystem");
    registry.Add<Ui::Store::OnlyShopWindow>("OnlyShopWindow");
    Tarvesk::Windows::AddPanel<Ui::Store::OrganizerBackgroundPanel>(registry, "OrganizerBackgroundPanel");
    registry.Add<Ui::Store::ShopPanelPresenter>("ShopPanelPresenter");
}

} // namespace Registries
