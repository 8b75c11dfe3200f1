/*
 * Stands in for the mediation SDK behind IMediation, with no ad logic of its own. Code under test
 * subscribes through the event accessors, and the Raise methods fire those same event objects,
 * held in one MediationEvents member. Commands go the other way: they only append a line to a call
 * list that the test reads and clears. The two directions are not linked, so a load or a show
 * raises nothing until the test does.
 */
#pragma once

#include "platform/ads/IMediation.h"

#include <optional>
#include <string>
#include <vector>

namespace Support::Ads {

namespace Ads = Platform::Ads;

// A mediation SDK the test drives: it raises each event when told, in any order, and impressions
// from any thread; every call made to it is recorded ("Start <key>", "Pause true", "Consent true",
// "IsInterstitialReady", "LoadInterstitial", "ShowInterstitial", "ShowRewardedVideo"). Calls come from the main thread.
class FakeMediation final : public Ads::IMediation {
public:
    void Start(const std::string& appKey) override { _calls.push_back("Start " + appKey); }
    // Handing out an event is not logged, here or in the accessors below, so subscribing leaves
    // Calls() unchanged.
    Platform::Event<>& OnInitializationCompleted() override { return _events.OnInitializationCompleted(); }
    void OnApplicationPause(bool paused) override { _calls.push_back(paused ? "Pause true" : "Pause false"); }
    void SetConsent(bool consent) override { _calls.push_back(consent ? "Consent true" : "Consent false"); }

    // The query is logged too, so a caller that polls adds one entry per poll. The answer is the
    // flag the test last set, false at first; neither LoadInterstitial nor ShowInterstitial
    // changes it.
    bool IsInterstitialReady() override {
        _calls.emplace_back("IsInterstitialReady");
        return _interstitialReady;
    }
    void LoadInterstitial() override { _calls.emplace_back("LoadInterstitial"); }
    void ShowInterstitial() override { _calls.emplace_back("ShowInterstitial"); }
    void ShowRewardedVideo() override { _calls.emplace_back("ShowRewardedVideo"); }

    Platform::Event<bool>& OnRewardedVideoAvailabilityChanged() override {
        return _events.OnRewardedVideoAvailabilityChanged();
    }
    Platform::Event<>& OnRewardedVideoOpened() override { return _events.OnRewardedVideoOpened(); }
    Platform::Event<>& OnRewardedVideoClicked() override { return _events.OnRewardedVideoClicked(); }
    Platform::Event<>& OnRewardedVideoClosed() override { return _events.OnRewardedVideoClosed(); }
    Platform::Event<>& OnRewardedVideoStarted() override { return _events.OnRewardedVideoStarted(); }
    Platform::Event<>& OnRewardedVideoEnded() override { return _events.OnRewardedVideoEnded(); }
    Platform::Event<>& OnRewardedVideoRewarded() override { return _events.OnRewardedVideoRewarded(); }
    Platform::Event<>& OnRewardedVideoShowFailed() override { return _events.OnRewardedVideoShowFailed(); }
    Ads::ImpressionEvent& OnImpressionSucceeded() override { return _events.OnImpressionSucceeded(); }

    // The SDK's side.
    void SetInterstitialReady(bool ready) { _interstitialReady = ready; }
    void RaiseInitializationCompleted() { _events.OnInitializationCompleted().Fire(); }
    void RaiseAvailabilityChanged(bool available) { _events.OnRewardedVideoAvailabilityChanged().Fire(available); }
    void RaiseOpened() { _events.OnRewardedVideoOpened().Fire(); }
    void RaiseClicked() { _events.OnRewardedVideoClicked().Fire(); }
    void RaiseClosed() { _events.OnRewardedVideoClosed().Fire(); }
    void RaiseStarted() { _events.OnRewardedVideoStarted().Fire(); }
    void RaiseEnded() { _events.OnRewardedVideoEnded().Fire(); }
    void RaiseRewarded() { _events.OnRewardedVideoRewarded().Fire(); }
    void RaiseShowFailed() { _events.OnRewardedVideoShowFailed().Fire(); }
    // Any thread.
    void RaiseImpression(std::string network, std::optional<double> revenue) {
        // An absent revenue is passed on as absent, not as zero. The call list has no lock, so
        // this leaves it alone.
        _events.OnImpressionSucceeded().Fire(Ads::ImpressionData{std::move(network), revenue});
    }

    // A live reference, not a copy: later calls extend it and ClearCalls empties it.
    const std::vector<std::string>& Calls() const { return _calls; }
    // Drops the log only; subscriptions and the interstitial flag stay.
    void ClearCalls() { _calls.clear(); }

private:
    Ads::MediationEvents _events;
    std::vector<std::string> _calls;
    bool _interstitialReady = false;
};

} // namespace Support::Ads
