/*
 * Fills the daily reward window's presenter and passes its actions on to the claimer, the
 * subscription sheet and the window opener. The presenter's Claimed flag ties the methods
 * together: OnOpen and Tick set it from the helper, Claim raises it itself, and Refresh reads it
 * to mark the current day. It therefore has to be right before a redraw is fired.
 */
#include "economy/offers/rewards/DailyRewardModel.h"

#include "core/strings/StringExtensions.h"
#include "economy/offers/rewards/DailyRewardClaimer.h"
#include "economy/store/assets/DailyRewardDatabase.h"
#include "economy/store/keys/ISubscriptionProvider.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/daily/DailyRewardWindow.h"
#include "ui/hud/startup/StartupWindows.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace DailyRewards {

using Ecs::DeferredMessage::EDeferredMessageType;
namespace Deferred = Ecs::DeferredMessage::DeferredMessageExtensions;

std::string DailyRewardModel::Text(const char* key, std::int32_t amount) const {
    return Zelk::Extensions::StringExtensions::FormatFrom(_localization.Find(key).Str(), std::to_string(amount));
}

void DailyRewardModel::OnOpen() {
    _analytics.SubEvent(SubscriptionEvent);
    // Skipped when the presenter marks the window as come back to, so a return is not reported
    // again.
    if (!_presenter.IsBack.Value()) _analytics.IsButtonClicked(false);
    _presenter.Claimed.Value(!_helper.IsAvailable());
    _presenter.HasVip.Value(_subscriptions.HasAnySubscription());
    _presenter.VipBonus.Value(Text(VipBonusKey, _helper.BonusCoins()));
    _presenter.Refresh.Fire();
}

void DailyRewardModel::Refresh() {
    _presenter.RewardDay.Value(_helper.RewardDay());
    _presenter.Timer.Value(_helper.RemainToDaily());

    const std::int32_t current = _helper.CurrentDay();
    const bool claimed = _presenter.Claimed.Value();
    auto rewards = _presenter.Rewards.Value();
    // The list is made once and then refilled in place, so later redraws reuse the same shared
    // vector.
    if (!rewards) rewards = std::make_shared<std::vector<DailyRewardItem>>();
    rewards->clear();
    const std::int32_t count = _database.AvailableRewardsAmount();
    for (std::int32_t day = 0; day < count; ++day) {
        const Ui::Offers::Database::DailyReward* row = _database.GetReward(day);
        // A day without a row is left out, so a position in the list can differ from its day; the
        // label is taken from the day.
        if (row == nullptr) continue;
        // With current day 2 unclaimed, days 0 and 1 are Claimed, 2 stays Today, 3 is Next and 4
        // onwards Future. Once claimed, day 2 turns Claimed too and 3 is still Next.
        EDailyRewardNodeType kind = EDailyRewardNodeType::Today;
        if (day < current || (day == current && claimed))
            kind = EDailyRewardNodeType::Claimed;
        else if (day > current + 1)
            kind = EDailyRewardNodeType::Future;
        else if (day == current + 1)
            kind = EDailyRewardNodeType::Next;
        Ui::Styles::DailyRewardStyle style = _style.GetDailyRewardStyle(kind);
        // Set on this row's own copy of the style; an amount of 1 shows no number.
        style.ShowCount = row->Amount > 1;
        rewards->push_back({*row, _helper.GetLabelDay(day), style});
    }
    _presenter.Rewards.Value(rewards);

    auto special = _presenter.SpecialRewards.Value();
    if (!special) special = std::make_shared<std::vector<DailyRewardSpecialData>>();
    special->clear();
    // Picked from the rows just built, so this has to come after the loop above.
    for (const DailyRewardItem& item : *rewards) {
        if (item.Data.SpecialShow) special->push_back({item.DayLabel, item.Style.ShowCheck, item.Data.Item});
    }
    _presenter.SpecialRewards.Value(special);

    _presenter.PackIcon.Value(_style.DailyImage);

    const bool subscribed = _subscriptions.HasAnySubscription();
    const bool available = _helper.IsAvailable();
    const Ui::Offers::Database::DailyReward* first = count > 0 ? _database.GetReward(0) : nullptr;
    // A subscriber sees the helper's bonus coins; others see the coins of the calendar's first
    // row, or 0 when there is none.
    const std::int32_t amount = subscribed ? _helper.BonusCoins() : (first != nullptr ? first->Coins : 0);
    const char* key = !subscribed ? BonusShortKey : (available ? BonusGetKey : BonusClaimedKey);
    _presenter.CoinsLabel.Value(Text(key, amount));
    _presenter.CoinsColor.Value(subscribed && !available ? Ui::Styles::ETextType::Orange
                                                         : Ui::Styles::ETextType::GrayB7B7B7);
}

void DailyRewardModel::Claim() {
    // A second tap before the window has closed finds the reward taken already.
    const bool wasClaimed = _presenter.Claimed.Value();
    _presenter.Claimed.Value(true);
    // Availability is asked here because the claimer does not check it. The multiplier 1 gives the
    // row's plain amount.
    if (!wasClaimed && _helper.IsAvailable()) _claimer.Claim(1.0f);
    // Fired even when nothing was claimed, so the tap closes the window either way.
    _presenter.OnClose.Fire();
}

void DailyRewardModel::OnClose() {
    _windows.RootWindow();
    _analytics.OnOpen();
}

void DailyRewardModel::TakeVip() {
    _windows.RootWindow();
    _analytics.IsButtonClicked(true);
    DeferredMessageContext* deferred = &_deferred;
    // The callback captures the context's address and not this model, so it does not need the
    // model to be alive when it runs, but it does need the context.
    _subscriptions.ShowLastSheetDirectly([deferred] {
        DeferredMessageEntity* message = nullptr;
        if (!Deferred::Create(*deferred, EDeferredMessageType::DailyReward, message, true)) return;
        message->AddWindowType(::Ui::WindowTypeKey::Of<::Ui::DailyRewardWindow>());
        message->AddBoolean(true);
        message->isSelfSufficient(true);
        // Queued only after the message has its window type and flags, and put at the front.
        Deferred::EnqueueFirst(*deferred, *message);
    });
}

void DailyRewardModel::Tick() {
    // Claimed and available are opposites while the window is up to date. Equal values mean it is
    // behind: both true when a claimed calendar has a new reward ready, both false when a reward
    // stopped being available.
    if (_presenter.Claimed.Value() != _helper.IsAvailable()) return;
    // Brought up to date first, so a reward that became claimable redraws once.
    _presenter.Claimed.Value(!_helper.IsAvailable());
    _presenter.Refresh.Fire();
}

// Leaves Claimed alone: Claim raises it before the state changes, and Tick corrects it otherwise.
void DailyRewardModel::OnDaily(SharedEntity&) { _presenter.Refresh.Fire(); }

} // namespace DailyRewards
