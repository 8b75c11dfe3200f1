// Leaving the game while in a raid reports whether the death screen was up; coming back says
// nothing, and nothing is heard once the raid's container is gone.

#include "world/map/ui/raid/RaidAnalyticsListeners.h"

#include "ecs/Contexts.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/di/SignalBus.h"
#include "services/analytics/reporters/trade/RaidAnalytics.h"
#include "startup/project/ApplicationSignals.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RaidAnalyticsListenersTest {

using Ecs::Installers::OnApplicationPauseSignal;

TEST(RaidMinimizeAnalytics, APauseReportsTheDeathScreenOrTheSceneAndNothingElseDoes) {
    ::Contexts contexts;
    Platform::Di::SignalBus signals{"Raid"};
    Support::Analytics::RecordingAnalytics sent;
    Support::Analytics::EntryStatistics counts;
    Ecs::Analytics::RaidAnalytics raid{counts, sent};
    Ecs::Analytics::RaidMinimizeAnalytics listener{{signals, raid, contexts.umpire()}};
    listener.Initialize();

    signals.Fire(OnApplicationPauseSignal{true}); // no player yet
    UmpireEntity& player = *contexts.umpire().CreateEntity();
    player.isPlayer(true);
    signals.Fire(OnApplicationPauseSignal{true});
    signals.Fire(OnApplicationPauseSignal{false});
    player.isDead(true);
    signals.Fire(OnApplicationPauseSignal{true});
    listener.Dispose();
    signals.Fire(OnApplicationPauseSignal{true});

    EXPECT_EQ(sent.events, (std::vector<std::string>{"Raid Minimize=Scene", "Raid Minimize=Death"}));
}

} // namespace RaidAnalyticsListenersTest
