#pragma once

#include "ecs/ContextProviders.h"
#include "platform/di/Injection.h"

namespace Ecs {
class IClock;
}
namespace TradeImplementation {
class IRewardedAdvertise;
}

namespace Ui::Revive {

class IAdsReviveProcessor {
public:
    virtual ~IAdsReviveProcessor() = default;
    // An advert is loaded and can be shown.
    virtual bool IsReady() = 0;
    // The day since the last advert revive is over.
    virtual bool CanRevive() = 0;
    // Locks advert revives for a day from now.
    virtual void OnAfterAdsRevive() = 0;
};

// What AdsReviveProcessor keeps.
struct AdsReviveProcessorNeeds {
    ::Shared::SharedContextProvider& _shared;
    TradeImplementation::IRewardedAdvertise& _advertise;
    Ecs::IClock& _clock;
};

// One advert revive a day: the Shared entity "FreeRevive" holds in its timestamp the Unix second
// from which the next is allowed, and the save keeps it across restarts.
class AdsReviveProcessor final : public IAdsReviveProcessor, private Platform::Di::Keeps<AdsReviveProcessorNeeds> {
public:
    static constexpr const char* Name = "FreeRevive";
    static constexpr std::int64_t CooldownSeconds = 86400;

    using Injection = Platform::Di::Interfaces<IAdsReviveProcessor>;
    using Keeps::Keeps;

    bool IsReady() override;
    bool CanRevive() override;
    void OnAfterAdsRevive() override;
};

} // namespace Ui::Revive
