#include "ui/login/AnalyticsIdProvider.h"

#include "ui/services/UserIdProvider.h"

#include <utility>

namespace Ui::LogIn {

void AnalyticsIdProvider::Initialize() {
    _userIdProvider.GetId([weak = std::weak_ptr(_id)](const std::string& id) {
        if (const auto stored = weak.lock()) *stored = id;
    });
}

void AnalyticsIdProvider::DoOnIdProvided(std::function<void(const std::string&)> callback) {
    _userIdProvider.GetId(std::move(callback));
}

} // namespace Ui::LogIn
