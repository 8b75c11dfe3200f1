/*
 * Adds the Android set of local notification types to the composition registry, each under its
 * class name without the namespace.
 */
#include "platform/di/catalog/Registration.h"
#include "services/notifications/local/AndroidNotificationsPlatform.h"
#include "services/notifications/local/BinaryNotificationSerializer.h"
#include "services/notifications/local/LocalNotificationsController.h"
#include "services/notifications/local/LocalNotificationsSender.h"

namespace Registries {

void RegisterLocalNotifications(Composition::Registry& registry) {
    using namespace Zelk::LocalNotification;
    registry.Add<AndroidBinaryNotificationSerializer>("AndroidBinaryNotificationSerializer");
    registry.Add<Android::AndroidNotificationsPlatform>("AndroidNotificationsPlatform");
    // Its Injection alias names ILocalNotifications, the interface features send through, so they
    // need not know the Android class.
    registry.Add<Android::AndroidLocalNotifications>("AndroidLocalNotifications");
    registry.Add<LocalNotificationsController>("LocalNotificationsController");
}

} // namespace Registries
