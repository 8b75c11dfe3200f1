// The reminder of the next daily reward, remade at every start of a gameplay scene.

#include "economy/offers/rewards/DailyNotification.h"
#include "DailyCalendar.h"
#include "support/services/notifications/local/NotificationStack.h"

#include <gtest/gtest.h>

namespace RewardsTests {
namespace {

using Zelk::LocalNotification::ENotificationType;

// DailyCalendar is a base, so helper exists before the members below bind to it, and the
// constructor body sets zone and clock before a test calls Initialize. The player already stands
// in Location.Base, which leaves healed.total as the switch between the two texts.
class DailyNotificationTest : public ::testing::Test, protected DailyCalendar {
protected:
    DailyNotificationTest() {
        // Noon of the phone's clock, the game clock at the same moment; the next reward at 10:00
        // tomorrow lies in the day, so the sender delivers it as planned.
        zone.zone = TimeZone::FixedOffset(0);
        Now(LocalDateTime::From(2026, 6, 1, 12), 0);
    }

    // Declaration order matters: the stack is built from this context, and the reminder from the
    // stack's sender. It is separate from the calendar's own shared context, so notification
    // entities do not mix with the player and the reward state.
    SharedContext notificationsShared;
    Support::Notifications::NotificationStack stack{notificationsShared};
    DailyRewards::DailyNotification reminder{{*stack.sender, helper}};
};

TEST_F(DailyNotificationTest, BeforeTheDogIsHealedTheReminderAsksThePlayerBack) {
    reminder.Initialize();
    const auto pending = stack.PendingNotifications();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Title, "Push.BackToGame.Title");
    EXPECT_EQ(pending[0].Body, "Push.BackToGame.Description");
    EXPECT_EQ(pending[0].IntentData, "Push.BackToGame.Title");
    EXPECT_EQ(pending[0].Type, ENotificationType::DailyReward);
    // Noon to 10:00 the next day is 22 hours, 79,200 seconds.
    EXPECT_EQ(pending[0].DeliveryTimeOffset, 22 * 3600);
}

// The second Initialize has to replace the first reminder; if it only added its own, two would be
// pending.
TEST_F(DailyNotificationTest, OnceUnlockedItTellsOfTheRewardAndTwoSceneStartsLeaveOne) {
    healed.total = 1.0;
    reminder.Initialize();
    reminder.Initialize();
    const auto pending = stack.PendingNotifications();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Title, "Push.DailyReward.Title");
    EXPECT_EQ(pending[0].Body, "Push.DailyReward.Body");
    EXPECT_EQ(pending[0].IntentData, "Push.DailyReward.Title");
    EXPECT_EQ(pending[0].DeliveryTimeOffset, helper.NextRewardOffset());
    ASSERT_EQ(stack.Pending(ENotificationType::DailyReward).size(), 1u);
    const auto* android = dynamic_cast<const Zelk::LocalNotification::Android::AndroidLocalNotification*>(
        &stack.Pending(ENotificationType::DailyReward)[0]->Notification());
    // The cast gives null for another notification type, so the test stops here before the
    // dereference; the optional interval is checked the same way.
    ASSERT_NE(android, nullptr);
    ASSERT_TRUE(android->InternalNotification().repeatIntervalSeconds.has_value());
    EXPECT_DOUBLE_EQ(*android->InternalNotification().repeatIntervalSeconds, 86'400.0) << "every day";
}

TEST_F(DailyNotificationTest, OtherKindsOfReminderStay) {
    // Sent first, so it is already pending when Initialize runs; a reminder that cleared more than
    // its own type would lose it.
    static_cast<void>(stack.sender->Send("Push.Energy.Title", "Push.Energy.Body", 600, ENotificationType::EnergyFill,
                                         "Push.Energy.Title"));
    reminder.Initialize();
    EXPECT_EQ(stack.Pending(ENotificationType::EnergyFill).size(), 1u);
    EXPECT_EQ(stack.Pending(ENotificationType::DailyReward).size(), 1u);
}

} // namespace
} // namespace RewardsTests
