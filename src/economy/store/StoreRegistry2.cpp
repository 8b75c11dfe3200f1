// The store economy's classes as the installers bind them (part 2 of 3; its windows are
// StoreRegistry4's).

#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/cohorts/CohortHandler.h"
#include "economy/store/cohorts/ProductAliasController.h"
#include "economy/store/cohorts/PurchaseListeners.h"
#include "economy/store/cohorts/SetShopCohortByCountrySystem.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds the alias, cohort, customer and feature tables first, then the classes that handle cohorts
// and purchases. The tables are in TradeImplementation::Assets and most of the handlers directly
// in TradeImplementation, so a class moved between them needs a new template argument while its
// text name can stay.
void RegisterStore2(Composition::Registry& registry) {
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
    // These two come from Ecs::Shared; the text name leaves the namespace out, so it has to stay
    // distinct from the names of the TradeImplementation classes.
    registry.Add<Ecs::Shared::RefreshLatestPurchaseTimestampListener>("RefreshLatestPurchaseTimestampListener");
    registry.Add<Ecs::Shared::SetShopCohortByCountrySystem>("SetShopCohortByCountrySystem");
    registry.Add<TradeImplementation::ResetCohortSystem>("ResetCohortSystem");
}

} // namespace Registries
