#include "economy/store/assets/AssetDatabases.h"

#include "services/logging/D.h"

namespace TradeImplementation::Assets {

const CohortFeatureAliasEntry* FeaturesDatabase::Find(const Trade::ProductAliasId& alias) const {
    for (const CohortFeatureAliasEntry* feature : Values()) {
        if (feature->Contains(alias)) return feature;
    }
    D::Error("[ECohortType]", "No feature for [" + alias.Value() + "]");
    return nullptr;
}

} // namespace TradeImplementation::Assets
