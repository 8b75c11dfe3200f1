#pragma once

// What the daily reward window makes of the calendar's rows: a cell per day, and an entry of the
// strip of special rewards.

#include "economy/store/assets/RewardTables.h"
#include "items/storekeeper/ItemId.h"
#include "ui/framework/styles/StyleRecords.h"

#include <string>

namespace DailyRewards {

struct DailyRewardItem {
    Ui::Offers::Database::DailyReward Data;
    std::string DayLabel;
    Ui::Styles::DailyRewardStyle Style;
};

struct DailyRewardSpecialData {
    // The day's label.
    std::string Day;
    bool Claimed = false;
    Zelk::Storekeeper::ItemId Item;
};

} // namespace DailyRewards
