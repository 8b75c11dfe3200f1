#pragma once

#include "platform/analytics/ProductAnalyticsSdk.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {

class IUserIdProvider {
public:
    virtual ~IUserIdProvider() = default;
    // Calls back with the player's id once the analytics SDK tells it.
    virtual void GetId(std::function<void(const std::string&)> callback) = 0;
};

// What UserIdProvider keeps.
struct UserIdProviderNeeds {
    Platform::Analytics::IProductAnalyticsSdk& _sdk;
};

// The player's id is the analytics SDK's device id. Each request asks the SDK; an answer calls back
// every callback waiting when it arrives, and a failed one leaves them for the next answer.
class UserIdProvider final : public IUserIdProvider,
                             public Platform::Di::IInitializable,
                             private Platform::Di::Keeps<UserIdProviderNeeds> {
public:
    using Callback = std::function<void(const std::string&)>;
    using Injection = Platform::Di::Interfaces<IUserIdProvider, Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override { _instance = &_sdk; }
    void GetId(Callback callback) override;

    std::size_t WaitingCount() const { return _state->callbacks.size(); }

private:
    // Shared with the completions, which the SDK may call after this is gone.
    struct State {
        std::vector<Callback> callbacks;
    };
    static void Complete(State& state, const std::string& id, const std::optional<std::string>& error);

    Platform::Analytics::IProductAnalyticsSdk* _instance = nullptr;
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace Ui
