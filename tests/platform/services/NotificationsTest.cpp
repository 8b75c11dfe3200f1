// Local notifications on the local clock: shown in the background, told in the foreground,
// cancelled before they fire, repeated, and the one the game was opened from.
#include "platform/services/Notifications.h"

#include "platform/core/Exception.h"
#include "support/platform/services/ScriptedServices.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Platform::Services::DeliveredNotification;
using Platform::Services::LocalDateTime;
using Platform::Services::NotificationRecord;

// Schedules notifications against a clock set by hand and checks where each one ends up. Nothing
// fires by itself: a test sends records, moves the clock, then calls Step, which delivers what is
// due. Delivery goes to the shown list in the background and to the received callback in the
// foreground. The fixture registers the one channel that Send accepts here and collects the
// callbacks through a captured this, so it must stay in place. The clock is declared before the
// service built from it.
struct NotificationsFixture {
    NotificationsFixture() : clock(LocalDateTime::From(2026, 12, 31, 9, 0)), service(clock) {
        Platform::Services::NotificationChannel channel;
        channel.id = "game";
        channel.name = "Game";
        channel.description = "Reminders";
        service.RegisterChannel(channel);
        service.OnReceived([this](const DeliveredNotification& notification) { received.push_back(notification); });
    }

    // Times fall on the clock's starting day, and the title doubles as intent data so that a
    // delivered record can be recognised by either.
    NotificationRecord At(int hour, int minute, const char* title = "Energy") {
        NotificationRecord record;
        record.title = title;
        record.text = "full";
        record.fireTime = LocalDateTime::From(2026, 12, 31, hour, minute);
        record.intentData = title;
        return record;
    }

    Support::Services::ManualLocalClock clock;
    Platform::Services::HeadlessNotifications service;
    std::vector<DeliveredNotification> received;
};

TEST(HeadlessNotifications, ARecordFiresWhenTheClockPassesItsTime) {
    // The same steps run once in each state, with a new fixture so that nothing carries over.
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background ? "background" : "foreground");
        NotificationsFixture fixture;
        fixture.service.InBackground(background);
        const int id = fixture.service.Send(fixture.At(10, 0), "game");
        // One second early nothing may fire; the exact second below is enough.
        fixture.clock.Set(LocalDateTime::From(2026, 12, 31, 9, 59, 59));
        fixture.service.Step();
        EXPECT_TRUE(fixture.service.Shown().empty());
        EXPECT_TRUE(fixture.received.empty());
        fixture.clock.Set(LocalDateTime::From(2026, 12, 31, 10, 0));
        fixture.service.Step();
        const auto& delivered = background ? fixture.service.Shown() : fixture.received;
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_EQ(delivered[0].id, id);
        EXPECT_EQ(delivered[0].channel, "game");
        EXPECT_EQ(delivered[0].record.title, "Energy");
        // Each delivery takes one route only, so the other list must stay empty.
        EXPECT_EQ((background ? fixture.received : fixture.service.Shown()).size(), 0u);
        EXPECT_TRUE(fixture.service.Scheduled().empty());
    }
}

TEST(HeadlessNotifications, CancelledOrDismissedNotificationsGo) {
    NotificationsFixture fixture;
    fixture.service.InBackground(true);
    const int cancelled = fixture.service.Send(fixture.At(10, 0), "game");
    // An id given by the caller is kept, so 42 can be used later to dismiss it; without one, Send
    // picks an id and returns it.
    fixture.service.Send(fixture.At(10, 0, "Raid"), "game", 42);
    fixture.service.Cancel(cancelled);
    // From 9:00 to 11:00, past the 10:00 of both records, so only the cancelled one can be
    // missing.
    fixture.clock.Advance(2 * 3600);
    fixture.service.Step();
    ASSERT_EQ(fixture.service.Shown().size(), 1u);
    EXPECT_EQ(fixture.service.Shown()[0].id, 42);
    fixture.service.Dismiss(42);
    EXPECT_TRUE(fixture.service.Shown().empty());
    fixture.service.Send(fixture.At(12, 0), "game");
    fixture.service.CancelAll();
    // This reaches 12:00, the moment the cancelled record was due.
    fixture.clock.Advance(3600);
    fixture.service.Step();
    EXPECT_TRUE(fixture.service.Shown().empty());
    EXPECT_THROW(fixture.service.Send(fixture.At(12, 0), "unregistered"), Platform::Exception);
}

TEST(HeadlessNotifications, ARepeatingRecordFiresAgainAndTheOpeningIntentIsKept) {
    NotificationsFixture fixture;
    NotificationRecord daily = fixture.At(10, 0, "Daily");
    daily.repeatIntervalSeconds = 24 * 3600.0;
    fixture.service.Send(daily, "game");
    fixture.clock.Set(LocalDateTime::From(2026, 12, 31, 10, 0));
    fixture.service.Step();
    // The clock has not moved since the last Step. The first firing already pushed the record on
    // by a day, so this one must deliver nothing.
    fixture.service.Step();
    fixture.clock.Set(LocalDateTime::From(2027, 1, 1, 10, 0));
    fixture.service.Step();
    ASSERT_EQ(fixture.received.size(), 2u);
    ASSERT_EQ(fixture.service.Scheduled().size(), 1u);
    // Fired on December 31 and January 1, the record now waits for January 2 at the same hour;
    // unlike a one-time record it stays scheduled.
    EXPECT_EQ(fixture.service.Scheduled()[0].record.fireTime, LocalDateTime::From(2027, 1, 2, 10, 0));
    // Receiving a notification does not make it the opening one; only OpenedFrom does.
    EXPECT_FALSE(fixture.service.OpeningIntent().has_value());
    fixture.service.OpenedFrom(fixture.received[0]);
    ASSERT_TRUE(fixture.service.OpeningIntent().has_value());
    EXPECT_EQ(fixture.service.OpeningIntent()->record.intentData, "Daily");
}

} // namespace
