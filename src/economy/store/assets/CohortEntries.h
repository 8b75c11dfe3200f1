#pragma once

// The configuration rows of product aliases, features and customer types: how the same need is sold
// to each cohort and customer.

#include "economy/store/keys/ECustomerType.h"
#include "economy/store/keys/FeatureId.h"
#include "economy/store/keys/ProductAliasId.h"
#include "economy/store/keys/ProductId.h"
#include "economy/store/keys/TradeImplementation/CohortFeature.h"
#include "economy/store/keys/TradeImplementation/ECohortFeatureType.h"

#include <string_view>
#include <vector>

namespace TradeImplementation {

struct ProductIdElement {
    Trade::ProductId Id;
};

// The products an alias stands for when its feature is sold one way.
struct ProductAliasElement {
    ECohortFeatureType Cohort = ECohortFeatureType::Ads;
    std::vector<ProductIdElement> Products;
};

struct ProductAliasEntry {
    Trade::ProductAliasId Id;
    std::vector<ProductAliasElement> Elements;

    // The products of the first element sold that way; throws "[ProductAliasEntry] Cohort {0} don't
    // found" when no element is.
    const std::vector<ProductIdElement>& GetProducts(ECohortFeatureType type) const;
};

struct AliasesEntry {
    Trade::ProductAliasId Id;
};

// A feature and the aliases that belong to it.
struct CohortFeatureAliasEntry {
    Trade::FeatureId Id;
    std::vector<AliasesEntry> ProductAliases;

    bool Contains(const Trade::ProductAliasId& alias) const;
};

// How a customer type overrides the way features are sold.
struct CustomerSettingsEntry {
    Ecs::Shared::ECustomerType Type = Ecs::Shared::ECustomerType::None;
    std::vector<CohortFeature> Features;

    // The first feature of that id, or none.
    const CohortFeature* GetFeature(std::string_view featureId) const;
};

} // namespace TradeImplementation
