/*
 * Replaces the pending daily reward reminder with a new one, worded by whether the tutorial has
 * opened the daily reward yet.
 */
#include "economy/offers/rewards/DailyNotification.h"

#include "services/notifications/LocalNotifications.h"
#include "ui/hud/startup/StartupWindows.h"

#include <string>

namespace DailyRewards {

void DailyNotification::Initialize() {
    const bool unlocked = _helper.IsDailyAvailableByTutorial();
    const std::int32_t delay = _helper.NextRewardOffset();
    using Zelk::LocalNotification::ENotificationType;
    // Removed before the new one is sent, so repeated scene starts do not pile up repeating
    // reminders.
    _notifications.RemoveAll(ENotificationType::DailyReward);
    const std::string title = unlocked ? DailyTitleKey : BackTitleKey;
    const std::string body = unlocked ? DailyBodyKey : BackBodyKey;
    // The entry it gives is the list's; nothing here needs it later.
    static_cast<void>(_notifications.Send(title, body, delay, RepeatInterval, ENotificationType::DailyReward, title));
}

} // namespace DailyRewards
