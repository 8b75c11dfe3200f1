#pragma once

// The daily reward calendar's rows, in table order. Least form: the rows are given to it (the daily
// reward table comes with the daily rewards); the game starts with none.

#include "economy/store/keys/TradeItemId.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Ui::Offers::Database {

// One day of the calendar.
struct DailyReward {
    std::int32_t Id = 0;
    Trade::TradeItemId Item;
    std::int32_t Amount = 0;
    float ResetTimer = 0.0f;
    bool IsSpecial = false;
    std::int32_t Coins = 0;
    bool SpecialShow = false;
};

class IDailyRewardDatabase {
public:
    virtual ~IDailyRewardDatabase() = default;
    // The rows that match, in table order.
    virtual std::vector<const DailyReward*> Find(const std::function<bool(const DailyReward&)>& predicate) const = 0;
};

class DailyRewardDatabase final : public IDailyRewardDatabase {
public:
    using Injection = Platform::Di::Interfaces<IDailyRewardDatabase>;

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
