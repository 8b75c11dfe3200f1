#include "economy/store/subscriptions/SubscriptionAnalytics.h"

#include "services/analytics/IAnalytics.h"

namespace Ecs::Analytics {

void SubscriptionAnalytics::Send(const std::string& parameter, const std::string& value) {
    _analytics.Create(EventName).SubEvent(FunnelName).SubEvent(_subEvent).SetParameter(parameter, value).Flush();
}

void SubscriptionAnalytics::OnOpen() {
    if (!_isButtonClicked || _subEvent.empty()) return;
    Send("Open", "Yes");
}

void SubscriptionAnalytics::SendBuilding(const std::string& buildingId) { Send("Building", buildingId); }

void SubscriptionAnalytics::OnContinue(std::int32_t sheet, std::int32_t offset) {
    Send("Screen_" + std::to_string(sheet + offset), "Continue");
}

void SubscriptionAnalytics::OnComplete() { Send("Complete", "Yes"); }

void SubscriptionAnalytics::OnClose(std::int32_t sheet) { Send("Screen_" + std::to_string(sheet + 1), "Close"); }

void SubscriptionAnalytics::OnShow() { Send("Show", "Yes"); }

} // namespace Ecs::Analytics
