/*
 * Sends a "Push" event for the notification that opened the game and for those received while it
 * runs. The controller owns the subscription and calls the reporter, whose two entry points both
 * end in Send.
 */
#include "services/analytics/reporters/NotificationAnalytics.h"

#include "platform/services/Notifications.h"
#include "services/analytics/IAnalytics.h"
#include "services/notifications/local/AndroidNotificationsPlatform.h"

namespace Ecs::Analytics {

void AndroidNotificationAnalytics::SendLastNotification() {
    const auto opening = _notifications.OpeningIntent();
    if (!opening) return;
    Send(opening->record.intentData);
}

void AndroidNotificationAnalytics::SendNotification(
    const std::shared_ptr<Zelk::LocalNotification::ILocalNotification>& notification) {
    const auto* android =
        dynamic_cast<const Zelk::LocalNotification::Android::AndroidLocalNotification*>(notification.get());
    // The cast gives null for an empty pointer as well as for another kind of notification, so one
    // check covers both.
    if (android == nullptr) return;
    const std::string& intentData = android->InternalNotification().intentData;
    if (intentData.empty()) return;
    Send(intentData);
}

void AndroidNotificationAnalytics::Send(const std::string& intentData) {
    _analytics.Create("Push").SetParameter("Return", intentData).Flush();
}

// The handler holds this object's address, so it must be gone before the object is. After an
// earlier Dispose this does nothing.
NotificationAnalyticsController::~NotificationAnalyticsController() { Dispose(); }

void NotificationAnalyticsController::Initialize() {
    // A repeated Initialize adds no second handler, but it does send the opening notification
    // again.
    if (!_token) {
        _token = _platform.AddNotificationReceived(
            [this](const std::shared_ptr<Zelk::LocalNotification::ILocalNotification>& notification) {
                _analytics.SendNotification(notification);
            });
    }
    _analytics.SendLastNotification();
}

void NotificationAnalyticsController::Dispose() {
    if (!_token) return;
    _platform.RemoveNotificationReceived(*_token);
    _token.reset();
}

} // namespace Ecs::Analytics
