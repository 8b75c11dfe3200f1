/*
 * Simulates rewarded videos with timers, and routes calls between that simulation and a real
 * service. ShowRewarded queues a showing, and Tick later delivers its result. The development
 * service asks Blocked on each call, so a change of the flag affects the next call and not a
 * showing already started.
 */
#include "economy/adverts/FakeAds.h"

#include "ecs/Shared/SharedContext.h"
#include "platform/engine/Time.h"
#include "services/logging/D.h"

#include <utility>

namespace Advertising {

void FakeAds::ShowInterstitial() { D::Log("[FakeAds]", "Show Interstitial!"); }

void FakeAds::RequestInterstitial() { D::Log("[FakeAds]", "Request Interstitial!"); }

void FakeAds::ShowRewarded(ShowCallback callback) {
    _timeout = ShowingTimeout;
    _disposables.push_back({ShowingSeconds, std::move(callback)});
}

void FakeAds::Tick() {
    if (_timeout > 0.0f) _timeout -= _time.DeltaTime();
    // A showing runs on real time, whatever the time scale.
    const float elapsed = _time.UnscaledDeltaTime();
    // Releases the callbacks delivered on the previous tick, which stayed here until now.
    _due.clear();
    std::erase_if(_disposables, [&](PendingShowing& pending) {
        pending.remaining -= elapsed;
        if (pending.remaining > 0.0f) return false;
        _due.push_back(std::move(pending.callback));
        return true;
    });
    // Called after the walk: a callback may show again.
    std::vector<ShowCallback> due = std::move(_due);
    // A moved-from vector has unspecified contents, so it is emptied before any callback can run.
    _due.clear();
    for (ShowCallback& callback : due) {
        if (callback) callback(EShowResult::Finished);
    }
    // Hands the buffer back so that its capacity is reused next tick.
    _due = std::move(due);
}

bool FakeAdsDevelopment::Blocked() const { return _shared.isAdvertiseBlocked(); }

void FakeAdsDevelopment::ShowInterstitial() {
    if (Blocked())
        _fake.ShowInterstitial();
    else
        _ads.ShowInterstitial();
}

void FakeAdsDevelopment::RequestInterstitial() {
    if (Blocked())
        _fake.RequestInterstitial();
    else
        _ads.RequestInterstitial();
}

void FakeAdsDevelopment::ShowRewarded(ShowCallback callback) {
    if (Blocked())
        _fake.ShowRewarded(std::move(callback));
    else
        _ads.ShowRewarded(std::move(callback));
}

} // namespace Advertising
