#pragma once

#include "composition/ISubInstaller.h"
#include "platform/di/Container.h"
#include "services/notifications/local/AndroidNotificationsPlatform.h"
#include "services/notifications/local/LocalNotificationsController.h"

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Zelk::LocalNotification {

// The installer's two settings as the content ships them ("startup/notification_settings.json"):
// the manager's mode and badging, and the Android channels in order.
struct LocalNotificationSettingsAsset {
    static constexpr const char* FileName = "notification_settings.json";

    LocalNotificationsController::Settings Controller;
    Android::AndroidNotificationsPlatformSettings Android;

    // Every field is required and an unknown one refused, naming the file.
    static std::shared_ptr<LocalNotificationSettingsAsset> Read(const nlohmann::json& document,
                                                                const std::string& fileName);
};

// The local notifications of the project container, in their run order: the two settings (from
// the content asset), the pending-notifications file, the Android platform, the sender and the
// manager.
class LocalNotificationInstaller final : public Zelk::InstallerGenerator::ISubInstaller {
public:
    static void Install(Platform::Di::Container& container);
    void InstallBindings(Platform::Di::Container& container) override { Install(container); }
};

} // namespace Zelk::LocalNotification
