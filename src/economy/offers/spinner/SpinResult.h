#pragma once

#include "economy/store/assets/RewardTables.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Ui::Offers {

// How a slot machine's roll ended.
enum class ESpinResult : std::int32_t {
    Fail = 0,
    Complete = 1,
};

// Told the prizes of a roll, one per reel in reel order, and how it ended.
using SpinResult = std::function<void(const std::vector<Trade::LootBoxItem>& items, ESpinResult result)>;

} // namespace Ui::Offers
