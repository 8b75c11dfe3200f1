#include "economy/store/products/ProductDatabaseFiller.h"

#include "economy/store/products/Prices.h"
#include "services/databases/MapFailures.h"
#include "services/logging/D.h"

#include <string_view>
#include <vector>

namespace TradeImplementation {

void RefusingOfferFactory::Create(const Assets::OfferEntry& entry) {
    D::Error("[OfferFactory] The offer \"" + entry.Id + "\" is left out: timed offers are not made yet:", entry.Text);
}

namespace {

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

ProductDatabaseFiller::ProductDatabaseFiller(
    const Assets::ProductsDatabaseAsset& asset, Assets::SkuDatabase& skus, Assets::TradeItemDatabase& tradeItems,
    Assets::ShopShelfDatabase& shopShelf, Assets::ProductAliasDatabase& aliases,
    Assets::CompensationDatabase& compensations, Assets::CohortSettingsDatabase& cohorts,
    Assets::CustomerSettingsDatabase& customers, Assets::FeaturesDatabase& features,
    Assets::ShopCohortDatabase& shopCohorts, IProductDatabase& products, IPaidProducts& paidProducts,
    IProductShelfDatabase& shelves, const IProductFactory& factory, IOfferFactory& offers) {
    // Every table of the file is keyed: a key given twice is damaged content.
    constexpr std::string_view File = Assets::ProductsDatabaseAsset::FileName;
    using ::Databases::AddContentRow;
    for (const Assets::SkuEntry& row : asset.SkuEntries) AddContentRow(skus, row.Id, &row, File);
    for (const Assets::TradeItemEntry& row : asset.TradeItemEntries) AddContentRow(tradeItems, row.Id, &row, File);
    for (const Assets::ShopShelfEntry& row : asset.ShopShelf) AddContentRow(shopShelf, row.Id, &row, File);
    for (const ProductAliasEntry& row : asset.ProductAliasEntries) AddContentRow(aliases, row.Id, &row, File);
    for (const Assets::CompensationEntry& row : asset.CompensationEntries)
        AddContentRow(compensations, row.Version, &row, File);
    for (const CohortSettingsEntry& row : asset.CohortSettingsEntries) AddContentRow(cohorts, row.Type, &row, File);
    for (const CustomerSettingsEntry& row : asset.CustomerSettingsEntries)
        AddContentRow(customers, row.Type, &row, File);
    for (const CohortFeatureAliasEntry& row : asset.CohortFeatureEntries) AddContentRow(features, row.Id, &row, File);
    for (const Assets::ShopCohortEntry& row : asset.ShopCohortEntries) AddContentRow(shopCohorts, row.Id, &row, File);

    for (const Assets::ProductEntry& row : asset.ProductEntries) {
        ProductPtr product = factory.Create(row);
        const bool paid = dynamic_cast<const Trade::PaidPrice*>(&product->Price()) != nullptr;
        AddContentRow(products, row.Id, product, File);
        if (paid) paidProducts.Add(row.Id, std::move(product));
    }

    // After the products: offers look them up.
    for (const Assets::OfferEntry& row : asset.OfferEntries) offers.Create(row);

    shelves.Add(EProductShelf::Currency, BuildShelf(asset.CurrencyShelf, products));
    shelves.Add(EProductShelf::Boosters, BuildShelf(asset.BoosterShelf, products));
}

std::string ToString(EProductShelf shelf) {
    switch (shelf) {
    case EProductShelf::Currency:
        return "Currency";
    case EProductShelf::Boosters:
        return "Boosters";
    }
    return std::to_string(static_cast<std::int32_t>(shelf));
}

ProductPtr PaidProductsDatabase::Get(const Trade::SkuId& sku) const {
    for (const ProductPtr& product : Values()) {
        const auto* paid = dynamic_cast<const Trade::PaidPrice*>(&product->Price());
        if (paid != nullptr && paid->Id() == sku) return product;
    }
    throw Platform::Exception("Can't find product with SkuId '" + sku.Value() + "'!");
}

} // namespace TradeImplementation
