/*
 * Builds a products asset from JSON text and points a filler at the catalogue's tables; Fill
 * stores the asset first because the filler is given *asset, so filler is empty until Fill has
 * run.
 */
#include "StoreFixture.h"

#include <nlohmann/json.hpp>

namespace StoreTests {

std::shared_ptr<TradeImplementation::Assets::ProductsDatabaseAsset> ReadAsset(const std::string& text) {
    // Malformed JSON makes parse throw, so Read is not reached.
    return TradeImplementation::Assets::ProductsDatabaseAsset::Read(nlohmann::json::parse(text), "products.json");
}

Catalogue::Catalogue() { offersContext.InitializeEntityIndices(); }
Catalogue::~Catalogue() = default;

void Catalogue::Fill(const std::string& text) {
    asset = ReadAsset(text);
    filler.emplace(TradeImplementation::ProductDatabaseFillerNeeds{
        *asset,    skus,     tradeItems,  shopShelf,    aliases,         compensations,  cohorts,
        customers, features, shopCohorts, drawingTubes, dailyRewards,    lootBoxes,      lootCrates,
        dropboxes, products, paid,        shelves,      productSettings, productFactory, offers});
}

} // namespace StoreTests
