/*
 * Turns the SDK's separate rewarded-video events into one result per showing. The event handlers
 * only record state; Tick reads it, restores the sound and calls the callback. Subscribe must run
 * before Show can succeed, because availability starts as false and changes only through an event.
 * Tick also passes on impressions, whether or not a showing is running.
 */
#include "economy/adverts/MediationRewarded.h"

#include "creatures/sound/AudioControllers.h"
#include "economy/adverts/AdvertisePaidHandlers.h"

#include <string>
#include <utility>

namespace Advertising::Mediation {

namespace {

// Subscribes a handler and returns the closure that undoes it. The closure holds the event by
// reference, so the event must outlive it.
template <typename TEvent, typename THandler>
std::function<void()> Listen(TEvent& event, THandler handler) {
    const auto token = event.Subscribe(std::move(handler));
    return [&event, token] { event.Unsubscribe(token); };
}

} // namespace

MediationRewarded::MediationRewarded(const MediationRewardedNeeds& needs) : Keeps(needs) {}

MediationRewarded::~MediationRewarded() { Unsubscribe(); }

void MediationRewarded::Show(IAds::ShowCallback callback) {
    if (!_isAvailable) {
        if (callback) callback(EShowResult::Failed);
        return;
    }
    // Callback and progress are set before the SDK call, so an event raised inside that call
    // already finds them.
    _callback = std::move(callback);
    _inProgress = true;
    _mediation.ShowRewardedVideo();
    _mixer.StopAll();
    _muted = true;
}

void MediationRewarded::Subscribe() {
    // The impression queue doubles as the subscribed mark: it is created last here and reset by
    // Unsubscribe, after which Subscribe works again.
    if (_impressions) return;
    _unsubscribes.push_back(
        Listen(_mediation.OnRewardedVideoAvailabilityChanged(), [this](bool available) { _isAvailable = available; }));
    _unsubscribes.push_back(Listen(_mediation.OnRewardedVideoOpened(), [] {}));
    _unsubscribes.push_back(Listen(_mediation.OnRewardedVideoClicked(), [] {}));
    _unsubscribes.push_back(Listen(_mediation.OnRewardedVideoClosed(), [this] {
        _inProgress = false;
        // Closed with neither a reward nor a failure: the showing ends as skipped.
        if (_result == EShowResult::None && _callback) _result = EShowResult::Skipped;
    }));
    _unsubscribes.push_back(Listen(_mediation.OnRewardedVideoStarted(), [] {}));
    _unsubscribes.push_back(Listen(_mediation.OnRewardedVideoEnded(), [] {}));
    // Replaces a Skipped set by an earlier close if it arrives before the next Tick. A reward that
    // comes first stays Finished, as the close handler changes only None.
    _unsubscribes.push_back(Listen(_mediation.OnRewardedVideoRewarded(), [this] { _result = EShowResult::Finished; }));
    _unsubscribes.push_back(Listen(_mediation.OnRewardedVideoShowFailed(), [this] { _result = EShowResult::Failed; }));
    // Impressions with a revenue only.
    _impressions.emplace(_mediation);
}

void MediationRewarded::Unsubscribe() {
    for (const std::function<void()>& unsubscribe : _unsubscribes) unsubscribe();
    _unsubscribes.clear();
    _impressions.reset();
}

// None means idle or undecided. A failure ends the wait without a close, while Finished waits
// until the close clears the progress flag.
bool MediationRewarded::KeepsWaiting() const {
    switch (_result) {
    case EShowResult::None:
        return true;
    case EShowResult::Failed:
        return false;
    case EShowResult::Skipped:
    case EShowResult::Finished:
        return _inProgress;
    }
    return true;
}

void MediationRewarded::Tick() {
    if (_impressions && !_impressions->Empty()) {
        // Drained once, so each handler gets the same whole batch before the next handler starts.
        _impressions->Drain(_batch);
        const std::string currency(CurrencyCode);
        for (IRewardedAdvertisePaidHandler* handler : _handlers) {
            for (const Platform::Ads::Impression& impression : _batch)
                handler->OnAdvertisePaid(impression.AdNetwork, impression.Revenue, currency);
        }
    }
    if (KeepsWaiting()) return;
    // Idle again before the callback runs, so a callback that shows again keeps its showing.
    IAds::ShowCallback callback = std::move(_callback);
    // A moved-from std::function has an unspecified value, so it is cleared explicitly.
    _callback = nullptr;
    const EShowResult result = _result;
    _result = EShowResult::None;
    _inProgress = false;
    // The sound returns before the callback, so a new showing started there is not unmuted by this
    // one.
    if (_muted) {
        _muted = false;
        _mixer.Resume();
    }
    if (callback) callback(result);
}

void MediationRewarded::Dispose() {
    _callback = nullptr;
    _inProgress = false;
    Unsubscribe();
}

} // namespace Advertising::Mediation
