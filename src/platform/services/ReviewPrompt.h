#pragma once

#include <memory>
#include <string_view>

namespace Platform::Services {

enum class EReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };

constexpr std::string_view ToString(EReviewErrorCode code) {
    switch (code) {
    case EReviewErrorCode::NoError:
        return "NoError";
    case EReviewErrorCode::PlayStoreNotFound:
        return "PlayStoreNotFound";
    case EReviewErrorCode::ErrorRequestingFlow:
        return "ErrorRequestingFlow";
    case EReviewErrorCode::ErrorLaunchingFlow:
        return "ErrorLaunchingFlow";
    }
    return "Unknown";
}

// What the store hands out for one review flow.
struct ReviewInfo {
    int flow = 0;
};

// One asynchronous step of the review prompt, polled by the caller.
template <typename T>
struct ReviewOperation {
    bool done = false;
    EReviewErrorCode error = EReviewErrorCode::NoError;
    T result{};
};

struct ReviewLaunched {};

// The store's in-app review prompt: first the information for a flow, then the flow itself.
class IReviewManager {
public:
    virtual ~IReviewManager() = default;
    virtual std::shared_ptr<const ReviewOperation<ReviewInfo>> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation<ReviewLaunched>> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

// No store headless: both steps are done at once with no error, and nothing is shown.
class HeadlessReviewManager final : public IReviewManager {
public:
    std::shared_ptr<const ReviewOperation<ReviewInfo>> RequestReviewFlow() override {
        auto operation = std::make_shared<ReviewOperation<ReviewInfo>>();
        operation->done = true;
        operation->result.flow = ++_flows;
        return operation;
    }
    std::shared_ptr<const ReviewOperation<ReviewLaunched>> LaunchReviewFlow(const ReviewInfo&) override {
        auto operation = std::make_shared<ReviewOperation<ReviewLaunched>>();
        operation->done = true;
        ++_launched;
        return operation;
    }
    int Launched() const { return _launched; }

private:
    int _flows = 0;
    int _launched = 0;
};

} // namespace Platform::Services
