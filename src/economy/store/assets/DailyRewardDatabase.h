#pragma once

// The daily reward calendar's rows by day, from the products asset's "DailyRewards", which the
// product database filler adds in table order.

#include "core/databases/AContainerDatabase.h"
#include "economy/store/assets/RewardTables.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Ui::Offers::Database {

class IDailyRewardDatabase {
public:
    virtual ~IDailyRewardDatabase() = default;
    // The number of rows.
    virtual std::int32_t AvailableRewardsAmount() const = 0;
    // The row of that day; none, with its error logged, when the calendar has no such day.
    virtual const DailyReward* GetReward(std::int32_t day) const = 0;
    // A new list of the rows that match, in table order; none at all when no row matches.
    virtual std::optional<std::vector<const DailyReward*>>
    Find(const std::function<bool(const DailyReward&)>& predicate) const = 0;
};

class DailyRewardDatabase final : public Databases::AContainerDatabase<std::int32_t, const DailyReward*>,
                                  public IDailyRewardDatabase {
public:
    using Injection = Platform::Di::Interfaces<IDailyRewardDatabase, Platform::Di::IDisposable>;

    DailyRewardDatabase() : AContainerDatabase("DailyRewards.DailyRewardDatabase") {}

    std::int32_t AvailableRewardsAmount() const override;
    const DailyReward* GetReward(std::int32_t day) const override { return Get(day); }
    std::optional<std::vector<const DailyReward*>>
    Find(const std::function<bool(const DailyReward&)>& predicate) const override;
};

} // namespace Ui::Offers::Database
