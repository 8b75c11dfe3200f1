#pragma once

// Hand-wired: the catalogue's tables and factories alone, over a small products asset.

// The catalogue's tables and factories over a small products asset, as the trade composition wires
// them.
//
// Compiled once in the store tests' fixture library: the JSON reader stays there.

#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/assets/IDropboxDatabase.h"
#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/products/OfferFactory.h"
#include "economy/store/products/ProductDatabaseFiller.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/products/ProductFactories.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/ProjectContextProviders.h"
#include "services/databases/ADatabase.h"

#include <memory>
#include <optional>
#include <string>

namespace StoreTests {

// The asset read from its text as products.json is read.
std::shared_ptr<TradeImplementation::Assets::ProductsDatabaseAsset> ReadAsset(const std::string& text);

struct Catalogue {
    Catalogue();
    ~Catalogue();

    // Fills the tables from the asset's text, as the composition does.
    void Fill(const std::string& text);

    std::shared_ptr<TradeImplementation::Assets::ProductsDatabaseAsset> asset;
    TradeImplementation::Assets::SkuDatabase skus;
    TradeImplementation::Assets::TradeItemDatabase tradeItems;
    TradeImplementation::Assets::ShopShelfDatabase shopShelf;
    TradeImplementation::Assets::ProductAliasDatabase aliases;
    TradeImplementation::Assets::CompensationDatabase compensations;
    TradeImplementation::Assets::CohortSettingsDatabase cohorts;
    TradeImplementation::Assets::CustomerSettingsDatabase customers;
    TradeImplementation::Assets::FeaturesDatabase features;
    TradeImplementation::Assets::ShopCohortDatabase shopCohorts;
    Ui::Drawings::DrawingTubeLootBoxDatabase drawingTubes;
    Ui::Offers::Database::DailyRewardDatabase dailyRewards;
    Trade::LootBoxDatabase lootBoxes;
    Trade::LootCrateDatabase lootCrates;
    // The drop box table the game binds lives above the store; the filler only needs one.
    struct Dropboxes final : Databases::ADatabase<Ui::Dropboxes::DropboxId, Ui::Dropboxes::DropboxEntry> {
        Dropboxes() : ADatabase("Ui.Dropboxes.DropboxDatabase") {}
    };
    Dropboxes dropboxes;
    TradeImplementation::ProductDatabase products;
    TradeImplementation::PaidProductsDatabase paid;
    TradeImplementation::ProductShelfDatabase shelves;
    TradeImplementation::ProductSettingsDatabase productSettings;
    TradeImplementation::CurrencyToTradeItemConverter converter;
    TradeImplementation::PriceFactory priceFactory{converter, skus};
    TradeImplementation::ProductFactory productFactory{priceFactory, tradeItems};
    OffersContext offersContext;
    Shared::OffersContextProvider offersProvider{Platform::Di::ByHand{}, offersContext};
    TradeImplementation::OfferFactory offers{{offersProvider, products, priceFactory, paid, {}}};
    std::optional<TradeImplementation::ProductDatabaseFiller> filler;
};

} // namespace StoreTests
