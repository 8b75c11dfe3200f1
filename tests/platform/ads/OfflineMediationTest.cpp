/*
 * Drives the offline mediation frame by frame on an engine clock the test advances, and compares
 * the events it raises with the expected ones. Calls such as Start and ShowRewardedVideo only ask
 * for something; the resulting events come out of a later Update, which the fixture runs once a
 * frame. Durations are therefore checked as frame counts, four to the second. The settings decide
 * how showings go, and unusable ones are refused at construction.
 */
#include "platform/ads/OfflineMediation.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "support/ads/MediationLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace OfflineMediationTest {

namespace {

using Platform::Ads::OfflineMediation;
using Platform::Ads::OfflineMediationSettings;
using Strings = std::vector<std::string>;

// Frames of a quarter second, exact in binary, so the set times fall on a frame.
constexpr double Step = 0.25;

// Short, distinct stages in whole seconds, each a whole number of frames: the 3 s fill is 12
// frames, the 5 s video 20 and the 2 s reload 8. Changing a value here changes the frame counts
// the tests expect.
OfflineMediationSettings Quick() {
    OfflineMediationSettings settings;
    settings.rewardedFillSeconds = 3.0;
    settings.rewardedLengthSeconds = 5.0;
    settings.rewardedReloadSeconds = 2.0;
    settings.interstitialLoadSeconds = 1.0;
    settings.interstitialLengthSeconds = 3.0;
    settings.interstitialReloadSeconds = 2.0;
    settings.revenue = 0.25;
    return settings;
}

// The mediation on the engine clock, with every event it raises written down in order.
class OfflineMediationTest : public ::testing::Test {
protected:
    void Make(OfflineMediationSettings settings) {
        // The old log listens to the old mediation, so it must go before the next line replaces
        // that mediation.
        _log.reset();
        _mediation = std::make_unique<OfflineMediation>(_time, settings);
        _log = std::make_unique<Support::Ads::MediationLog>(*_mediation);
    }

