#pragma once

#include "economy/store/IProduct.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/products/ProductDatabases.h"
#include "platform/di/Injection.h"

#include <vector>

class SharedContext;

namespace TradeImplementation {

// What ProductAliasController keeps.
struct ProductAliasControllerNeeds {
    SharedContext& _shared;
    const IProductDatabase& _products;
    const Assets::ProductAliasDatabase& _aliases;
    const Assets::IFeaturesDatabase& _features;
    const Assets::CohortSettingsDatabase& _cohorts;
    const Assets::CustomerSettingsDatabase& _customers;
};

// Turns an alias into the products that fit the player: a customer type that overrides the alias's
// feature with a non-empty element wins, in the order of the customer bits; otherwise the player's
// cohort decides.
class ProductAliasController final : public IProductAliasController,
                                     private Platform::Di::Keeps<ProductAliasControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IProductAliasController>;

    using Keeps::Keeps;

    // Throws, naming the alias, when its list is empty or its first product is not in the catalogue.
    const Trade::IProduct& GetProduct(const Trade::ProductAliasId& alias) const override;
    // A product the catalogue lacks is logged by the catalogue and left out.
    std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId& alias) const override;

    // The ids that fit the player. Throws, naming the alias, when no feature lists it, when it has no
    // row, or while there is no player with a cohort; a row without the element or feature that the
    // player's settings ask for throws the row's error.
    const std::vector<ProductIdElement>& GetProductIds(const Trade::ProductAliasId& alias) const;
};

} // namespace TradeImplementation
