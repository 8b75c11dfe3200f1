/*
 * Imitates an advert SDK with timers and no network. Show calls only note what was asked; Update
 * advances a clock of its own, raises the noted results and then moves the rewarded and
 * interstitial units on. A rewarded unit goes from Loading to Ready, Opening, Playing and
 * Reloading, then back to Ready. An interstitial does the same once LoadInterstitial has been
 * called. Nothing is raised inside Start or a Show call, so callers get their events later, as the
 * interface promises.
 */
#include "platform/ads/OfflineMediation.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <cmath>
#include <utility>

namespace Platform::Ads {

namespace {

// The finite test also turns away NaN and infinity, with which a unit might never reach its end.
bool IsDuration(double seconds) { return std::isfinite(seconds) && seconds >= 0.0; }

void Warn(std::string_view text) {
    std::string line = "[OfflineMediation] ";
    line += text;
    LogSink::Instance().Write(ELogLevel::Warning, line);
}

} // namespace

// Reports the first bad value by its field name. A length of 0 is valid, and so is an absent
// revenue, which stands for a network that reports none.
Result<> OfflineMediationSettings::Validate() const {
    const std::pair<const char*, double> durations[] = {
        {"rewardedFillSeconds", rewardedFillSeconds},
        {"rewardedLengthSeconds", rewardedLengthSeconds},
        {"rewardedReloadSeconds", rewardedReloadSeconds},
        {"interstitialLoadSeconds", interstitialLoadSeconds},
        {"interstitialLengthSeconds", interstitialLengthSeconds},
        {"interstitialReloadSeconds", interstitialReloadSeconds},
    };
    for (const auto& [name, value] : durations) {
        if (!IsDuration(value)) return Fail(std::string(name) + " must be a finite number of seconds, not below 0");
    }
    if (revenue && (!std::isfinite(*revenue) || *revenue < 0.0)) return Fail("revenue must be finite and not below 0");
    return {};
}

OfflineMediation::OfflineMediation(const Engine::ITime& time, OfflineMediationSettings settings)
    : _time(time), _settings(std::move(settings)), _lastReal(time.RealtimeSinceStartup()) {
    // Settings that fail the check stop construction, so the timers below can rely on finite
    // lengths that aren't negative.
    if (const Result<> valid = _settings.Validate(); !valid) {
        throw Exception("[OfflineMediation] Invalid settings: " + valid.Error());
    }
}

void OfflineMediation::Start(const std::string& appKey) {
    // The key is checked before the started flag, so an empty key throws on a repeated Start as
    // well.
    if (appKey.empty()) throw Exception("[OfflineMediation] Start needs an application key");
    if (_started) {
        Warn("Start was called again; the mediation is already started");
        return;
    }
    _started = true;
    _initializationPending = true;
    // With neverFill the unit isn't set loading, so it never becomes Ready and showings end as
    // failures. Otherwise, with a clock at 10 and a fill of 2 seconds, it is ready at the first
    // Update that finds the clock at 12 or more.
    if (!_settings.neverFill) _rewarded = {EState::Loading, _now + _settings.rewardedFillSeconds};
}

void OfflineMediation::LoadInterstitial() {
    if (!_started) {
        Warn("An interstitial was asked for before Start");
        return;
    }
    // One that is loaded, on its way or showing needs no other load.
    if (_interstitial.state != EState::Idle || _settings.neverFill) return;
    _interstitial = {EState::Loading, _now + _settings.interstitialLoadSeconds};
}

void OfflineMediation::ShowInterstitial() {
    if (_interstitial.state != EState::Ready) {
        Warn("An interstitial was shown while none is loaded");
        return;
    }
    _interstitial.state = EState::Opening;
    // The state blocks a second showing at once, while this flag tells the next Update to open the
    // unit.
    _interstitialOpenPending = true;
}

void OfflineMediation::ShowRewardedVideo() {
    if (_rewarded.state != EState::Ready) {
        // Counted instead of flagged, so three failed calls before an Update raise three failure
        // events. A second call while the first is still opening counts as a failure too.
        ++_rewardedFailuresPending;
        return;
    }
    _rewarded.state = EState::Opening;
    _rewardedOpenPending = true;
}

// Uses up the setting: one request fails one showing, and whichever unit opens first takes it.
bool OfflineMediation::TakeFailure() {
    if (!_settings.failNextShowing) return false;
    _settings.failNextShowing = false;
    return true;
}

void OfflineMediation::RaiseImpression() {
    _events.OnImpressionSucceeded().Fire(ImpressionData{NetworkName, _settings.revenue});
}

void OfflineMediation::OpenRewarded() {
    if (TakeFailure()) {
        _rewarded.state = EState::Ready; // still there for the next try
        _events.OnRewardedVideoShowFailed().Fire();
        return;
    }
    // The state changes before the events, so a handler that asks for another showing finds the
    // unit playing and gets a failure in the next Update.
    _rewarded = {EState::Playing, _now + _settings.rewardedLengthSeconds};
    _events.OnRewardedVideoAvailabilityChanged().Fire(false);
    _events.OnRewardedVideoOpened().Fire();
    _events.OnRewardedVideoStarted().Fire();
    RaiseImpression();
}

void OfflineMediation::OpenInterstitial() {
    if (TakeFailure()) {
        // The interface has no failure event for interstitials, so the unit just becomes ready
        // again without an impression.
        _interstitial.state = EState::Ready;
        return;
    }
    _interstitial = {EState::Playing, _now + _settings.interstitialLengthSeconds};
    RaiseImpression();
}

// Makes at most one transition per call, however far the clock has jumped.
void OfflineMediation::AdvanceRewarded() {
    if (_rewarded.state == EState::Loading || _rewarded.state == EState::Reloading) {
        if (_now < _rewarded.until) return;
        _rewarded.state = EState::Ready;
        _events.OnRewardedVideoAvailabilityChanged().Fire(true);
    } else if (_rewarded.state == EState::Playing && _now >= _rewarded.until) {
        _rewarded = {EState::Reloading, _now + _settings.rewardedReloadSeconds};
        _events.OnRewardedVideoEnded().Fire();
        // The reward comes before the closing, so a listener to the closing already knows whether
        // it was earned. With closeWithoutReward only the end and the closing are raised.
        if (!_settings.closeWithoutReward) _events.OnRewardedVideoRewarded().Fire();
        _events.OnRewardedVideoClosed().Fire();
    }
}

void OfflineMediation::AdvanceInterstitial() {
    if (_interstitial.state == EState::Loading || _interstitial.state == EState::Reloading) {
        if (_now >= _interstitial.until) _interstitial.state = EState::Ready;
    } else if (_interstitial.state == EState::Playing && _now >= _interstitial.until) {
        // After a showing the next interstitial loads by itself, without another LoadInterstitial.
        _interstitial = {EState::Reloading, _now + _settings.interstitialReloadSeconds};
    }
}

void OfflineMediation::Update() {
    const double real = _time.RealtimeSinceStartup();
    // Time passes only while not paused, and a clock that steps back adds nothing. The last
    // reading is stored even then: paused Updates from 10 to 40 add nothing, and one at 40.5 after
    // the pause adds 0.5.
    if (!_paused && real > _lastReal) _now += real - _lastReal;
    _lastReal = real;

    // What was asked before this Update; a handler's calls below wait for the next one.
    const bool initialization = std::exchange(_initializationPending, false);
    const bool rewardedOpen = std::exchange(_rewardedOpenPending, false);
    const bool interstitialOpen = std::exchange(_interstitialOpenPending, false);
    const int failures = std::exchange(_rewardedFailuresPending, 0);

    if (initialization) _events.OnInitializationCompleted().Fire();
    for (int i = 0; i < failures; ++i) _events.OnRewardedVideoShowFailed().Fire();
    if (rewardedOpen && _rewarded.state == EState::Opening) OpenRewarded();
    if (interstitialOpen && _interstitial.state == EState::Opening) OpenInterstitial();
    // A unit opened above reaches its end in a later Update unless its length is 0.
    AdvanceRewarded();
    AdvanceInterstitial();
}

} // namespace Platform::Ads
