#pragma once

// What interface code asks of rewarded videos outside a purchase: whether one can be shown now, and
// showing one with a callback that hears exactly one result, on the main thread.

#include "economy/store/keys/Advertising/EShowResult.h"

#include <functional>

namespace TradeImplementation {

class IRewardedAdvertise {
public:
    using ShowCallback = std::function<void(Advertising::EShowResult)>;

    virtual ~IRewardedAdvertise() = default;
    virtual bool IsReady() const = 0;
    // Keeps the callback, replacing one still pending, and shows a video.
    virtual void Show(ShowCallback callback) = 0;
};

} // namespace TradeImplementation
