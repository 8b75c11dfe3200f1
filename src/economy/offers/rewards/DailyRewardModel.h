#pragma once

// The daily reward window's model: what the calendar shows, the claim, the way to the subscription
// sheet and back, and the redraw when the calendar's state changes.

#include "economy/offers/rewards/IOnDailyRewardChangedListener.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/hud/daily/DailyRewardPanel.h"

namespace Ecs::Analytics {
class ISubscriptionAnalytics;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Hud::Startup {
class DailyRewardHelper;
}
namespace Ui::Offers::Database {
class IDailyRewardDatabase;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Ui::Subscriptions {
class ISubscriptionProvider;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace DailyRewards {

class IDailyRewardClaimer;

// What DailyRewardModel keeps.
struct DailyRewardModelNeeds {
    DailyRewardPresenter& _presenter;
    IDailyRewardClaimer& _claimer;
    Ui::Subscriptions::ISubscriptionProvider& _subscriptions;
    Ecs::Analytics::ISubscriptionAnalytics& _analytics;
    const Zelk::Localization::ILocalization& _localization;
    const Ui::Offers::Database::IDailyRewardDatabase& _database;
    Tarvesk::Windows::IWindowOpener& _windows;
    const Ui::Styles::StyleConfig& _style;
    const Ui::Hud::Startup::DailyRewardHelper& _helper;
    DeferredMessageContext& _deferred;
};

class DailyRewardModel final : public IDailyRewardModel,
                               public IOnDailyRewardChangedListener,
                               private Platform::Di::Keeps<DailyRewardModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDailyRewardModel, IOnDailyRewardChangedListener>;
    static constexpr const char* SubscriptionEvent = "DailyReward";
    static constexpr const char* VipBonusKey = "Ui.DailyDrop.Button.1.Bonus2";
    static constexpr const char* BonusGetKey = "Ui.DailyDrop.Bonus.Get";
    static constexpr const char* BonusClaimedKey = "Ui.DailyDrop.Bonus.Claimed";
    static constexpr const char* BonusShortKey = "Ui.DailyDrop.Bonus.Short";

    using Keeps::Keeps;

    void OnOpen() override;
    // Throws, with the rows drawn so far left as they were, for a day kind without a style.
    void Refresh() override;
    // One claim however often it is asked before the calendar moves on.
    void Claim() override;
    void OnClose() override;
    void TakeVip() override;
    // Redraws once when the next reward becomes claimable while the window is shown.
    void Tick() override;
    void OnDaily(SharedEntity& entity) override;

private:
    std::string Text(const char* key, std::int32_t amount) const;
};

} // namespace DailyRewards
