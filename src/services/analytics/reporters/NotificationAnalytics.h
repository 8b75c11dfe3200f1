#pragma once

// Which local notification brought the player back: the one the game was opened from, and each
// one received while it runs.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "services/notifications/local/LocalNotificationsPlatform.h"

#include <memory>
#include <optional>
#include <string>

namespace Platform::Services {
class INotificationService;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Analytics {

class INotificationAnalytics {
public:
    virtual ~INotificationAnalytics() = default;
    virtual void SendLastNotification() = 0;
    virtual void SendNotification(const std::shared_ptr<Zelk::LocalNotification::ILocalNotification>& notification) = 0;
};

// What AndroidNotificationAnalytics keeps.
struct AndroidNotificationAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    const Platform::Services::INotificationService& _notifications;
};

// "Push" / "Return" with the notification's intent data: the opening one even without data, a
// received one only when it is the phone's own notification and carries data.
class AndroidNotificationAnalytics final : public INotificationAnalytics,
                                           private Platform::Di::Keeps<AndroidNotificationAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INotificationAnalytics>;

    using Keeps::Keeps;

    void SendLastNotification() override;
    void SendNotification(const std::shared_ptr<Zelk::LocalNotification::ILocalNotification>& notification) override;

private:
    void Send(const std::string& intentData);
};

// What NotificationAnalyticsController keeps.
struct NotificationAnalyticsControllerNeeds {
    Zelk::LocalNotification::ILocalNotificationsPlatform& _platform;
    INotificationAnalytics& _analytics;
};

// Hands the notification reporter every notification received, from initialize to dispose, and
// the opening one at initialize.
class NotificationAnalyticsController final : public Platform::Di::IInitializable,
                                              public Platform::Di::IDisposable,
                                              private Platform::Di::Keeps<NotificationAnalyticsControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    using Keeps::Keeps;
    NotificationAnalyticsController(const NotificationAnalyticsController&) = delete;
    NotificationAnalyticsController& operator=(const NotificationAnalyticsController&) = delete;
    ~NotificationAnalyticsController() override;

    void Initialize() override;
    void Dispose() override;

private:
    std::optional<Zelk::LocalNotification::ILocalNotificationsPlatform::Received::Token> _token;
};

} // namespace Ecs::Analytics
