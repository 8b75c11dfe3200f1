#pragma once

#include "platform/di/Injection.h"

class StructureContext;

namespace Ecs::Analytics {
class IDailyRewardAnalytics;
}
namespace Saves {
class ISaveBridge;
}
namespace Shared {
class SharedContextProvider;
}
namespace Ui::Hud::Startup {
class DailyRewardHelper;
}
namespace Ui::Offers::Database {
class IDailyRewardDatabase;
}
namespace Ui::Subscriptions {
class ISubscriptionProvider;
}

namespace DailyRewards {

class GiveRewardHandler;

class IDailyRewardClaimer {
public:
    virtual ~IDailyRewardClaimer() = default;
    // Claims the calendar's next row, whether or not it is claimable yet (the window asks first).
    virtual void Claim(float multiplier) = 0;
};

// What DailyRewardClaimer keeps.
struct DailyRewardClaimerNeeds {
    GiveRewardHandler& _give;
    Saves::ISaveBridge& _save;
    ::Shared::SharedContextProvider& _shared;
    const Ui::Offers::Database::IDailyRewardDatabase& _database;
    StructureContext& _structure;
    const Ui::Subscriptions::ISubscriptionProvider& _subscriptions;
    const Ui::Hud::Startup::DailyRewardHelper& _helper;
    Ecs::Analytics::IDailyRewardAnalytics& _analytics;
};

// A claim gives the row of the state's day and moves the calendar on to its next row and the next
// reward moment. Every claim adds the row's coins to the bonus: a subscriber is paid it out with
// the claim, a player without a subscription sees it grow until the calendar wraps. A day the
// calendar has no row for (a stored day beyond a shortened calendar) gives no item, with its
// error logged, and the calendar still moves on.
class DailyRewardClaimer final : public IDailyRewardClaimer, private Platform::Di::Keeps<DailyRewardClaimerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDailyRewardClaimer>;
    using Keeps::Keeps;

    // Without the calendar's state (before its save record made it) there is nothing to claim.
    void Claim(float multiplier) override;
};

} // namespace DailyRewards
