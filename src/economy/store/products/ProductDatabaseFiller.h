#pragma once

#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/assets/DailyRewardDatabase.h"
#include "economy/store/assets/IDropboxDatabase.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "economy/store/assets/LootCrateDatabase.h"
#include "economy/store/products/OfferFactory.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/products/ProductFactories.h"
#include "platform/di/Injection.h"

namespace TradeImplementation {

// What ProductDatabaseFiller keeps.
struct ProductDatabaseFillerNeeds {
    const Assets::ProductsDatabaseAsset& _asset;
    Assets::SkuDatabase& _skus;
    Assets::TradeItemDatabase& _tradeItems;
    Assets::ShopShelfDatabase& _shopShelf;
    Assets::ProductAliasDatabase& _aliases;
    Assets::CompensationDatabase& _compensations;
    Assets::CohortSettingsDatabase& _cohorts;
    Assets::CustomerSettingsDatabase& _customers;
    Assets::FeaturesDatabase& _features;
    Assets::ShopCohortDatabase& _shopCohorts;
    ::Ui::Drawings::DrawingTubeLootBoxDatabase& _drawingTubes;
    ::Ui::Offers::Database::DailyRewardDatabase& _dailyRewards;
    Trade::LootBoxDatabase& _lootBoxes;
    Trade::LootCrateDatabase& _lootCrates;
    Trade::IDropboxDatabase& _dropboxes;
    IProductDatabase& _products;
    IPaidProducts& _paidProducts;
    IProductShelfDatabase& _shelves;
    IProductSettingsDatabase& _productSettings;
    const IProductFactory& _factory;
    IOfferFactory& _offers;
};

// Fills the catalogue from the products asset once, when the project container is composed; it
// keeps nothing. A duplicate key, or a product row naming a SKU or trade item the tables lack,
// stops the composition.
class ProductDatabaseFiller final : private Platform::Di::Keeps<ProductDatabaseFillerNeeds> {
public:
    explicit ProductDatabaseFiller(const ProductDatabaseFillerNeeds& needs);
};

} // namespace TradeImplementation
