/*
 * Reports what the player does with the radio's tasks to analytics. Reports about a single task go
 * through Send, which adds the current queue id, while chest openings and ad swaps build their own
 * events. OnAccept and OnComplete take their quest from the selection, so they report nothing
 * until Selection has supplied one. What was already reported is remembered in the object itself,
 * so a new object reports it again.
 */
#include "ui/guidance/radio/RadioAnalytics.h"

#include "economy/store/IProduct.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "ui/framework/properties/IMutableProperty.h"

namespace Ui::Radio {

namespace {

constexpr const char* EventName = "Quests";
constexpr const char* RadioEvent = "RadioQuests";

} // namespace

RadioAnalytics::RadioAnalytics(const RadioAnalyticsNeeds& needs, ::Ecs::Quests::QuestContextProvider& quests)
    : Keeps(needs), _quests(quests.Context()) {}

void RadioAnalytics::Send(const std::string& parameter, const std::string& value) {
    const QuestEntity* radio = _quests.radioQueueEntity();
    // Without a radio queue entity the event still goes out, with an empty string as its third
    // sub-event.
    const std::string queue = radio != nullptr ? radio->radioQueue().Current.Value() : std::string();
    _analytics.Create(EventName).SubEvent(RadioEvent).SubEvent(queue).SetParameter(parameter, value).Flush();
}

void RadioAnalytics::OnOpen() {
    _subscription.SubEvent("VipTasks");
    SendVisible();
    // The visible slots are reported before this check, so they go out on openings without a
    // subscription too. The flag is set just when the report is sent, so a subscription bought
    // later is still reported at the next opening.
    if (_vipSent || !_subscription.HasSubscription()) return;
    _vipSent = true;
    Send("VipOpen", "Yes");
}

void RadioAnalytics::SendVisible() {
    const QuestEntity* radio = _quests.radioStateEntity();
    if (radio == nullptr) return;
    for (const ::Ecs::Quests::RadioQueueState& state : radio->radioState().List) {
        // insert gives false for an id that is already in the set, so a slot swapped to a new
        // quest is reported while the unchanged ones are skipped.
        if (!_visible.insert(state.Quest.Value()).second) continue;
        Send("Visible", state.Quest.Value());
    }
}

void RadioAnalytics::OnComplete() {
    if (_selection != nullptr) Send("Completed", _selection->Value().Value());
}

void RadioAnalytics::OnAccept() {
    if (_selection != nullptr) Send("Taken", _selection->Value().Value());
}

void RadioAnalytics::OnSwap(const Trade::IProduct& product, const ::Ecs::Quests::QuestId& quest) {
    Send("Replaced", quest.Value());
    if (product.Price().PurchaseMethod() == Trade::EPurchaseMethod::Advertise) {
        // The counter is raised before it is read below, so the reported count includes this swap.
        _statistics.IncrementValue(AdsSwapStatistic, 1);
        _analytics.Create("Ads")
            .SubEvent("ReplacedRadioQuests")
            .SetParameter("Count", _statistics.GetEntry(AdsSwapStatistic).Count)
            .Flush();
        // A swap paid with an ad has no coin price to report, so it ends here.
        return;
    }
    _purchase.SendPriceTotal(Zelk::Analytics::ECoinsAnalyticsKeys::ReplacedQuests, product);
}

void RadioAnalytics::OnBoost(const Trade::IProduct& product, const ::Ecs::Quests::QuestId& quest) {
    Send("Boost", quest.Value());
    _purchase.SendPriceTotal(Zelk::Analytics::ECoinsAnalyticsKeys::BoostQuests, product);
}

void RadioAnalytics::OnChestOpen(const ::Ecs::Quests::RadioQuestQueueId& queue,
                                 const ::Ecs::Quests::RadioChestId& chest) {
    _analytics.Create(EventName)
        .SubEvent(RadioEvent)
        .SubEvent("RewardCases")
        .SetParameter("Open", queue.Value() + "." + chest.Value())
        .Flush();
}

void RadioAnalytics::OnClose() { _subscription.OnOpen(); }

void RadioAnalytics::OnResetAnalytics() { _subscription.IsButtonClicked(false); }

} // namespace Ui::Radio
