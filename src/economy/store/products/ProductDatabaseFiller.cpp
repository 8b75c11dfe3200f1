#include "economy/store/products/ProductDatabaseFiller.h"

#include "economy/store/products/Prices.h"
#include "services/logging/D.h"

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
    for (const Assets::SkuEntry& row : asset.SkuEntries) skus.Add(row.Id, &row);
    for (const Assets::TradeItemEntry& row : asset.TradeItemEntries) tradeItems.Add(row.Id, &row);
    for (const Assets::ShopShelfEntry& row : asset.ShopShelf) shopShelf.Add(row.Id, &row);
    for (const ProductAliasEntry& row : asset.ProductAliasEntries) aliases.Add(row.Id, &row);
    for (const Assets::CompensationEntry& row : asset.CompensationEntries) compensations.Add(row.Version, &row);
    for (const CohortSettingsEntry& row : asset.CohortSettingsEntries) cohorts.Add(row.Type, &row);
    for (const CustomerSettingsEntry& row : asset.CustomerSettingsEntries) customers.Add(row.Type, &row);
    for (const CohortFeatureAliasEntry& row : asset.CohortFeatureEntries) features.Add(row.Id, &row);
    for (const Assets::ShopCohortEntry& row : asset.ShopCohortEntries) shopCohorts.Add(row.Id, &row);

    for (const Assets::ProductEntry& row : asset.ProductEntries) {
        ProductPtr product = factory.Create(row);
        if (dynamic_cast<const Trade::PaidPrice*>(&product->Price()) != nullptr) paidProducts.Add(row.Id, product);
        products.Add(row.Id, std::move(product));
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
