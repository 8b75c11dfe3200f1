#pragma once

#include "platform/ads/IMediation.h"
#include "platform/core/Result.h"
#include "platform/engine/Time.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Platform::Ads {

// How the offline mediation behaves. Times are real seconds; they pass only while the application
// is not paused, as an advert would not play in the background.
struct OfflineMediationSettings {
    // From Start until the first rewarded video can be shown.
    double rewardedFillSeconds = 3.0;
    double rewardedLengthSeconds = 5.0;
    // From the close of a showing until the next rewarded video can be shown.
    double rewardedReloadSeconds = 2.0;
    // From a load request until the interstitial is loaded.
    double interstitialLoadSeconds = 1.0;
    double interstitialLengthSeconds = 3.0;
    // From the end of an interstitial until the next is loaded.
    double interstitialReloadSeconds = 2.0;
    // Reported with every impression; none reports impressions without a revenue.
    std::optional<double> revenue = 0.01;
    // No advert ever becomes available.
    bool neverFill = false;
    // The first showing asked for fails instead of playing.
    bool failNextShowing = false;
    // Rewarded videos close without the rewarded event.
    bool closeWithoutReward = false;

    // Fails with what is wrong when the settings can't be used.
    Result<> Validate() const;
};

// The headless mediation: adverts "play" on the engine's real-time clock, so a run on the headless
// frame clock repeats exactly. The network of every impression is NetworkName. Update runs once a
// frame on the main thread and raises every event; a call's events come with a later Update.
class OfflineMediation final : public IMediation {
public:
    static constexpr const char* NetworkName = "Offline";

    // Throws when the settings are not valid.
    OfflineMediation(const Engine::ITime& time, OfflineMediationSettings settings = {});

    void Start(const std::string& appKey) override;
    Event<>& OnInitializationCompleted() override { return _events.OnInitializationCompleted(); }
    void OnApplicationPause(bool paused) override { _paused = paused; }
    void SetConsent(bool consent) override { _consent = consent; }

    bool IsInterstitialReady() override { return _interstitial.state == EState::Ready; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;

    void ShowRewardedVideo() override;
    Event<bool>& OnRewardedVideoAvailabilityChanged() override { return _events.OnRewardedVideoAvailabilityChanged(); }
    Event<>& OnRewardedVideoOpened() override { return _events.OnRewardedVideoOpened(); }
    Event<>& OnRewardedVideoClicked() override { return _events.OnRewardedVideoClicked(); }
    Event<>& OnRewardedVideoClosed() override { return _events.OnRewardedVideoClosed(); }
    Event<>& OnRewardedVideoStarted() override { return _events.OnRewardedVideoStarted(); }
    Event<>& OnRewardedVideoEnded() override { return _events.OnRewardedVideoEnded(); }
    Event<>& OnRewardedVideoRewarded() override { return _events.OnRewardedVideoRewarded(); }
    Event<>& OnRewardedVideoShowFailed() override { return _events.OnRewardedVideoShowFailed(); }
    ImpressionEvent& OnImpressionSucceeded() override { return _events.OnImpressionSucceeded(); }

    // Once a frame: moves the adverts on and raises what is due.
    void Update();

    bool IsStarted() const { return _started; }
    bool IsPaused() const { return _paused; }
    // Unset until the game passes the player's consent on.
    std::optional<bool> Consent() const { return _consent; }
    const OfflineMediationSettings& Settings() const { return _settings; }

private:
    enum class EState : std::uint8_t { Idle, Loading, Ready, Opening, Playing, Reloading };
    struct Unit {
        EState state = EState::Idle;
        double until = 0.0; // for Loading, Playing and Reloading
    };

    void OpenRewarded();
    void OpenInterstitial();
    void AdvanceRewarded();
    void AdvanceInterstitial();
    bool TakeFailure();
    void RaiseImpression();

    const Engine::ITime& _time;
    OfflineMediationSettings _settings;
    MediationEvents _events;
    Unit _rewarded;
    Unit _interstitial;
    double _now = 0.0;      // real seconds passed while not paused
    double _lastReal = 0.0; // the engine's real time at the last Update
    bool _started = false;
    bool _paused = false;
    std::optional<bool> _consent;
    bool _initializationPending = false;
    bool _rewardedOpenPending = false;
    bool _interstitialOpenPending = false;
    int _rewardedFailuresPending = 0;
};

} // namespace Platform::Ads
