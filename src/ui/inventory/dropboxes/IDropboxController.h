#pragma once

#include "economy/store/assets/RewardTables.h"
#include "items/storekeeper/ItemId.h"
#include "ui/inventory/dropboxes/keys/DropboxId.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Ui::Dropboxes {

// Hands out a drop box's rewards and keeps the player's two counters of each drop box.
class IDropboxController {
public:
    virtual ~IDropboxController() = default;

    // Takes one unit of the drop box and gives the rewards in order. True, with the first such
    // reward's item, when at least one went to the mail storage; otherwise false and no item.
    virtual std::pair<bool, Zelk::Storekeeper::ItemId> GiveRewards(const DropboxId& id,
                                                                   const std::vector<Trade::LootBoxItem>& rewards) = 0;
    // How many of the drop box the player holds.
    virtual std::int32_t GetDropboxCount(const DropboxId& id) = 0;
    // Records a guaranteed-row index received this cycle; a cycle ends once the row is used up.
    virtual void UpdateReceivedGuaranteedRewards(const DropboxId& id, std::int32_t currentIndex,
                                                 std::int32_t totalCount) = 0;
    // Counts an opening; past the last RollsByGrade row's count the counter starts again at 0.
    virtual void UpdateDropboxOpenCount(const DropboxId& id) = 0;
};

} // namespace Ui::Dropboxes
