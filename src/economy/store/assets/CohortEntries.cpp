/*
 * Linear lookups over the short lists a configuration row holds. The first match wins, and what
 * comes back is a reference or pointer into the row itself, good only while that row lives and its
 * lists stay unchanged.
 */
#include "economy/store/assets/CohortEntries.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <string>

namespace TradeImplementation {

const std::vector<ProductIdElement>& ProductAliasEntry::GetProducts(ECohortFeatureType type) const {
    for (const ProductAliasElement& element : Elements) {
        if (element.Cohort == type) return element.Products;
    }
    throw Platform::Exception("[ProductAliasEntry] Cohort " + ToString(type) + " don't found");
}

bool CohortFeatureAliasEntry::Contains(const Trade::ProductAliasId& alias) const {
    return std::any_of(ProductAliases.begin(), ProductAliases.end(),
                       [&](const AliasesEntry& entry) { return entry.Id == alias; });
}

// A miss is an ordinary answer here, so callers must test for null, unlike with GetProducts.
const CohortFeature* CustomerSettingsEntry::GetFeature(std::string_view featureId) const {
    for (const CohortFeature& feature : Features) {
        if (feature.FeatureId == featureId) return &feature;
    }
    return nullptr;
}

} // namespace TradeImplementation
