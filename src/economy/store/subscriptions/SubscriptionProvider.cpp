/*
 * Answers whether a subscription is held from the Shared list, and turns each request to show the
 * offer into a Subscription message of the deferred queue, so nothing here opens a window itself.
 * The public show methods differ just in the two flags and the callback they hand to Show. The
 * controller at the end counts a showing and then asks for the first sheet.
 */
#include "economy/store/subscriptions/SubscriptionProvider.h"

#include "economy/store/subscriptions/ShowIosSubscriptionWindowController.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "economy/store/subscriptions/SubscriptionDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/statistics/IStatistics.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace Ui::Subscriptions {

namespace Deferred = ::Ecs::DeferredMessage::DeferredMessageExtensions;
using ::Ecs::DeferredMessage::EDeferredMessageType;

bool SubscriptionProvider::HasSubscription(const std::string& subscriptionId) const {
    SharedContext& shared = _shared.Context();
    // No Subscriptions component counts as holding nothing; the list is not read without it.
    if (!shared.hasSubscriptions()) return false;
    const std::vector<std::string>& list = shared.subscriptions().List;
    return std::find(list.begin(), list.end(), subscriptionId) != list.end();
}

bool SubscriptionProvider::HasAnySubscription() const {
    SharedContext& shared = _shared.Context();
    return shared.hasSubscriptions() && !shared.subscriptions().List.empty();
}

void SubscriptionProvider::ShowFirstSheet() { Show(false, false, {}); }

void SubscriptionProvider::ShowLastSheet() { Show(true, false, {}); }

void SubscriptionProvider::ShowLastSheetDirectly(std::function<void()> callback) {
    Show(true, true, std::move(callback));
}

// Here first means the front of the queue, not the first sheet: ShowLastSheetDirectly sets both
// flags, so the last sheet is queued ahead.
void SubscriptionProvider::Show(bool last, bool first, std::function<void()> callback) {
    // Sheets count from 0: with three of them, last starts at 2.
    const ::Ecs::Subscriptions::SubscriptionEntry& entry =
        _database.Get(::Ecs::Subscriptions::SubscriptionDatabase::DefaultId);
    // The table refuses a row without sheets, so the last one is always there.
    const std::int32_t sheet = last ? static_cast<std::int32_t>(entry.Sheets.size()) - 1 : 0;
    DeferredMessageEntity* message = nullptr;
    // When no message is created the callback is dropped uncalled, so a caller can't count on
    // hearing back.
    if (!Deferred::Create(_deferred, EDeferredMessageType::Subscription, message, true)) return;
    message->AddSubscriptionData(entry.Id, sheet, std::move(callback));
    if (first) {
        Deferred::EnqueueFirst(_deferred, *message);
    } else {
        Deferred::Enqueue(_deferred, *message);
    }
}

void ShowIosSubscriptionWindowController::Initialize() {
    // Counted before the request, so one that Show drops still adds 1.
    _statistics.IncrementValue(ShowCountKey, 1);
    _analytics.SubEvent(SubEvent);
    _subscriptions.ShowFirstSheet();
}

} // namespace Ui::Subscriptions
