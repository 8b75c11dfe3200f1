/*
 * These tests run AndroidNotificationsPlatform over a headless notification service and compare
 * what the two hold. Constructing the platform registers its channels with the service; typed
 * notifications then go out through ScheduleNotification, and records sent on the service side
 * come back through the received callback. Each test builds its own platform on the fixture's
 * service, so it starts with no channels and nothing scheduled.
 */
#include "services/notifications/local/AndroidNotificationsPlatform.h"
#include "support/platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

namespace Zelk::LocalNotification::Android {
namespace {

using Platform::Services::LocalDateTime;

class AndroidNotificationsPlatformTest : public ::testing::Test {
protected:
    // "game" stops after the description and shows the defaults, while "news" spells its options
    // out. The second vibration value is 2^32 + 100, so its low 32 bits are 100.
    AndroidNotificationsPlatformSettings TwoChannels() {
        return {{LocalNotificationChannel("game", "Game", "Reminders"),
                 LocalNotificationChannel("news", "News", "Offers", NotificationStyle::NoSound, true, true, false,
                                          std::vector<std::int64_t>{100, 0x1'0000'0064}, PrivacyMode::Secret, false)}};
    }

    // Declared before the service, which is constructed from it: members are built in the order of
    // their declaration.
    Support::Services::ManualLocalClock clock;
    Platform::Services::HeadlessNotifications service{clock};
};

TEST_F(AndroidNotificationsPlatformTest, ChannelsAreRegisteredInOrderAndTheFirstIsTheDefault) {
    AndroidNotificationsPlatform platform({service}, TwoChannels());
    EXPECT_EQ(platform.DefaultChannelId(), "game");
    ASSERT_EQ(service.Channels().size(), 2u);
    const auto& news = service.Channels()[1];
    EXPECT_EQ(news.id, "news");
    EXPECT_EQ(news.description, "Offers");
    EXPECT_EQ(news.importance, 2);
    EXPECT_TRUE(news.canBypassDoNotDisturb);
    EXPECT_FALSE(news.canShowBadge);
    EXPECT_TRUE(news.enableLights);
    EXPECT_FALSE(news.enableVibration);
    // Android's value for a secret channel, which is hidden on the lock screen.
    EXPECT_EQ(news.lockScreenVisibility, -1);
    // The pattern is narrowed to 32 bits on the way in.
    EXPECT_EQ(news.vibrationPattern, (std::vector<std::int64_t>{100, 100}));
    const auto& game = service.Channels()[0];
    EXPECT_EQ(game.importance, 4);
    EXPECT_TRUE(game.canShowBadge && game.enableVibration && !game.enableLights);
    // A channel given no pattern has an absent one, which is not the same as an empty list.
    EXPECT_FALSE(game.vibrationPattern.has_value());
    // A new notification starts in the default channel, so one that is never given a group still
    // names a registered channel.
    EXPECT_EQ(platform.CreateTypedNotification()->Group(), "game");
}

TEST_F(AndroidNotificationsPlatformTest, NoChannelsLeaveNoDefault) {
    AndroidNotificationsPlatform platform({service}, {});
    // With no first channel to take, the default is absent rather than an empty string.
    EXPECT_FALSE(platform.DefaultChannelId().has_value());
    EXPECT_TRUE(service.Channels().empty());
}

TEST_F(AndroidNotificationsPlatformTest, AGivenIdIsKeptAndAMissingOneTakesTheServices) {
    AndroidNotificationsPlatform platform({service}, TwoChannels());
    auto chosen = platform.CreateTypedNotification();
    chosen->Id(42);
    platform.ScheduleNotification(chosen);
    auto plain = platform.CreateTypedNotification();
    platform.ScheduleNotification(plain);
    ASSERT_EQ(service.Scheduled().size(), 2u);
    EXPECT_EQ(service.Scheduled()[0].id, 42);
    // Scheduling writes the id the service chose back into the caller's object.
    EXPECT_EQ(plain->Id(), service.Scheduled()[1].id);
    EXPECT_TRUE(chosen->Scheduled() && plain->Scheduled());
    // Never given a badge: the zero-filled record's number.
    EXPECT_EQ(service.Scheduled()[1].record.number, 0);
}

TEST_F(AndroidNotificationsPlatformTest, SchedulingRefusesWhatItCannotSend) {
    AndroidNotificationsPlatform platform({service}, TwoChannels());
    EXPECT_THROW(platform.ScheduleNotification(nullptr), Platform::Exception);
    try {
        platform.ScheduleNotification(std::make_shared<LocalNotificationDummy>());
        // Without this line the test would pass when nothing is thrown, as the message is checked
        // only in the handler.
        FAIL() << "a dummy was scheduled";
    } catch (const Platform::Exception& refused) {
        EXPECT_STREQ(refused.what(), "Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    }
    // The setter itself refuses a missing time, before anything is scheduled.
    EXPECT_THROW(platform.CreateTypedNotification()->DeliveryTime(std::nullopt), Platform::Exception);
}

TEST_F(AndroidNotificationsPlatformTest, TheRecordMapsTheNotification) {
    AndroidNotificationsPlatform platform({service}, TwoChannels());
    auto n = platform.CreateTypedNotification();
    // The subtitle is accepted without an error and dropped, so it reads back empty.
    n->Subtitle("ignored");
    EXPECT_EQ(n->Subtitle(), "");
    EXPECT_EQ(n->BadgeNumber(), 0);
    n->BadgeNumber(std::nullopt);
    // A cleared badge is stored as -1, and the getter turns -1 back into no value. A fresh
    // notification reads 0 instead.
    EXPECT_EQ(n->InternalNotification().number, -1);
    EXPECT_EQ(n->BadgeNumber(), std::nullopt);
    n->Title("t");
    n->Body("b");
    n->DeliveryTime(LocalDateTime::From(2026, 1, 2));
    EXPECT_EQ(n->InternalNotification().title, "t");
    EXPECT_EQ(n->InternalNotification().text, "b");
    EXPECT_EQ(n->InternalNotification().fireTime, LocalDateTime::From(2026, 1, 2));
}

TEST_F(AndroidNotificationsPlatformTest, AReceivedNotificationIsWrapped) {
    AndroidNotificationsPlatform platform({service}, TwoChannels());
    std::shared_ptr<ILocalNotification> received;
    (void)platform.AddNotificationReceived([&](const std::shared_ptr<ILocalNotification>& n) { received = n; });
    Platform::Services::NotificationRecord record;
    record.title = "Arrived";
    record.fireTime = clock.Now();
    // Sent straight to the service with id 7, so the platform first meets this record when it is
    // delivered. Its time is the clock's present one, so a single step delivers it without moving
    // the clock.
    service.Send(record, "news", 7);
    service.Step();
    ASSERT_TRUE(received);
    const auto& android = dynamic_cast<const AndroidLocalNotification&>(*received);
    EXPECT_EQ(android.Id(), 7);
    EXPECT_EQ(android.Group(), "news");
    EXPECT_EQ(android.Title(), "Arrived");
    EXPECT_FALSE(android.Scheduled());

    // Disposed, it hears nothing more.
    platform.Dispose();
    // Emptied so that the pointer left by the first delivery can't be taken for a second one.
    received.reset();
    service.Send(record, "news", 8);
    service.Step();
    EXPECT_FALSE(received);
}

} // namespace
} // namespace Zelk::LocalNotification::Android
