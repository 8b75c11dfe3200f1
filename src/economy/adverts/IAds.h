#pragma once

#include "economy/store/keys/Advertising/EShowResult.h"

#include <functional>

namespace Advertising {

// The game's advert service: rewarded videos, interstitials, and the operations no provider
// implements (banners, the offer wall, the show-ad hook), which throw.
class IAds {
public:
    using ShowCallback = std::function<void(EShowResult)>;

    virtual ~IAds() = default;
    virtual bool IsShowing() const = 0;
    virtual bool IsReadyInterstitial() const = 0;
    virtual bool IsReadyRewarded() const = 0;
    virtual bool IsAvailableRewarded() const = 0;
    virtual bool IsReadyOfferWall() const = 0;
    virtual void SetOnShowAd(std::function<void(bool)> callback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void Initialize() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void RequestInterstitial() = 0;
    // The callback hears exactly one result, on the main thread.
    virtual void ShowRewarded(ShowCallback callback) = 0;
    virtual void ShowOfferWall(ShowCallback callback) = 0;
};

// The operations that no provider implements: each throws a not-implemented error.
class ANotImplementedAds : public IAds {
public:
    bool IsShowing() const override { return false; }
    bool IsReadyOfferWall() const override { return false; }
    void SetOnShowAd(std::function<void(bool)> callback) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowOfferWall(ShowCallback callback) override;
};

} // namespace Advertising
