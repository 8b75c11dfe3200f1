#pragma once

// The daily reward calendar's rows, in table order, from the products asset's "DailyRewards" (none
// shipped yet; the calendar's content comes with the daily rewards).

#include "economy/store/assets/ProductsDatabaseAsset.h"
#include "economy/store/assets/RewardTables.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Ui::Offers::Database {

class IDailyRewardDatabase {
public:
    virtual ~IDailyRewardDatabase() = default;
    // The rows that match, in table order.
    virtual std::vector<const DailyReward*> Find(const std::function<bool(const DailyReward&)>& predicate) const = 0;
};

class DailyRewardDatabase final : public IDailyRewardDatabase {
public:
    using Injection = Platform::Di::Interfaces<IDailyRewardDatabase>;

    DailyRewardDatabase() = default;
    explicit DailyRewardDatabase(const TradeImplementation::Assets::ProductsDatabaseAsset& asset)
        : _rows(asset.DailyRewards) {}

    std::vector<const DailyReward*> Find(const std::function<bool(const DailyReward&)>& predicate) const override {
        std::vector<const DailyReward*> found;
        for (const DailyReward& row : _rows)
            if (predicate(row)) found.push_back(&row);
        return found;
    }
    void Add(DailyReward row) { _rows.push_back(std::move(row)); }

private:
    std::vector<DailyReward> _rows;
};

} // namespace Ui::Offers::Database
