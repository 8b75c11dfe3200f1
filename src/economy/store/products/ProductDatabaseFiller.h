#pragma once

#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/products/ProductFactories.h"
#include "platform/di/Injection.h"

namespace TradeImplementation {

// Makes the timed offer of an offer row.
class IOfferFactory {
public:
    virtual ~IOfferFactory() = default;
    virtual void Create(const Assets::OfferEntry& entry) = 0;
};

// Until timed offers are built, each offer row is logged and left out.
class RefusingOfferFactory final : public IOfferFactory {
public:
    using Injection = Platform::Di::Interfaces<IOfferFactory>;
    void Create(const Assets::OfferEntry& entry) override;
};

// Fills the catalogue from the products asset once, when the project container is composed; it
// keeps nothing. A duplicate key, or a product row naming a SKU or trade item the tables lack,
// stops the composition.
class ProductDatabaseFiller final {
public:
    ProductDatabaseFiller(const Assets::ProductsDatabaseAsset& asset, Assets::SkuDatabase& skus,
                          Assets::TradeItemDatabase& tradeItems, Assets::ShopShelfDatabase& shopShelf,
                          Assets::ProductAliasDatabase& aliases, Assets::CompensationDatabase& compensations,
                          Assets::CohortSettingsDatabase& cohorts, Assets::CustomerSettingsDatabase& customers,
                          Assets::FeaturesDatabase& features, Assets::ShopCohortDatabase& shopCohorts,
                          IProductDatabase& products, IPaidProducts& paidProducts, IProductShelfDatabase& shelves,
                          const IProductFactory& factory, IOfferFactory& offers);
};

} // namespace TradeImplementation
