// The test advert services on a hand-set clock, and the interstitial allowance.

#include "economy/adverts/FakeAds.h"
#include "core/time/Clock.h"
#include "economy/adverts/CheckInterstitialAllowanceSystem.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/core/ManualTime.h"
#include "support/core/StillClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Advertising::EShowResult;

class FakeAdsTest : public ::testing::Test {
protected:
    FakeAdsTest() { time.SetUnscaledDelta(0.5f); }

    // Half a second a frame.
    void Frames(int count, Advertising::IAds& ads) {
        // The advert interface has no Tick, so the cast crosses to the tickable one. A service
        // that does not implement it throws std::bad_cast.
        for (int i = 0; i < count; ++i) dynamic_cast<Platform::Di::ITickable&>(ads).Tick();
    }

    CoreTests::ManualTime time;
    std::vector<EShowResult> heard;
};

TEST_F(FakeAdsTest, ReadyAfterFiveSecondsFinishedOneSecondAfterShowingThenNotReadyForTwo) {
    Advertising::FakeAds ads(time);
    // Nine frames make 4.5 seconds, just short of the five; the tenth reaches them.
    Frames(9, ads);
    EXPECT_FALSE(ads.IsReadyRewarded());
    EXPECT_FALSE(ads.IsAvailableRewarded());
    Frames(1, ads);
    EXPECT_TRUE(ads.IsReadyRewarded());

    ads.ShowRewarded([this](EShowResult result) { heard.push_back(result); });
    // Readiness drops with the call itself, before another frame has passed.
    EXPECT_FALSE(ads.IsReadyRewarded());
    Frames(1, ads);
    EXPECT_TRUE(heard.empty());
    // The second frame after showing completes the one second, and the result arrives within that
    // tick.
    Frames(1, ads);
    EXPECT_EQ(heard, std::vector<EShowResult>{EShowResult::Finished});
    Frames(1, ads);
    EXPECT_FALSE(ads.IsReadyRewarded());
    // The two seconds run from the showing, not from its end: this is the fourth frame since
    // ShowRewarded, 4 * 0.5 = 2.
    Frames(1, ads);
    EXPECT_TRUE(ads.IsReadyRewarded());
    EXPECT_FALSE(ads.IsReadyInterstitial());
    EXPECT_THROW(ads.ShowBanner(), Platform::Exception);
}

TEST_F(FakeAdsTest, DisposingCancelsAPendingShowingAndInterstitialsAreLogged) {
    Advertising::FakeAds ads(time);
    ads.ShowRewarded([this](EShowResult result) { heard.push_back(result); });
    ads.Dispose();
    // Two seconds pass, twice what a showing needs to finish, so silence means the callback was
    // really dropped.
    Frames(4, ads);
    EXPECT_TRUE(heard.empty());

    Platform::LogCapture log;
    ads.ShowInterstitial();
    ads.RequestInterstitial();
    // The capture starts after the showing above, so just the two interstitial calls can be in it.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("[FakeAds]"), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("Show Interstitial!"), std::string::npos);
    EXPECT_NE(log.Lines()[1].text.find("Request Interstitial!"), std::string::npos);
}

TEST_F(FakeAdsTest, TheDevelopmentServiceUsesTheWrappedOneUnlessAdvertsAreBlocked) {
    SharedContext shared;
    Advertising::FakeAds wrapped(time);
    Advertising::FakeAdsDevelopment ads({wrapped, shared, time});
    ads.ShowRewarded([this](EShowResult result) { heard.push_back(result); });
    // Only the wrapped service is ticked, so the result shows that the showing was passed on to
    // it. It ends after one second although the service had not yet become ready.
    Frames(2, wrapped);
    EXPECT_EQ(heard, std::vector<EShowResult>{EShowResult::Finished});

    shared.isAdvertiseBlocked(true);
    ads.ShowRewarded([this](EShowResult result) { heard.push_back(result); });
    // With adverts blocked the wrapped service has nothing pending, so its ticks bring no second
    // result.
    Frames(2, wrapped);
    EXPECT_EQ(heard.size(), 1u);
    // The development service now counts the second itself and reports on its own ticks.
    Frames(2, ads);
    EXPECT_EQ(heard.size(), 2u);
}

using CoreTests::StillClock;

TEST(CheckInterstitialAllowanceSystem, AllowedAfterADayOrFourDaysAfterAPurchase) {
    constexpr std::int64_t Hour = 3600;
    constexpr std::int64_t Day = 24 * Hour;
    struct Case {
        const char* name;
        std::int64_t firstRunAgo;
        std::optional<std::int64_t> purchaseAgo;
        bool allowed;
    };
    // With a first run 30 days back, the purchase alone decides: 3 days is too recent and 5 is
    // enough. A purchase stamped the same as the first run counts as none, so 25 hours is allowed
    // although four days have not passed, while 2 hours still fails the one-day rule.
    const Case cases[] = {
        {"first run 25 hours ago, no purchase", 25 * Hour, std::nullopt, true},
        {"first run 23 hours ago", 23 * Hour, std::nullopt, false},
        {"a purchase 3 days ago", 30 * Day, 3 * Day, false},
        {"a purchase 5 days ago", 30 * Day, 5 * Day, true},
        {"a purchase at the first run's stamp", 25 * Hour, 25 * Hour, true},
        {"a purchase at the first run's stamp, within a day", 2 * Hour, 2 * Hour, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new context for each case keeps the flag set by an allowed case from leaking into the
        // next one.
        SharedContext shared;
        StillClock clock;
        Ecs::Shared::CheckInterstitialAllowanceSystem system({clock}, shared);
        SharedEntity* player = shared.CreateEntity();
        player->isPlayer(true);
        player->AddFirstRun(static_cast<double>(clock.now - c.firstRunAgo));
        // The component is left off when there was no purchase, so the system also has to cope
        // with a player that lacks it.
        if (c.purchaseAgo) player->AddLatestPurchase(static_cast<double>(clock.now - *c.purchaseAgo));
        system.Execute();
        EXPECT_EQ(shared.isAllowInterstitialAds(), c.allowed);
    }
}

TEST(CheckInterstitialAllowanceSystem, AnotherEntityIsNotThePlayer) {
    SharedContext shared;
    StillClock clock;
    Ecs::Shared::CheckInterstitialAllowanceSystem system({clock}, shared);
    // The entity has a first run but no player flag, so the system finds no player and must leave
    // adverts disallowed without failing.
    shared.CreateEntity()->AddFirstRun(0.0);
    system.Execute();
    EXPECT_FALSE(shared.isAllowInterstitialAds());
}

} // namespace
