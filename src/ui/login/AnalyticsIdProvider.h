#pragma once

// The product-analytics SDK's device id, asked once at start and kept.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ui {
class IUserIdProvider;
}

namespace Ui::LogIn {

class IAnalyticsIdProvider {
public:
    virtual ~IAnalyticsIdProvider() = default;
    // Nothing before the SDK has answered.
    virtual std::optional<std::string> GetId() const = 0;
    // Called once with the id, when the SDK tells it.
    virtual void DoOnIdProvided(std::function<void(const std::string&)> callback) = 0;
};

// What AnalyticsIdProvider keeps.
struct AnalyticsIdProviderNeeds {
    IUserIdProvider& _userIdProvider;
};

class AnalyticsIdProvider final : public IAnalyticsIdProvider,
                                  public Platform::Di::IInitializable,
                                  private Platform::Di::Keeps<AnalyticsIdProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IAnalyticsIdProvider, Platform::Di::IInitializable>;
    using Keeps::Keeps;

    void Initialize() override;
    std::optional<std::string> GetId() const override { return *_id; }
    void DoOnIdProvided(std::function<void(const std::string&)> callback) override;

private:
    // Shared with the answer, which may come after this is gone.
    std::shared_ptr<std::optional<std::string>> _id = std::make_shared<std::optional<std::string>>();
};

} // namespace Ui::LogIn
