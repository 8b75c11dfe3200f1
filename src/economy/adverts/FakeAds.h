#pragma once

#include "economy/adverts/IAds.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <vector>

class SharedContext;

namespace Platform::Engine {
class ITime;
}

namespace Advertising {

// What FakeAds keeps.
struct FakeAdsNeeds {
    const Platform::Engine::ITime& _time;
};

// A test advert service: a rewarded video is ready 5 seconds after it is made and again 2 seconds
// after each showing, which reports Finished one second after it started. Interstitials are only
// logged.
class FakeAds final : public ANotImplementedAds,
                      public Platform::Di::ITickable,
                      public Platform::Di::IDisposable,
                      private Platform::Di::Keeps<FakeAdsNeeds> {
public:
    static constexpr float FirstTimeout = 5.0f;
    static constexpr float ShowingTimeout = 2.0f;
    static constexpr float ShowingSeconds = 1.0f;

    using Injection = Platform::Di::Interfaces<IAds, Platform::Di::ITickable, Platform::Di::IDisposable>;

    using Keeps::Keeps;

    bool IsReadyInterstitial() const override { return false; }
    bool IsReadyRewarded() const override { return _timeout < 0.01f; }
    bool IsAvailableRewarded() const override { return _timeout < 0.01f; }
    void Initialize() override {}
    void ShowInterstitial() override;
    void RequestInterstitial() override;
    void ShowRewarded(ShowCallback callback) override;

    void Tick() override;
    // Cancels a pending showing: its callback is never called.
    void Dispose() override { _disposables.clear(); }

private:
    struct PendingShowing {
        float remaining = 0.0f;
        ShowCallback callback;
    };

    std::vector<PendingShowing> _disposables;
    std::vector<ShowCallback> _due;
    float _timeout = FirstTimeout;
};

// What FakeAdsDevelopment keeps.
struct FakeAdsDevelopmentNeeds {
    IAds& _ads;
    SharedContext& _shared;
    const Platform::Engine::ITime& _time;
};

// The development advert service: the wrapped service, or the test one while adverts are blocked.
// Readiness is always the test one's.
class FakeAdsDevelopment final : public ANotImplementedAds,
                                 public Platform::Di::ITickable,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<FakeAdsDevelopmentNeeds> {
public:
    explicit FakeAdsDevelopment(const FakeAdsDevelopmentNeeds& needs) : Keeps(needs), _fake(needs._time) {}

    bool IsReadyInterstitial() const override { return false; }
    bool IsReadyRewarded() const override { return _fake.IsReadyRewarded(); }
    bool IsAvailableRewarded() const override { return _fake.IsAvailableRewarded(); }
    void Initialize() override {}
    void ShowInterstitial() override;
    void RequestInterstitial() override;
    void ShowRewarded(ShowCallback callback) override;

    void Tick() override { _fake.Tick(); }
    void Dispose() override { _fake.Dispose(); }

private:
    bool Blocked() const;

    FakeAds _fake;
};

} // namespace Advertising
