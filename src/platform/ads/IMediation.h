#pragma once

#include "platform/ads/ImpressionEvent.h"
#include "platform/core/Event.h"

#include <string>

namespace Platform::Ads {

// The advertising-mediation SDK as the game's advert wrappers use it: rewarded videos,
// interstitials and the revenue of every impression. Calls are made on the main thread. Every
// event is raised on the main thread, later than the call that caused it, except the impression
// event, which may come from any thread.
class IMediation {
public:
    virtual ~IMediation() = default;

    // Starts the SDK with the application key of the platform; initialization-completed follows.
    virtual void Start(const std::string& appKey) = 0;
    virtual Event<>& OnInitializationCompleted() = 0;
    // true when the application goes to the background, false when it comes back.
    virtual void OnApplicationPause(bool paused) = 0;
    // The player's consent to personalised adverts, passed on to every advert network.
    virtual void SetConsent(bool consent) = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual void ShowRewardedVideo() = 0;
    // Whether a rewarded video can be shown now.
    virtual Event<bool>& OnRewardedVideoAvailabilityChanged() = 0;
    virtual Event<>& OnRewardedVideoOpened() = 0;
    virtual Event<>& OnRewardedVideoClicked() = 0;
    virtual Event<>& OnRewardedVideoClosed() = 0;
    virtual Event<>& OnRewardedVideoStarted() = 0;
    virtual Event<>& OnRewardedVideoEnded() = 0;
    virtual Event<>& OnRewardedVideoRewarded() = 0;
    virtual Event<>& OnRewardedVideoShowFailed() = 0;

    virtual ImpressionEvent& OnImpressionSucceeded() = 0;
};

// The events of the interface held together, for implementations to raise.
class MediationEvents {
public:
    Event<>& OnInitializationCompleted() { return _initializationCompleted; }
    Event<bool>& OnRewardedVideoAvailabilityChanged() { return _availabilityChanged; }
    Event<>& OnRewardedVideoOpened() { return _opened; }
    Event<>& OnRewardedVideoClicked() { return _clicked; }
    Event<>& OnRewardedVideoClosed() { return _closed; }
    Event<>& OnRewardedVideoStarted() { return _started; }
    Event<>& OnRewardedVideoEnded() { return _ended; }
    Event<>& OnRewardedVideoRewarded() { return _rewarded; }
    Event<>& OnRewardedVideoShowFailed() { return _showFailed; }
    ImpressionEvent& OnImpressionSucceeded() { return _impression; }

private:
    Event<> _initializationCompleted;
    Event<bool> _availabilityChanged;
    Event<> _opened;
    Event<> _clicked;
    Event<> _closed;
    Event<> _started;
    Event<> _ended;
    Event<> _rewarded;
    Event<> _showFailed;
    ImpressionEvent _impression;
};

} // namespace Platform::Ads
