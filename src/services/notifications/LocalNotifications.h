#pragma once

#include "services/notifications/LocalNotification.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::LocalNotification {

// The reminders features schedule on the phone, by localization keys; offsets are whole seconds
// from now. Every send gives the entry it produced (a dummy one when the player switched
// notifications off).
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual PendingNotificationHandle Send(const std::string& titleKey, const std::string& bodyKey,
                                           std::int32_t deliveryTimeOffset, ENotificationType type,
                                           const std::string& intentData) = 0;
    // Repeats every repeatInterval seconds once delivered.
    virtual PendingNotificationHandle Send(const std::string& titleKey, const std::string& bodyKey,
                                           std::int32_t deliveryTimeOffset, double repeatInterval,
                                           ENotificationType type, const std::string& intentData) = 0;
    virtual PendingNotificationHandle Send(const std::string& titleKey, const std::string& bodyKey,
                                           LocalDateTime deliveryTime, ENotificationType type,
                                           const std::string& intentData) = 0;
    virtual PendingNotificationHandle SendFormatted(const std::string& titleKey,
                                                    const std::vector<std::string>& titleArguments,
                                                    const std::string& bodyKey, std::int32_t deliveryTimeOffset,
                                                    ENotificationType type, const std::string& intentData) = 0;
    virtual PendingNotificationHandle
    SendFormatted(const std::string& titleKey, const std::vector<std::string>& titleArguments,
                  const std::string& bodyKey, const std::vector<std::string>& bodyArguments,
                  std::int32_t deliveryTimeOffset, ENotificationType type, const std::string& intentData) = 0;
    virtual PendingNotificationHandle SendFormattedBody(const std::string& titleKey, const std::string& bodyKey,
                                                        const std::vector<std::string>& bodyArguments,
                                                        std::int32_t deliveryTimeOffset, ENotificationType type,
                                                        const std::string& intentData) = 0;
    // Takes every pending notification of the type off the list.
    virtual void RemoveAll(ENotificationType type) = 0;
};

} // namespace Zelk::LocalNotification
