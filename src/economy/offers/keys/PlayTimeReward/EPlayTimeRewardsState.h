#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ui::PlayTimeReward {

// Where the player stands in the active play-time reward list.
enum class EPlayTimeRewardsState : std::int32_t {
    NoRewards = 0,
    HasRewards = 1,
    AllRewardsReceived = 2,
};

inline std::string ToString(EPlayTimeRewardsState value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "NoRewards"}, {1, "HasRewards"}, {2, "AllRewardsReceived"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ui::PlayTimeReward
