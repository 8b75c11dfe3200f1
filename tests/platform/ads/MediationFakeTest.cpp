#include "support/ads/FakeMediation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Support::Ads::FakeMediation;
using Strings = std::vector<std::string>;

// The events a wrapper would hear, written down in order.
struct Listener {
    explicit Listener(FakeMediation& mediation) {
        mediation.OnInitializationCompleted().Subscribe([this] { heard.emplace_back("initialized"); });
        mediation.OnRewardedVideoAvailabilityChanged().Subscribe(
            [this](bool available) { heard.push_back(available ? "available" : "unavailable"); });
        mediation.OnRewardedVideoOpened().Subscribe([this] { heard.emplace_back("opened"); });
        mediation.OnRewardedVideoClicked().Subscribe([this] { heard.emplace_back("clicked"); });
        mediation.OnRewardedVideoClosed().Subscribe([this] { heard.emplace_back("closed"); });
        mediation.OnRewardedVideoStarted().Subscribe([this] { heard.emplace_back("started"); });
        mediation.OnRewardedVideoEnded().Subscribe([this] { heard.emplace_back("ended"); });
        mediation.OnRewardedVideoRewarded().Subscribe([this] { heard.emplace_back("rewarded"); });
        mediation.OnRewardedVideoShowFailed().Subscribe([this] { heard.emplace_back("show failed"); });
        mediation.OnImpressionSucceeded().Subscribe(
            [this](const Platform::Ads::ImpressionData& data) { heard.push_back("impression " + data.AdNetwork); });
    }
    Strings heard;
};

struct Script {
    const char* name;
    std::function<void(FakeMediation&)> raise;
    Strings heard;
};

class MediationFakeTest : public ::testing::TestWithParam<Script> {};

// Each event reaches its own listeners only, in the order the test raises them.
TEST_P(MediationFakeTest, RaisesWhatTheTestScripts) {
    FakeMediation mediation;
    Listener listener(mediation);
    GetParam().raise(mediation);
    EXPECT_EQ(listener.heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Showings, MediationFakeTest,
                         ::testing::Values(Script{"RewardedBeforeClosed",
                                                  [](FakeMediation& m) {
                                                      m.RaiseOpened();
                                                      m.RaiseStarted();
                                                      m.RaiseImpression("Net", 0.1);
                                                      m.RaiseEnded();
                                                      m.RaiseRewarded();
                                                      m.RaiseClosed();
                                                  },
                                                  {"opened", "started", "impression Net", "ended", "rewarded",
                                                   "closed"}},
                                           Script{"RewardedAfterClosed",
                                                  [](FakeMediation& m) {
                                                      m.RaiseOpened();
                                                      m.RaiseClicked();
                                                      m.RaiseClosed();
                                                      m.RaiseRewarded();
                                                  },
                                                  {"opened", "clicked", "closed", "rewarded"}},
                                           Script{"ShowFailed",
                                                  [](FakeMediation& m) {
                                                      m.RaiseInitializationCompleted();
                                                      m.RaiseAvailabilityChanged(true);
                                                      m.RaiseShowFailed();
                                                      m.RaiseAvailabilityChanged(false);
                                                  },
                                                  {"initialized", "available", "show failed", "unavailable"}}),
                         [](const ::testing::TestParamInfo<Script>& param) { return std::string(param.param.name); });

TEST(MediationFakeCallsTest, RecordsEveryCall) {
    FakeMediation mediation;
    mediation.Start("app-key");
    mediation.OnApplicationPause(true);
    mediation.OnApplicationPause(false);
    EXPECT_FALSE(mediation.IsInterstitialReady());
    mediation.LoadInterstitial();
    mediation.SetInterstitialReady(true);
    EXPECT_TRUE(mediation.IsInterstitialReady());
    mediation.ShowInterstitial();
    mediation.ShowRewardedVideo();
    EXPECT_EQ(mediation.Calls(),
              (Strings{"Start app-key", "Pause true", "Pause false", "IsInterstitialReady", "LoadInterstitial",
                       "IsInterstitialReady", "ShowInterstitial", "ShowRewardedVideo"}));
}

} // namespace
