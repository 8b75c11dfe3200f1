#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

namespace Ui::Hud::Startup {
class DailyRewardHelper;
}
namespace Zelk::LocalNotification {
class ILocalNotifications;
}

namespace DailyRewards {

// What DailyNotification keeps.
struct DailyNotificationNeeds {
    Zelk::LocalNotification::ILocalNotifications& _notifications;
    const Ui::Hud::Startup::DailyRewardHelper& _helper;
};

// The reminder of the next daily reward, remade at every start of a gameplay scene: one a day from
// the next reward moment, which asks the player back before the dog has opened the calendar.
class DailyNotification final : public Platform::Di::IInitializable,
                                private Platform::Di::Keeps<DailyNotificationNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;
    static constexpr const char* DailyTitleKey = "Push.DailyReward.Title";
    static constexpr const char* DailyBodyKey = "Push.DailyReward.Body";
    static constexpr const char* BackTitleKey = "Push.BackToGame.Title";
    static constexpr const char* BackBodyKey = "Push.BackToGame.Description";
    static constexpr double RepeatInterval = 86'400.0;

    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace DailyRewards
