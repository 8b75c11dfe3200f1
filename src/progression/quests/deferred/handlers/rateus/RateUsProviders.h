#pragma once

// What stands behind the rate-us prompt on each platform: the store's in-app review on Android,
// nothing on iOS.

#include "platform/di/Injection.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <optional>
#include <string_view>

namespace Platform::Engine {
class ITime;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Ui::RateUs {

class IRateUsProvider {
public:
    virtual ~IRateUsProvider() = default;
    // The prompt shows.
    virtual void OnOpened() = 0;
    // The player rated.
    virtual void RequestReview() = 0;
};

// What RateUsAndroidProvider keeps.
struct RateUsAndroidProviderNeeds {
    Platform::Services::IReviewManager& _reviewManager;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    const Platform::Engine::ITime& _time;
};

// Asks the store for a review flow as the prompt opens and launches it when the player rates, both
// polled once a frame. The store gives one review a run: once launched, the manager is let go, and
// a later prompt (a debug opening) logs that there is none instead of reaching it.
class RateUsAndroidProvider final : public IRateUsProvider, private Platform::Di::Keeps<RateUsAndroidProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRateUsProvider>;
    static constexpr std::string_view ErrorTag = "[RateUsAndroidProvider.Error]";
    static constexpr std::string_view TimeoutText = "Don't received _info object for 10 seconds! Timeout!";
    static constexpr std::string_view NoManagerText = "The review manager was let go after its review";
    // Real seconds a rating waits for the flow's information.
    static constexpr double InfoTimeout = 10.0;

    using Keeps::Keeps;
    ~RateUsAndroidProvider() override { _lifetime.Cancel(); }
    RateUsAndroidProvider(const RateUsAndroidProvider&) = delete;
    RateUsAndroidProvider& operator=(const RateUsAndroidProvider&) = delete;

    void OnOpened() override;
    void RequestReview() override;

    bool HasInfo() const { return _info.has_value(); }
    bool HasManager() const { return _manager != nullptr; }

private:
    Platform::Tasks::Task<> Opening();
    Platform::Tasks::Task<> Requesting();

    // The manager while it may still be asked; none once its review was launched.
    Platform::Services::IReviewManager* _manager = &_reviewManager;
    std::optional<Platform::Services::ReviewInfo> _info;
    Platform::Tasks::CancellationSource _lifetime;
};

// No in-app review on this platform: the prompt only counts and closes.
class RateUsIosProvider final : public IRateUsProvider {
public:
    using Injection = Platform::Di::Interfaces<IRateUsProvider>;

    void OnOpened() override {}
    void RequestReview() override {}
};

} // namespace Ui::RateUs
