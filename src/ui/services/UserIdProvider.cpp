#include "ui/services/UserIdProvider.h"

#include "platform/core/Exception.h"

#include <utility>

namespace Ui {

void UserIdProvider::GetId(Callback callback) {
    if (_instance == nullptr) throw Platform::Exception("[UserIdProvider] Asked for the id before it was initialized");
    _state->callbacks.push_back(std::move(callback));
    _instance->RequestDeviceId(
        [state = std::weak_ptr<State>(_state)](const std::string& id, const std::optional<std::string>& error) {
            if (auto alive = state.lock()) Complete(*alive, id, error);
        });
}

void UserIdProvider::Complete(State& state, const std::string& id, const std::optional<std::string>& error) {
    if (error.has_value()) return;
    // Only the callbacks waiting now: one that a callback adds waits for its own request's answer.
    std::vector<Callback> answered = std::exchange(state.callbacks, {});
    for (const Callback& callback : answered) {
        if (callback) callback(id);
    }
}

} // namespace Ui