    // Runs one frame; returns the events it raised.
    Strings Frame() {
        // The clock moves first, so the update below sees this frame's quarter second.
        _time.BeginFrame(Step);
        _log->Take(); // what was heard between frames is not this frame's
        _mediation->Update();
        return _log->Take();
    }
    // Runs frames until one raises an event; returns how many ran (0 when none did within max).
    int FramesUntilEvent(int max, Strings* raised = nullptr) {
        for (int frame = 1; frame <= max; ++frame) {
            Strings events = Frame();
            if (!events.empty()) {
                // Written only when a frame raised something; after a return of 0 the caller's
                // list still holds its earlier contents.
                if (raised != nullptr) *raised = events;
                return frame;
            }
        }
        return 0;
    }
    // Declared first so that it is destroyed last: the mediation is built on this clock and keeps
    // reading it.
    Platform::Engine::EngineTime _time;
    std::unique_ptr<OfflineMediation> _mediation;
    std::unique_ptr<Support::Ads::MediationLog> _log; // goes before the mediation
};

TEST_F(OfflineMediationTest, ARewardedVideoIsAvailableTheSetTimeAfterStart) {
    Make(Quick());
    EXPECT_EQ(FramesUntilEvent(40), 0) << "nothing happens before Start";
    _mediation->Start("key");
    EXPECT_TRUE(_log->Take().empty()) << "events come with a later update, not inside the call";
    EXPECT_EQ(Frame(), Strings{"initialized"});
    // 3 s at a quarter second a frame: the twelfth frame after Start, not one before.
    Strings raised;
    // The frame that raised \"initialized\" was the first of the twelve, so eleven remain.
    EXPECT_EQ(FramesUntilEvent(100, &raised), 11);
    EXPECT_EQ(raised, Strings{"available"});
}

TEST_F(OfflineMediationTest, AShowingRaisesItsEventsInOrderWithOneImpressionAndReloads) {
    Make(Quick());
    _mediation->Start("key");
    // Starts empty, so the loop below runs at least once. It steps over \"initialized\" and stops
    // at the frame that raises \"available\" alone; a hundred quiet frames fail the test instead
    // of looping for ever.
    Strings raised;
    while (raised != Strings{"available"}) ASSERT_NE(FramesUntilEvent(100, &raised), 0);

    _mediation->ShowRewardedVideo();
    EXPECT_EQ(Frame(), (Strings{"unavailable", "opened", "started", "impression Offline 0.25"}));
    // Counted from the frame after the opening one: 5 s at 0.25 s a frame is 20.
    EXPECT_EQ(FramesUntilEvent(100, &raised), 20) << "the advert lasts 5 s";
    EXPECT_EQ(raised, (Strings{"ended", "rewarded", "closed"}));
    EXPECT_EQ(FramesUntilEvent(100, &raised), 8) << "available again 2 s after the close";
    EXPECT_EQ(raised, Strings{"available"});
    EXPECT_EQ(FramesUntilEvent(200), 0) << "no second impression, nothing more";
}

TEST_F(OfflineMediationTest, AShowingAskedForFromAHandlerOpensWithTheNextUpdate) {
    Make(Quick());
    // The handler runs inside Update, in the middle of raising an event. The show it asks for must
    // not add events to that same frame, so the loop below still finds \"available\" on its own.
    _mediation->OnRewardedVideoAvailabilityChanged().Subscribe([this](bool available) {
        if (available) _mediation->ShowRewardedVideo();
    });
    _mediation->Start("key");
    Strings raised;
    while (raised != Strings{"available"}) ASSERT_NE(FramesUntilEvent(100, &raised), 0);
    EXPECT_EQ(Frame(), (Strings{"unavailable", "opened", "started", "impression Offline 0.25"}));
}

TEST_F(OfflineMediationTest, ShowingWithoutAnAvailableVideoFails) {
    Make(Quick());
    _mediation->Start("key");
    // Asked for before the first update, so the failure is held back and follows \"initialized\"
    // in the same frame.
    _mediation->ShowRewardedVideo();
    EXPECT_EQ(Frame(), (Strings{"initialized", "show failed"}));
    Strings raised;
    while (raised != Strings{"available"}) ASSERT_NE(FramesUntilEvent(100, &raised), 0);
    _mediation->ShowRewardedVideo();
    _mediation->ShowRewardedVideo(); // while the first is on its way
    // The second request is refused without disturbing the first, and its failure is raised ahead
    // of the opening events.
    EXPECT_EQ(Frame(), (Strings{"show failed", "unavailable", "opened", "started", "impression Offline 0.25"}));
}

// One change to the quick settings and what two showings in a row must then raise. The second
// shows whether the setting lasts or is used up by the first.
struct SettingCase {
    const char* name;
    std::function<void(OfflineMediationSettings&)> set;
    Strings firstShowing;  // the events of the frames after the show, joined
    Strings secondShowing; // the same for a second show right after the first ended
};

class OfflineMediationSettingTest : public OfflineMediationTest, public ::testing::WithParamInterface<SettingCase> {
protected:
    // Every event from a show until nothing more comes for a minute.
    Strings Showing() {
        _mediation->ShowRewardedVideo();
        Strings all;
        // Any event sets the count back to zero, so the loop ends only after 240 silent frames in
        // a row, 60 s. That outlasts both the 5 s video and the 2 s reload, so the list includes
        // the next \"available\".
        for (int quiet = 0; quiet < 240;) {
            Strings events = Frame();
            quiet = events.empty() ? quiet + 1 : 0;
            all.insert(all.end(), events.begin(), events.end());
        }
        return all;
    }
};

TEST_P(OfflineMediationSettingTest, ShapesTheShowings) {
    OfflineMediationSettings settings = Quick();
    GetParam().set(settings);
    Make(settings);
    _mediation->Start("key");
    // 25 s of frames, well past the 3 s fill, so a video is waiting unless the settings prevent
    // it. Their events are dropped and do not count towards the first showing.
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(Showing(), GetParam().firstShowing);
    EXPECT_EQ(Showing(), GetParam().secondShowing);
}

// A complete showing up to the reload; its last entry is what lets a second showing follow.
const Strings Full = {"unavailable", "opened",   "started", "impression Offline 0.25",
                      "ended",       "rewarded", "closed",  "available"};

// NeverFill fails both times, while FailNextShowing spends itself on the first request. That
// failure does not use up the video: no \"unavailable\" is raised, and the second request shows it
// in full.
INSTANTIATE_TEST_SUITE_P(
    Settings, OfflineMediationSettingTest,
    ::testing::Values(
        SettingCase{"Defaults", [](OfflineMediationSettings&) {}, Full, Full},
        SettingCase{
            "NeverFill", [](OfflineMediationSettings& s) { s.neverFill = true; }, {"show failed"}, {"show failed"}},
        SettingCase{
            "FailNextShowing", [](OfflineMediationSettings& s) { s.failNextShowing = true; }, {"show failed"}, Full},
        SettingCase{"CloseWithoutReward",
                    [](OfflineMediationSettings& s) { s.closeWithoutReward = true; },
                    {"unavailable", "opened", "started", "impression Offline 0.25", "ended", "closed", "available"},
                    {"unavailable", "opened", "started", "impression Offline 0.25", "ended", "closed", "available"}},
        SettingCase{
            "NoRevenue",
            [](OfflineMediationSettings& s) { s.revenue.reset(); },
            {"unavailable", "opened", "started", "impression Offline", "ended", "rewarded", "closed", "available"},
            {"unavailable", "opened", "started", "impression Offline", "ended", "rewarded", "closed", "available"}}),
    [](const ::testing::TestParamInfo<SettingCase>& param) { return std::string(param.param.name); });

TEST_F(OfflineMediationTest, AnInterstitialLoadsShowsAndReloads) {
    Make(Quick());
    {
        // The capture lives in its own block so that only the warning from this early call is
        // counted.
        const Platform::LogCapture log;
        _mediation->LoadInterstitial(); // before Start: nothing
        EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    }
    _mediation->Start("key");
    Frame();
    EXPECT_FALSE(_mediation->IsInterstitialReady());
    _mediation->LoadInterstitial();
    // Three frames make 0.75 s, still short of the 1 s load; the fourth completes it.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(_mediation->IsInterstitialReady()) << "loading takes 1 s";
    Frame();
    EXPECT_TRUE(_mediation->IsInterstitialReady());

    _mediation->ShowInterstitial();
    // Readiness drops with the call itself, before any update, unlike the events, which wait for
    // the next frame.
    EXPECT_FALSE(_mediation->IsInterstitialReady());
    const Strings opened = Frame();
    EXPECT_NE(std::find(opened.begin(), opened.end(), "impression Offline 0.25"), opened.end());
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "rewarded"), 0);
    // Counting starts after the opening frame: 12 frames on screen and 8 to reload make 20. The
    // limit of 100 keeps an interstitial that never returns from hanging the test.
    int frames = 0;
    while (!_mediation->IsInterstitialReady() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 20) << "3 s on screen, then 2 s to reload";
}

