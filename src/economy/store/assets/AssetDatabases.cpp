/*
 * Answers the lookups that a table's key cannot serve by walking its rows in table order: the
 * feature that lists an alias, and the daily rewards that match a predicate. Both hand out
 * pointers to the table's rows, not copies.
 */
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/assets/DailyRewardDatabase.h"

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

namespace Ui::Offers::Database {

std::int32_t DailyRewardDatabase::AvailableRewardsAmount() const { return static_cast<std::int32_t>(Values().size()); }

std::optional<std::vector<const DailyReward*>>
DailyRewardDatabase::Find(const std::function<bool(const DailyReward&)>& predicate) const {
    std::vector<const DailyReward*> found;
    for (const DailyReward* row : Values())
        if (predicate(*row)) found.push_back(row);
    // No match gives an empty optional, never an empty vector, so a caller that gets a value can
    // rely on at least one row.
    if (found.empty()) return std::nullopt;
    return found;
}

} // namespace Ui::Offers::Database
