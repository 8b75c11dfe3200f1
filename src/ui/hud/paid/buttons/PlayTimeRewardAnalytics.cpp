#include "ui/hud/paid/buttons/PlayTimeRewardAnalytics.h"

#include "services/analytics/IAnalytics.h"

#include <string>

namespace Ecs::Analytics {

void PlayTimeRewardAnalytics::OnOpen() {
    _analytics.Create("RurovorBonus").SetParameter("Open", std::string("ByTap")).Flush();
}

} // namespace Ecs::Analytics
