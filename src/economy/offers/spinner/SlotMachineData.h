#pragma once

// The state of one slot-machine window; each slot-machine panel owns one.

#include "economy/offers/spinner/SpinResult.h"
#include "economy/store/assets/RewardTables.h"
#include "items/storekeeper/ContainerId.h"

#include <vector>

namespace Ui::Offers {

class SlotMachineItem;

struct SlotMachineData {
    // The prizes of the last roll, one per reel, in reel order.
    std::vector<Trade::LootBoxItem> RewardItemsBuffer;
    // The slot cells of each reel; they belong to the cell pool, which gets them back on Clear.
    std::vector<std::vector<SlotMachineItem*>> RewardItems;
    // The container that receives item prizes.
    Zelk::Storekeeper::ContainerId ContainerId = Zelk::Storekeeper::ContainerId::None();
    // Told the prizes after the roll; empty for none.
    SpinResult Callback;
    // Each reel's possible items, one list per reel.
    std::vector<std::vector<Trade::LootBoxItem>> Items;
};

} // namespace Ui::Offers
