#pragma once

// The daily reward calendar's claims as the claimer reports them.

namespace Ui::Offers::Database {
struct DailyReward;
}

namespace Ecs::Analytics {

class IDailyRewardAnalytics {
public:
    virtual ~IDailyRewardAnalytics() = default;

    // One claim of that row; additional when the player has a subscription and so gets the bonus.
    virtual void Send(const Ui::Offers::Database::DailyReward& reward, bool additional) = 0;
};

} // namespace Ecs::Analytics
