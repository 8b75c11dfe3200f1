#pragma once

#include "ecs/Shared/SharedFwd.h"

namespace DailyRewards {

// Told when the daily reward calendar's state was set or changed (a claim).
class IOnDailyRewardChangedListener {
public:
    virtual ~IOnDailyRewardChangedListener() = default;
    virtual void OnDaily(SharedEntity& entity) = 0;
};

} // namespace DailyRewards
