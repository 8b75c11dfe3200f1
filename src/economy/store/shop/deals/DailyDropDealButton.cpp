/*
 * Shows the special days of the daily reward calendar and counts down to the next reward.
 * Initialize hides all day entries, then takes one hidden entry for each special day and marks it
 * claimed or not. It also hands the view a callback to Update, which the view's step runs between
 * OnEnable and OnDisable. Update touches only the timer, so the claimed marks and the ready state
 * change with the next Initialize.
 */
#include "economy/store/shop/deals/DailyDropDealButton.h"

#include "core/text/TimeFormatExtensions.h"
#include "core/time/Clock.h"
#include "economy/store/assets/DailyRewardDatabase.h"
#include "economy/store/shop/deals/TimedDealCells.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/Exception.h"
#include "ui/hud/startup/StartupWindows.h"
#include "ui/icons/IIconDatabase.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Ui::Store {

namespace {

// Entry returns a reference, so the empty answer needs an object that outlives the call.
const ShopShelfEntry& NoEntry() {
    static const ShopShelfEntry none{};
    return none;
}

} // namespace

// The daily drop --------------------------------------------------------------------------------

void DailyDropDealButtonBehaviour::Clear() {
    for (const auto& deal : Deals)
        if (Ui::Hud::PackRewardBehaviour* live = deal.Get()) live->Owner().SetActive(false);
}

// The entry is not marked as taken here: the caller must activate it before asking again, or it
// gets the same one.
Ui::Hud::PackRewardBehaviour& DailyDropDealButtonBehaviour::GetBehaviour() {
    for (const auto& deal : Deals)
        if (Ui::Hud::PackRewardBehaviour* live = deal.Get(); live != nullptr && !live->Owner().ActiveSelf())
            return *live;
    throw Platform::Exception("Try get more elements than exist! Exist:" + std::to_string(Deals.size()));
}

void DailyDropDealButtonBehaviour::OnEnable() {
    ADealButtonBehaviour::OnEnable();
    // The action is tested on each run, because the view can be enabled before anyone subscribes.
    _step.Start(_loop, [this] {
        if (_action) _action();
    });
}

void DailyDropDealButtonBehaviour::OnDisable() {
    _step.Stop();
    ADealButtonBehaviour::OnDisable();
}

void DailyDropDealButtonBehaviour::OnDestroy() {
    _step.Stop();
    // The callback captures the button, so it is dropped together with the view.
    _action = nullptr;
    ADealButtonBehaviour::OnDestroy();
}

// The button ----------------------------------------------------------------------------------

DailyDropDealButton::DailyDropDealButton(const DailyDropDealButtonNeeds& needs, DailyDropDealButtonBehaviour& view,
                                         Platform::Engine::SceneObject* parent)
    : ADealButton(view, parent), Keeps(needs), _view(view.Owner().GetBehaviourRefTo(view)) {}

void DailyDropDealButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& /*product*/) {
    _entry = entry;
    DailyDropDealButtonBehaviour* view = View();
    if (view == nullptr) return;
    view->Clear();
    // The view holds a single action, so initializing again replaces it instead of adding a
    // second.
    view->Subscribe([this] { Update(); });
    view->SetOfferNameKey("Ui.DailyDrop.Header");

    SharedContext& shared = _shared.Context();
    // Without a daily reward the day is 0, and no row with an id of 0 or more counts as claimed.
    const std::int32_t day = shared.hasDailyReward() ? shared.dailyReward().Day : 0;
    using Ui::Offers::Database::DailyReward;
    const auto special = _dailyRewards.Find([](const DailyReward& reward) { return reward.SpecialShow; });
    for (const DailyReward* row : special.value_or(std::vector<const DailyReward*>{})) {
        // Throws when there are more special days than entries in the layout.
        Ui::Hud::PackRewardBehaviour& deal = view->GetBehaviour();
        deal.SetIcon(_icons.Find(row->Item));
        deal.SetLabel(_helper.GetLabelDay(row->Id));
        // Days below the current one were claimed.
        deal.SetClaimed(row->Id < day);
        // Must happen within the loop, since it makes the next GetBehaviour move on to another
        // entry.
        deal.Owner().SetActive(true);
    }
    view->SetType(Trade::EShopOfferType::Daily);
    const bool ready = _helper.IsAvailable();
    if (Platform::Engine::SceneObject* shown = view->DailyReady.Get()) shown->SetActive(ready);
    if (Platform::Engine::SceneObject* shown = view->DailyNotReady.Get()) shown->SetActive(!ready);
}

void DailyDropDealButton::Clear() {
    ADealButton::Clear();
    _entry.reset();
}

const ShopShelfEntry& DailyDropDealButton::Entry() const { return _entry ? *_entry : NoEntry(); }

void DailyDropDealButton::Update() {
    SharedContext& shared = _shared.Context();
    DailyDropDealButtonBehaviour* view = View();
    if (view == nullptr || !shared.hasDailyReward()) return;
    const double left = shared.dailyReward().Timestamp - static_cast<double>(_clock.Timestamp());
    // Rounding up keeps a started second on the timer: 59.2 gives 60 and 0.2 gives 1. A time
    // already past gives 0. The cap comes before the cast, because a double too large for the
    // integer type has no defined result.
    const std::int64_t seconds = left > 0.0 ? static_cast<std::int64_t>(std::ceil(std::fmin(left, 4.0e9))) : 0;
    if (Platform::Ui::Label* timer = view->Timer.Get())
        timer->SetCharArray(Zelk::Extensions::TimeFormatExtensions::AsTime(TimedDealCells::Seconds(seconds),
                                                                           Zelk::Extensions::ETimeFormat::FullDigital));
}

} // namespace Ui::Store