TEST_F(OfflineMediationTest, APausedApplicationHoldsTheAdvert) {
    Make(Quick());
    _mediation->Start("key");
    Strings raised;
    while (raised != Strings{"available"}) ASSERT_NE(FramesUntilEvent(100, &raised), 0);
    _mediation->ShowRewardedVideo();
    Frame();
    // Ten frames use up 2.5 s of the 5 s video, leaving ten to play after the pause.
    for (int i = 0; i < 10; ++i) Frame();
    _mediation->OnApplicationPause(true);
    // 200 frames are 50 s, far longer than what is left of the video, so time spent paused must
    // not count towards its length.
    EXPECT_EQ(FramesUntilEvent(200), 0) << "no end while paused";
    _mediation->OnApplicationPause(false);
    Frame(); // the first frame after the resume counts
    // Of the ten frames left, the one just run was the first, so the end comes nine later.
    EXPECT_EQ(FramesUntilEvent(100, &raised), 9) << "the rest of the 5 s";
    EXPECT_EQ(raised, (Strings{"ended", "rewarded", "closed"}));
}

TEST(OfflineMediationSettingsTest, RefusesSettingsThatCanNotBeUsed) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each entry spoils one field of otherwise default settings: a negative time, one that is not
    // a number, an infinite one and a negative revenue.
    const std::vector<std::function<void(OfflineMediationSettings&)>> faults = {
        [](OfflineMediationSettings& s) { s.rewardedFillSeconds = -1.0; },
        [&](OfflineMediationSettings& s) { s.rewardedLengthSeconds = nan; },
        [](OfflineMediationSettings& s) { s.interstitialReloadSeconds = std::numeric_limits<double>::infinity(); },
        [](OfflineMediationSettings& s) { s.revenue = -0.5; },
    };
    Platform::Engine::EngineTime time;
    for (const auto& fault : faults) {
        OfflineMediationSettings settings;
        fault(settings);
        // Validate reports the fault as a result, while the constructor throws for the same
        // settings.
        EXPECT_FALSE(settings.Validate().Ok());
        EXPECT_THROW(OfflineMediation(time, settings), Platform::Exception);
    }
    OfflineMediation mediation(time);
    EXPECT_THROW(mediation.Start(""), Platform::Exception);
}

} // namespace

} // namespace OfflineMediationTest
