#pragma once

#include "economy/adverts/IAds.h"
#include "platform/ads/IMediation.h"
#include "platform/ads/ImpressionQueue.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Audio::Controllers {
class IMainAudioMixerController;
}

namespace Advertising {

class IRewardedAdvertisePaidHandler;

namespace Mediation {

// What MediationRewarded keeps.
struct MediationRewardedNeeds {
    Platform::Ads::IMediation& _mediation;
    Audio::Controllers::IMainAudioMixerController& _mixer;
    std::vector<IRewardedAdvertisePaidHandler*> _handlers;
};

// Rewarded videos over the mediation SDK, and the revenue of every impression. A showing silences the
// game and ends on the frame after its failure, or after both its reward and its close (in either
// order); a close without either ends it as Skipped. The impressions, which the SDK may report on a
// thread of its own, are handed to the paid handlers on the main thread, once a frame.
class MediationRewarded final : public Platform::Di::ITickable,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<MediationRewardedNeeds> {
public:
    static constexpr std::string_view CurrencyCode = "USD";

    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable, Platform::Di::IDisposable>;

    explicit MediationRewarded(const MediationRewardedNeeds& needs);
    ~MediationRewarded() override;
    MediationRewarded(const MediationRewarded&) = delete;
    MediationRewarded& operator=(const MediationRewarded&) = delete;

    // The SDK's latest word; false until it first reports.
    bool IsAvailable() const { return _isAvailable; }
    bool InProgress() const { return _inProgress; }
    // Failed at once while no video is available; otherwise the kept callback (replacing an earlier
    // one) hears the result on a later frame.
    void Show(IAds::ShowCallback callback);

    // Listens to the SDK's nine events; a second call changes nothing.
    void Subscribe();
    void Tick() override;
    // Drops the callback and stops listening.
    void Dispose() override;

private:
    void Unsubscribe();
    bool KeepsWaiting() const;

    std::optional<Platform::Ads::ImpressionQueue> _impressions;
    std::vector<Platform::Ads::Impression> _batch;
    // Each ends one of the subscriptions.
    std::vector<std::function<void()>> _unsubscribes;
    IAds::ShowCallback _callback;
    EShowResult _result = EShowResult::None;
    bool _isAvailable = false;
    bool _inProgress = false;
    bool _muted = false;
};

} // namespace Mediation
} // namespace Advertising
