#pragma once

// The advert spinner's reports: each opening counted, and each item it gives.

#include <string>

namespace Ecs::Analytics {

class ISpinnerSlotsAnalytics {
public:
    virtual ~ISpinnerSlotsAnalytics() = default;

    // The advert spinner opens: one more "DailyRewardSpin".
    virtual void Next() = 0;
    // The spinner gave that item, reported under the number of spins so far.
    virtual void GetItem(const std::string& itemId) = 0;
};

} // namespace Ecs::Analytics
