// The store economy's classes as the installers bind them (part 1 of 3).

#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/assets/DailyRewardDatabase.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/assets/LootCrateDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/products/ProductFactories.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds the products asset, the tables over it and the loot tables to the registry, each under its
// unqualified class name. The template argument fixes the class and the text is written
// separately, so the compiler does not notice when the two drift apart after a rename.
void RegisterStore(Composition::Registry& registry) {
    registry.Add<TradeImplementation::Assets::ProductsDatabaseAsset>("ProductsDatabaseAsset");
    registry.Add<Ui::Offers::Database::DailyRewardDatabase>("DailyRewardDatabase");
    registry.Add<TradeImplementation::ProductDatabase>("ProductDatabase");
    registry.Add<TradeImplementation::PaidProductsDatabase>("PaidProductsDatabase");
    registry.Add<TradeImplementation::CurrencyToTradeItemConverter>("CurrencyToTradeItemConverter");
    registry.Add<TradeImplementation::Assets::ShopCohortDatabase>("ShopCohortDatabase");
    registry.Add<TradeImplementation::ProductShelfDatabase>("ProductShelfDatabase");
    registry.Add<TradeImplementation::Assets::SkuDatabase>("SkuDatabase");
    registry.Add<TradeImplementation::Assets::TradeItemDatabase>("TradeItemDatabase");
    registry.Add<TradeImplementation::Assets::ShopShelfDatabase>("ShopShelfDatabase");
    registry.Add<TradeImplementation::Assets::CompensationDatabase>("CompensationDatabase");
    // Declared beside the asset tables although its namespace is Ui::Drawings; its rows too point
    // into the products asset. The two loot tables after it are in Trade, not TradeImplementation.
    registry.Add<Ui::Drawings::DrawingTubeLootBoxDatabase>("DrawingTubeLootBoxDatabase");
    registry.Add<Trade::LootBoxDatabase>("LootBoxDatabase");
    registry.Add<Trade::LootCrateDatabase>("LootCrateDatabase");
}

} // namespace Registries
