/*
 * Fills the catalogue's tables from the products asset, all within the constructor. The order
 * matters: the plain tables come first, then the products the factory makes from their rows, then
 * the offers, which look up products and add discount products of their own, and last the shelves,
 * which hold pointers to finished products. An exception at any step leaves the later tables
 * unfilled.
 */
#include "economy/store/products/ProductDatabaseFiller.h"

#include "economy/store/products/Prices.h"
#include "services/databases/MapFailures.h"
#include "services/logging/D.h"

#include <string_view>
#include <vector>

namespace TradeImplementation {

namespace {

// Keeps the row order but skips inactive rows without looking up their product, so three rows with
// the second inactive give two posts.
ProductShelf BuildShelf(const std::vector<Assets::ProductShelfEntry>& rows, const IProductDatabase& products) {
    auto posts = std::make_shared<std::vector<ProductPost>>();
    for (const Assets::ProductShelfEntry& row : rows) {
        if (!row.IsActive) continue;
        // An unknown product is logged by the table and the post holds none.
        posts->push_back({row.Type, products.Get(row.ProductId)});
    }
    return posts;
}

} // namespace

ProductDatabaseFiller::ProductDatabaseFiller(const ProductDatabaseFillerNeeds& needs) : Keeps(needs) {
    // Every table of the file is keyed: a key given twice is damaged content.
    constexpr std::string_view File = Assets::ProductsDatabaseAsset::FileName;
    using ::Databases::AddContentRow;
    // These rows are handed over by address, so the loop variables must stay references into the
    // asset; a copy would give the address of a local that dies at the end of each turn.
    for (const Assets::SkuEntry& row : _asset.SkuEntries) AddContentRow(_skus, row.Id, &row, File);
    for (const Assets::TradeItemEntry& row : _asset.TradeItemEntries) AddContentRow(_tradeItems, row.Id, &row, File);
    for (const Assets::ShopShelfEntry& row : _asset.ShopShelf) AddContentRow(_shopShelf, row.Id, &row, File);
    for (const ProductAliasEntry& row : _asset.ProductAliasEntries) AddContentRow(_aliases, row.Id, &row, File);
    // Keyed by version, as the cohort and customer settings below are by type: two rows sharing
    // that value count as duplicates.
    for (const Assets::CompensationEntry& row : _asset.CompensationEntries)
        AddContentRow(_compensations, row.Version, &row, File);
    for (const CohortSettingsEntry& row : _asset.CohortSettingsEntries) AddContentRow(_cohorts, row.Type, &row, File);
    for (const CustomerSettingsEntry& row : _asset.CustomerSettingsEntries)
        AddContentRow(_customers, row.Type, &row, File);
    for (const CohortFeatureAliasEntry& row : _asset.CohortFeatureEntries) AddContentRow(_features, row.Id, &row, File);
    for (const ::Ui::Drawings::DrawingTubeLootBoxEntry& row : _asset.DrawingTubeLootBoxEntries)
        AddContentRow(_drawingTubes, row.DrawingTubeId, &row, File);
    for (const Assets::ShopCohortEntry& row : _asset.ShopCohortEntries) AddContentRow(_shopCohorts, row.Id, &row, File);
    for (const ::Ui::Offers::Database::DailyReward& row : _asset.DailyRewards)
        AddContentRow(_dailyRewards, row.Id, &row, File);
    for (const Trade::LootBoxEntry& row : _asset.LootBoxEntries) _lootBoxes.AddContent(row, File);
    for (const Trade::LootCrateEntry& row : _asset.LootCrateEntries) _lootCrates.AddContent(row, File);
    for (const ::Ui::Dropboxes::DropboxEntry& row : _asset.DropboxEntries) AddContentRow(_dropboxes, row.Id, row, File);
    // The settings are copied into an object of their own, so this table does not point into the
    // asset.
    for (const ::Ui::Offers::Database::ProductSettingsEntry& row : _asset.ProductSettings)
        AddContentRow(_productSettings, row.Id,
                      ProductSettingsPtr(std::make_shared<const ::Ui::Offers::Database::ProductSettingsEntry>(row)),
                      File);

    for (const Assets::ProductEntry& row : _asset.ProductEntries) {
        ProductPtr product = _factory.Create(row);
        // Tested while the product pointer is still held, since the last use below moves it away.
        // The pointer form of the cast gives null for the other kinds of price instead of
        // throwing.
        const bool paid = dynamic_cast<const Trade::PaidPrice*>(&product->Price()) != nullptr;
        AddContentRow(_products, row.Id, product, File);
        // Both tables share one product object. Offers add their discount products to the paid
        // table later, so these rows come before them there.
        if (paid) _paidProducts.Add(row.Id, std::move(product));
    }

    // After the _products: _offers look them up.
    for (const Assets::OfferEntry& row : _asset.OfferEntries) _offers.Create(row);

    // Built after the offers, so a shelf row can also name a discount product by its joined id,
    // the product, a point and the offer.
    _shelves.Add(EProductShelf::Currency, BuildShelf(_asset.CurrencyShelf, _products));
    _shelves.Add(EProductShelf::Boosters, BuildShelf(_asset.BoosterShelf, _products));
}

std::string ToString(EProductShelf shelf) {
    switch (shelf) {
    case EProductShelf::Currency:
        return "Currency";
    case EProductShelf::Boosters:
        return "Boosters";
    }
    // A value without a name prints as its number, so 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(shelf));
}

// A linear search by the price's SKU id, not by the platform store's SKU string. When a regular
// product and an offer's discount product share a SKU id, the regular one is found, as it was
// added first.
ProductPtr PaidProductsDatabase::Get(const Trade::SkuId& sku) const {
    for (const ProductPtr& product : Values()) {
        const auto* paid = dynamic_cast<const Trade::PaidPrice*>(&product->Price());
        if (paid != nullptr && paid->Id() == sku) return product;
    }
    throw Platform::Exception("Can't find product with SkuId '" + sku.Value() + "'!");
}

} // namespace TradeImplementation
