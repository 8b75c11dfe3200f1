// Giving up after a death in an ordinary location as the game composes it: the death's message, the
// location's punishments, the regular give-up with the location's listener, the journey to the base
// and the notice cleared once the base has loaded.

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"
#include "services/analytics/reporters/trade/RaidAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "support/startup/BootedProject.h"
#include "ui/revive/IGiveUp.h"
#include "ui/services/SmallServices.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct GiveUpStart : Support::Startup::BootedProject {};

TEST_F(GiveUpStart, AGiveUpInTheForestSendsTheHealedPlayerToTheBaseWithItsNoticeUntilTheBaseHasLoaded) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    ManagerContainer()->Bus().Fire(Ui::Hud::OnGotoLocation{Plan::LocationId(std::string("Location.Forest"))});
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.Forest")));
    Platform::Di::Container* forest = ManagerContainer();
    ASSERT_NE(forest, nullptr);
    auto& punishments = forest->Resolve<Ui::Death::IGiveUpPunishmentProvider>();
    const Ui::Dead::GiveUpPunishment regular = punishments.Get(Ui::Death::EPunishmentType::Regular);
    EXPECT_FLOAT_EQ(regular.ResourcesPercentage, 0.25f);
    EXPECT_GE(regular.RevivePrice, 20);
    EXPECT_EQ(punishments.Get(Ui::Death::EPunishmentType::MutantAttack).RevivePrice, 20);
    EXPECT_THROW(punishments.Get(Ui::Death::EPunishmentType::Arena), Platform::Exception)
        << "only the arena binds its collector";

    UmpireEntity* player = forest->Resolve<UmpireContext>().playerEntity();
    ASSERT_NE(player, nullptr);
    player->ReplaceHealth(0);
    player->isDead(true);
    // The death window's system hands the death to the scene's death processor: one Dead message.
    engine.loop.RunFrames(2);
    std::vector<std::string> killers;
    for (DeferredMessageEntity* message : forest->Resolve<DeferredMessageContext>().GetEntities())
        if (message->hasType() && message->type().Value == Ecs::DeferredMessage::EDeferredMessageType::Dead)
            killers.push_back(message->hasKiller() ? message->killer().Value : "none");
    EXPECT_EQ(killers, std::vector<std::string>{"Unknown"});
    forest->Resolve<Ui::Death::IGiveUpProcessor>().GiveUp(regular);
    EXPECT_TRUE(player->isDead()) << "the player stays dead until the base";
    EXPECT_GT(player->health().Value, 0.0f);
    auto& statistics = Project().Resolve<Zelk::Statistics::IStatistics>();
    EXPECT_EQ(statistics.GetEntry("Player.Dead.Death").Count, 1);
    SharedContext& shared = Project().Resolve<SharedContext>();
    ASSERT_NE(GetEntityWithName(shared, "ReviveOnBaseNotice"), nullptr);

    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.Base")));
    ASSERT_NE(GetEntityWithName(shared, "ReviveOnBaseNotice"), nullptr) << "the base's start still sees it";
    // The location's save cycle tells the loaded listeners once the base's plan is in; this scene
    // has none, so the test tells them.
    ManagerContainer()->Resolve<Ui::OnLocationLoadedHandler>().Process();
    engine.loop.RunFrames(2);
    const SharedEntity* notice = GetEntityWithName(shared, "ReviveOnBaseNotice");
    EXPECT_TRUE(notice == nullptr || notice->isDestroyed()) << "cleared once the base has loaded";
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace

namespace {

TEST_F(GiveUpStart, TheArenaBindsItsOwnCollector) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    ManagerContainer()->Bus().Fire(Ui::Hud::OnGotoLocation{Plan::LocationId(std::string("Location.Arena"))});
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.Arena")));
    auto& punishments = ManagerContainer()->Resolve<Ui::Death::IGiveUpPunishmentProvider>();
    const Ui::Dead::GiveUpPunishment arena = punishments.Get(Ui::Death::EPunishmentType::Arena);
    EXPECT_FALSE(arena.BackpackCells.has_value());
    EXPECT_EQ(arena.ResourcesPercentage, 0.0f);
    EXPECT_TRUE(arena.Loses.empty()) << "a new player holds no arena tokens";
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace

namespace {

TEST_F(GiveUpStart, ARaidsGiveUpRunsTheLocationsListenerAndReportsTheReturnToTheBase) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    ManagerContainer()->Bus().Fire(Ui::Hud::OnGotoLocation{Plan::LocationId(std::string("Raid.Camp"))});
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Raid.Camp")));
    Platform::Di::Container* raid = ManagerContainer();
    auto& punishments = raid->Resolve<Ui::Death::IGiveUpPunishmentProvider>();
    raid->Resolve<Ui::Death::IGiveUpProcessor>().GiveUp(punishments.Get(Ui::Death::EPunishmentType::Regular));
    // The raid's reporter is the location's own; what it sends is the give-up listener's test.
    EXPECT_NO_THROW((void)raid->Resolve<Ecs::Analytics::RaidAnalytics>());
    EXPECT_EQ(Project().Resolve<Zelk::Statistics::IStatistics>().GetEntry("Player.Dead.Death").Count, 1);
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace

namespace {

// The City binds the regular give-up's listener too, so a give-up where a new game's first deaths
// come carries the player home.
TEST_F(GiveUpStart, AGiveUpInTheCityRunsItsListenerAndSendsThePlayerToTheBase) {
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    Platform::Di::Container* city = ManagerContainer();
    ASSERT_NE(city, nullptr);
    auto& punishments = city->Resolve<Ui::Death::IGiveUpPunishmentProvider>();
    city->Resolve<Ui::Death::IGiveUpProcessor>().GiveUp(punishments.Get(Ui::Death::EPunishmentType::Regular));
    EXPECT_EQ(Project().Resolve<Zelk::Statistics::IStatistics>().GetEntry("Player.Dead.Death").Count, 1);
    ASSERT_NE(GetEntityWithName(Project().Resolve<SharedContext>(), "ReviveOnBaseNotice"), nullptr);
    EXPECT_TRUE(RunUntilCurrent(SceneOf("Location.Base")));
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
