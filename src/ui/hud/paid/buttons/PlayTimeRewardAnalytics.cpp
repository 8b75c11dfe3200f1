/*
 * Sends each play-time reward report at once as a separate event; both share one event name and
 * differ in their parameter.
 */
#include "ui/hud/paid/buttons/PlayTimeRewardAnalytics.h"

#include "services/analytics/IAnalytics.h"

namespace Ecs::Analytics {

void PlayTimeRewardAnalytics::OnOpen() {
    _analytics.Create("RurovorBonus").SetParameter("Open", std::string("ByTap")).Flush();
}

void PlayTimeRewardAnalytics::OnTakeGift(const std::string& value) {
    _analytics.Create("RurovorBonus").SetParameter("TakeGift", value).Flush();
}

} // namespace Ecs::Analytics
