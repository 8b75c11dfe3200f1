#pragma once

// The store's two layers over the advert service: whether a rewarded video can be shown and showing
// it, and, for interface code, showing one with the error popup when none could be.

#include "economy/adverts/IAds.h"
#include "economy/store/keys/TradeImplementation/IRewardedAdvertise.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <memory>

class DeferredMessageContext;

namespace TradeImplementation {

class IRewardedAdvertiseProvider {
public:
    using ShowCallback = Advertising::IAds::ShowCallback;

    virtual ~IRewardedAdvertiseProvider() = default;
    // A video is ready and the switch is on.
    virtual bool IsReady() const = 0;
    virtual bool IsAvailable() const = 0;
    virtual bool Enable() const = 0;
    virtual void Enable(bool value) = 0;
    // Shows a ready video whatever the switch says; Failed at once when none is ready.
    virtual void Show(ShowCallback callback) = 0;
};

// What RewardedAdvertiseProvider keeps.
struct RewardedAdvertiseProviderNeeds {
    Advertising::IAds& _ads;
};

class RewardedAdvertiseProvider final : public IRewardedAdvertiseProvider,
                                        private Platform::Di::Keeps<RewardedAdvertiseProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRewardedAdvertiseProvider>;

    using Keeps::Keeps;

    bool IsReady() const override { return _ads.IsReadyRewarded() && _enable; }
    bool IsAvailable() const override { return _ads.IsAvailableRewarded(); }
    bool Enable() const override { return _enable; }
    void Enable(bool value) override { _enable = value; }
    void Show(ShowCallback callback) override;

private:
    bool _enable = true;
};

// What AdvertiseProvider keeps.
struct AdvertiseProviderNeeds {
    IRewardedAdvertiseProvider& _provider;
    DeferredMessageContext& _deferredMessage;
};

// Keeps one pending callback; when no video could be shown it queues the player's error popup. The
// scene may unload before the video ends: disposal drops the pending callback, so a late result
// reaches nothing.
class AdvertiseProvider final : public IRewardedAdvertise,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<AdvertiseProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRewardedAdvertise, Platform::Di::IDisposable>;

    explicit AdvertiseProvider(const AdvertiseProviderNeeds& needs)
        : Keeps(needs), _alive(std::make_shared<bool>(true)) {}
    ~AdvertiseProvider() override { *_alive = false; }
    AdvertiseProvider(const AdvertiseProvider&) = delete;
    AdvertiseProvider& operator=(const AdvertiseProvider&) = delete;

    bool IsReady() const override { return _provider.IsReady(); }
    void Show(ShowCallback callback) override;
    void Dispose() override;

    // Throws, naming "result", for a value outside the enumeration.
    void OnResult(Advertising::EShowResult result);

private:
    void SendNotReadyPopup();

    ShowCallback _callback;
    std::shared_ptr<bool> _alive;
};

} // namespace TradeImplementation
