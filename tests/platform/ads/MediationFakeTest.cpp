/*
 * Checks the fake mediation that other advert tests lean on, in both directions. Going out, each
 * script raises events by hand and a log that subscribed beforehand must have heard exactly those,
 * in that order. Coming in, calls made on the fake must be recorded as text with their arguments.
 * The fake imposes no showing order of its own, so a test can script a reward on either side of
 * the close.
 */
#include "support/ads/FakeMediation.h"
#include "support/ads/MediationLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Support::Ads::FakeMediation;
using Support::Ads::MediationLog;
using Strings = std::vector<std::string>;

// One parameterised case. The name becomes part of the test's name, so it must be unique within
// the suite and made of characters GoogleTest accepts there.
struct Script {
    const char* name;
    std::function<void(FakeMediation&)> raise;
    // Expected entries in the log's own wording, for example \"impression Net 0.1\" for a network
    // and its revenue.
    Strings heard;
};

class MediationFakeTest : public ::testing::TestWithParam<Script> {};

// Each event reaches its own listeners only, in the order the test raises them.
TEST_P(MediationFakeTest, RaisesWhatTheTestScripts) {
    FakeMediation mediation;
    // The log has to exist before the script runs, as it hears only what is raised after it
    // subscribes.
    MediationLog log(mediation);
    GetParam().raise(mediation);
    EXPECT_EQ(log.heard, GetParam().heard);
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
                                                  {"opened", "started", "impression Net 0.1", "ended", "rewarded",
                                                   "closed"}},
                                           Script{"RewardedAfterClosed",
                                                  [](FakeMediation& m) {
                                                      m.RaiseOpened();
                                                      m.RaiseClicked();
                                                      m.RaiseClosed();
                                                      // The reward comes after the close here, the reverse
                                                      // of the script above, and the log must keep that
                                                      // order.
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
    // The query is itself recorded, which is why it appears twice in the expected calls.
    // SetInterstitialReady is the test's own control and leaves no entry.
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
