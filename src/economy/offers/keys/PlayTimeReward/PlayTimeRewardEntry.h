#pragma once

#include "items/storekeeper/ItemId.h"

#include <cstdint>

namespace Ui::PlayTimeReward {

// One reward of a play-time reward list: the play time that earns it and the items it gives.
struct PlayTimeRewardEntry {
    float PlayTime = 0.0f;
    Zelk::Storekeeper::ItemId ItemId;
    std::int32_t ItemCount = 0;

    friend bool operator==(const PlayTimeRewardEntry&, const PlayTimeRewardEntry&) = default;
};

} // namespace Ui::PlayTimeReward
