// A rewarded video in the headless game: the splash's consent step starts the mediation once the
// first location shows, and a video shown through the City's advertise provider plays over the
// offline mediation and ends Finished.

#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "support/startup/BootedProject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Advertising::EShowResult;

struct RewardedVideoStart : Support::Startup::BootedProject {};

TEST_F(RewardedVideoStart, AVideoShownThroughTheAdvertiseProviderEndsFinished) {
    EXPECT_FALSE(engine.mediation.IsStarted()) << "not before the consent step";
    ASSERT_TRUE(RunUntilCurrent(SceneOf("Location.City")));
    Platform::Di::Container* manager = ManagerContainer();
    ASSERT_NE(manager, nullptr);
    auto& advert = manager->Resolve<TradeImplementation::IRewardedAdvertise>();
    for (int i = 0; i < 100 && !advert.IsReady(); ++i) engine.loop.RunFrames(1);
    EXPECT_TRUE(engine.mediation.IsStarted());
    ASSERT_TRUE(advert.IsReady());

    std::vector<EShowResult> heard;
    advert.Show([&](EShowResult result) { heard.push_back(result); });
    for (int i = 0; i < 200 && heard.empty(); ++i) engine.loop.RunFrames(1);
    EXPECT_EQ(heard, std::vector<EShowResult>{EShowResult::Finished});
    engine.loop.RunFrames(3);
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
