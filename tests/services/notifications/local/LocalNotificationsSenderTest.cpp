/*
 * Checks how reminders are planned, queued and handed to the platform, with a settable clock in
 * place of the real one. A test builds a NotificationStack over the fixture's shared settings,
 * sends through stack.sender, and reads the queued entries from Pending(). Focus(false) then runs
 * the background pass, after which stack.service.Scheduled() shows what the platform received. The
 * order matters: nothing is looked for on the platform before that pass. The last test builds a
 * sender of its own over a real LocalClock, to cover daylight saving.
 */
#include "services/notifications/local/LocalNotificationsSender.h"
#include "platform/engine/Time.h"
#include "support/services/notifications/local/NotificationStack.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Zelk::LocalNotification {
namespace LocalNotificationsSenderTest {

namespace {

using Platform::Services::LocalDateTime;
using Support::Notifications::NotificationStack;

// The month is fixed at June 2026, so a case names only day and time; At(2, 9, 30) is 2 June,
// 09:30.
LocalDateTime At(int day, int hour, int minute = 0, int second = 0) {
    return LocalDateTime::From(2026, 6, day, hour, minute, second);
}

class LocalNotificationsSenderTest : public ::testing::Test {
protected:
    // The third flag is the one that switches notifications on: the test that passes false there
    // gets only dummies back.
    void SetUp() override { shared.SetGameSettings(true, true, true, 0); }

    // The test framework builds a new fixture for each test, so settings replaced in one test do
    // not reach the next.
    SharedContext shared;
};

// Planned times: by day at t itself; at night at t, with the morning hour stepping past the hours
// of pending deliveries, met in list order.
TEST_F(LocalNotificationsSenderTest, PlannedTimesAndTheNight) {
    // The cases pin the night as 23:00 up to, but not including, 09:00: one second past 08:59:59
    // is day, one second past 22:59:59 is night. The morning is 09:00 on the date of the planned
    // time, so 20:00 plus 12600 s gives 23:30 with a morning already 14.5 hours behind it. Pending
    // hours are passed over once, in list order: with 09:30 then 10:15 the hour goes 9, 10, 11,
    // but with 10:15 first that entry does not match 9, and 09:30 then moves the hour only to 10.
    const struct {
        const char* name;
        LocalDateTime now;
        std::int32_t offset;
        std::vector<LocalDateTime> pending;
        LocalDateTime time;
        LocalDateTime morning;
        bool night;
    } cases[] = {
        {"afternoon", At(1, 14), 3600, {}, At(1, 15), At(1, 15), false},
        {"after midnight", At(1, 22), 10800, {}, At(2, 1), At(2, 9), true},
        {"morning hours taken", At(1, 22), 10800, {At(2, 9, 30), At(2, 10, 15)}, At(2, 1), At(2, 11), true},
        {"hours met out of order", At(1, 22), 10800, {At(2, 10, 15), At(2, 9, 30)}, At(2, 1), At(2, 10), true},
        {"late evening", At(1, 20), 12600, {}, At(1, 23, 30), At(1, 9), true},
        {"the day begins", At(1, 8, 59, 59), 1, {}, At(1, 9), At(1, 9), false},
        {"the day ends", At(1, 22, 59, 59), 1, {}, At(1, 23), At(1, 9), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new stack for each case keeps the pending deliveries of one case from shifting the
        // morning of the next.
        NotificationStack stack(shared, EOperatingMode::QueueClearAndReschedule, std::nullopt, c.now);
        // These go straight to the controller, past the sender, so that they sit at exactly the
        // listed times with no planning applied.
        for (const LocalDateTime& when : c.pending)
            (void)stack.controller->SendNotification("p", "p", when, std::nullopt, true, {}, {}, {}, {});
        const PlannedTime planned = stack.sender->CalculateTimeWithDayNightOffset(c.offset);
        EXPECT_EQ(planned.Time, c.time);
        EXPECT_EQ(planned.Morning, c.morning);
        EXPECT_EQ(planned.Night, c.night);
    }
}

// What the send hands the manager: t and the morning (or t where the morning is already behind
// t), reschedule as the day says and then always set; the texts localized.
TEST_F(LocalNotificationsSenderTest, ASendPlansItsTimesAndTexts) {
    // From 22:00, 10800 s lands on 01:00 of 2 June, and 09:00 that day is still ahead, so the
    // morning becomes the original time. From 20:00, 12600 s lands on 23:30, and 09:00 of 1 June
    // has passed, so the original time falls back to 23:30.
    const struct {
        const char* name;
        LocalDateTime now;
        std::int32_t offset;
        LocalDateTime original;
    } cases[] = {
        {"by day", At(1, 14), 3600, At(1, 15)},
        {"after midnight", At(1, 22), 10800, At(2, 9)},
        {"late evening", At(1, 20), 12600, At(1, 23, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationStack stack(shared, EOperatingMode::QueueClearAndReschedule, std::nullopt, c.now);
        // Only the title gets a text. The body key has none and is expected back unchanged, which
        // covers the fallback for a missing translation.
        stack.localization.Set("Push.Energy.Full.Title", "Energy is full");
        const auto entry = stack.sender->Send("Push.Energy.Full.Title", "Push.Energy.Full.Body", c.offset,
                                              ENotificationType::EnergyFill, "Push.Energy.Full.Title");
        ASSERT_EQ(stack.Pending().Size(), 1u);
        EXPECT_EQ(stack.Pending()[0], entry);
        const ILocalNotification& n = entry->Notification();
        EXPECT_EQ(n.Title(), "Energy is full");
        EXPECT_EQ(n.Body(), "Push.Energy.Full.Body");
        EXPECT_EQ(n.Type(), static_cast<std::int32_t>(ENotificationType::EnergyFill));
        // The delivery time stays at now plus the offset even at night; the morning shows up only
        // in the original delivery time.
        EXPECT_EQ(n.DeliveryTime(), c.now.AddSeconds(c.offset));
        EXPECT_EQ(n.OriginalDeliveryTime(), c.original);
        // Holds for the night cases as well as the daytime one, so a caller cannot tell the two
        // apart by this flag.
        EXPECT_TRUE(entry->Reschedule());
    }
}

// The late-evening reminder is not dropped by the background pass: it reaches the platform.
TEST_F(LocalNotificationsSenderTest, ALateEveningReminderSurvivesTheBackgroundPass) {
    // 12600 s after 20:00 is 23:30, a night time whose computed morning is in the past. Were that
    // morning used as the delivery time, the reminder would already be overdue when the pass runs.
    NotificationStack stack(shared, EOperatingMode::QueueClearAndReschedule, std::nullopt, At(1, 20));
    (void)stack.sender->Send("T", "B", 12600, ENotificationType::CraftSuccess, "T");
    stack.Focus(false);
    ASSERT_EQ(stack.service.Scheduled().size(), 1u);
    EXPECT_EQ(stack.service.Scheduled()[0].record.fireTime, At(1, 23, 30));
    // The last argument of the send travels to the platform record as its intent data.
    EXPECT_EQ(stack.service.Scheduled()[0].record.intentData, "T");
}

// A feature's reminder reaches the phone at the background pass, survives a restart through the
// file and is queued again on return, its texts and intent data kept.
TEST_F(LocalNotificationsSenderTest, AReminderSurvivesARestartThroughTheFile) {
    const auto folder = std::filesystem::temp_directory_path() / "varnholt-notifications-sender-restart";
    // The folder name is fixed, so a file left by an earlier run that stopped halfway would
    // otherwise be loaded and add reminders to the count.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "notifications.bin";
    {
        // The inner scope destroys this stack before the second one is built, so the reminder can
        // reach the second only through the file.
        NotificationStack stack(shared, EOperatingMode::QueueClearAndReschedule, file, At(1, 14));
        (void)stack.sender->SendFormattedBody("Craft.Title", "Craft.Body", {"Machete"}, 600,
                                              ENotificationType::CraftSuccess, "Craft.Title");
        stack.Focus(false);
        ASSERT_EQ(stack.service.Scheduled().size(), 1u);
    }
    // The restart comes at 14:05, five minutes before the reminder is due, so it is still in the
    // future when loaded.
    NotificationStack restarted(shared, EOperatingMode::QueueClearAndReschedule, file, At(1, 14, 5));
    // Looking it up by type also shows that the type came back from the file.
    ASSERT_EQ(restarted.Pending(ENotificationType::CraftSuccess).size(), 1u);
    const auto again = restarted.Pending(ENotificationType::CraftSuccess)[0];
    EXPECT_EQ(again->Notification().Title(), "Craft.Title");
    // The stored time is absolute: 14:00 plus 600 s. Counting the offset again from the restart
    // would give 14:15.
    EXPECT_EQ(again->Notification().DeliveryTime(), At(1, 14, 10));
    EXPECT_TRUE(again->Reschedule());
    restarted.Focus(false);
    // A second background pass must again leave a single record, not one for the loaded reminder
    // and another for a copy.
    ASSERT_EQ(restarted.service.Scheduled().size(), 1u);
    EXPECT_EQ(restarted.service.Scheduled()[0].record.intentData, "Craft.Title");
    std::filesystem::remove_all(folder);
}

// Each key is localized first and the arguments are then put into the resulting template. The
// variants differ in which of the two texts gets arguments, and a text without them keeps its
// placeholders as they are.
TEST_F(LocalNotificationsSenderTest, FormattedSendsFillTheirTemplates) {
    NotificationStack stack(shared);
    stack.localization.Set("Craft.Title", "{0} is ready");
    stack.localization.Set("Craft.Body", "[b]{0}[/b] x{1}");
    const auto titled =
        stack.sender->SendFormatted("Craft.Title", {"Machete"}, "Craft.Body", 60, ENotificationType::CraftSuccess, "");
    EXPECT_EQ(titled->Notification().Title(), "Machete is ready");
    EXPECT_EQ(titled->Notification().Body(), "[b]{0}[/b] x{1}");
    // The second argument list selects the overload that fills the body as well as the title.
    const auto both = stack.sender->SendFormatted("Craft.Title", {"Axe"}, "Craft.Body", {"Axe", "2"}, 60,
                                                  ENotificationType::CraftSuccess, "");
    EXPECT_EQ(both->Notification().Body(), "[b]Axe[/b] x2");
    const auto body = stack.sender->SendFormattedBody("Craft.Title", "Craft.Body", {"Saw", "3"}, 60,
                                                      ENotificationType::CraftSuccess, "");
    EXPECT_EQ(body->Notification().Title(), "{0} is ready");
    EXPECT_EQ(body->Notification().Body(), "[b]Saw[/b] x3");
    const auto plain = stack.sender->SendNonLocalized("Craft.Title", "as is", 60, ENotificationType::None, "");
    // The key has a translation in this stack, yet the title stays the bare key, so this send does
    // no lookup.
    EXPECT_EQ(plain->Notification().Title(), "Craft.Title");
    // A template asking for more arguments than given fails as text formatting does.
    EXPECT_THROW((void)stack.sender->SendFormattedBody("Craft.Title", "Craft.Body", {"one"}, 60,
                                                       ENotificationType::CraftSuccess, ""),
                 Platform::Exception);
}

// 03:00 is in the night, and an offset landing there would get 09:00 as its original time. A send
// given a date and time skips that planning, so both times stay at 03:00.
TEST_F(LocalNotificationsSenderTest, AnExactTimeIsUsedAsGiven) {
    NotificationStack stack(shared, EOperatingMode::QueueClearAndReschedule, std::nullopt, At(1, 20));
    const auto entry = stack.sender->Send("T", "B", At(2, 3), ENotificationType::DailyReward, "");
    EXPECT_EQ(entry->Notification().DeliveryTime(), At(2, 3));
    EXPECT_EQ(entry->Notification().OriginalDeliveryTime(), At(2, 3));
    EXPECT_TRUE(entry->Reschedule());
    EXPECT_EQ(entry->Notification().Type(), static_cast<std::int32_t>(ENotificationType::DailyReward));
}

TEST_F(LocalNotificationsSenderTest, WithNotificationsOffEverySendGivesADummyAndListsNothing) {
    // SetUp has already installed settings with notifications on, so they are replaced here before
    // the stack is built.
    shared.ReplaceGameSettings(true, true, false, 0);
    NotificationStack stack(shared);
    const auto sent = stack.sender->Send("T", "B", 60, ENotificationType::Walking, "");
    // The extra double argument selects the repeating overload; both forms must answer alike when
    // notifications are off.
    const auto repeating = stack.sender->Send("T", "B", 60, 3600.0, ENotificationType::EnergyFill, "");
    for (const auto& entry : {sent, repeating}) {
        ASSERT_TRUE(entry);
        // The pointer form of dynamic_cast gives null for another type, so a mismatch is reported
        // as a failed check instead of an exception. Callers receive a usable entry rather than
        // null.
        EXPECT_NE(dynamic_cast<LocalNotificationDummy*>(&entry->Notification()), nullptr);
        EXPECT_FALSE(entry->Notification().Scheduled());
    }
    EXPECT_TRUE(stack.Pending().Empty());
    stack.Focus(false);
    EXPECT_TRUE(stack.service.Scheduled().empty());
}

TEST_F(LocalNotificationsSenderTest, ARepeatingSendReachesThePlatformWithItsInterval) {
    NotificationStack stack(shared);
    // The first delivery is 60 s away and the repeat is a day, 86400 s; the two values differ so
    // that a mix-up would show.
    const auto entry = stack.sender->Send("T", "B", 60, 86400.0, ENotificationType::PetFoodRefill, "T");
    stack.Focus(false);
    ASSERT_EQ(stack.service.Scheduled().size(), 1u);
    EXPECT_EQ(stack.service.Scheduled()[0].record.repeatIntervalSeconds, 86400.0);
    EXPECT_TRUE(entry->Reschedule());
}

// The entry to keep stands between the two to remove, so removal has to carry on past a
// non-matching entry and reach the second match.
TEST_F(LocalNotificationsSenderTest, RemoveAllTakesOnlyItsKind) {
    NotificationStack stack(shared);
    (void)stack.sender->Send("E1", "B", 60, ENotificationType::EnergyFill, "");
    (void)stack.sender->Send("W", "B", 60, ENotificationType::Walking, "");
    (void)stack.sender->Send("E2", "B", 90, ENotificationType::EnergyFill, "");
    stack.sender->RemoveAll(ENotificationType::EnergyFill);
    ASSERT_EQ(stack.Pending().Size(), 1u);
    EXPECT_EQ(stack.Pending()[0]->Notification().Title(), "W");
}

TEST_F(LocalNotificationsSenderTest, FindAllWalksTheLiveListAndRefusesAChangeWhileWalked) {
    NotificationStack stack(shared);
    (void)stack.sender->Send("E1", "B", 60, ENotificationType::EnergyFill, "");
    (void)stack.sender->Send("W", "B", 60, ENotificationType::Walking, "");
    (void)stack.sender->Send("E2", "B", 90, ENotificationType::EnergyFill, "");
    std::vector<std::string> found;
    // Matches come in the order they were sent, with the Walking entry between them skipped.
    for (const auto& entry : stack.sender->FindAll(ENotificationType::EnergyFill))
        found.push_back(entry->Notification().Title());
    EXPECT_EQ(found, (std::vector<std::string>{"E1", "E2"}));
    // The two iterators come from separate calls, so this works only while equal positions compare
    // equal across ranges. A kind with no entries gives an empty range.
    EXPECT_EQ(stack.sender->FindAll(ENotificationType::MutantsAtBase).begin(),
              stack.sender->FindAll(ENotificationType::MutantsAtBase).end());

    // Removing entries while FindAll is being walked ends in an exception. Code that must remove
    // during a search should finish the walk first, as the loop above does by collecting into its
    // own vector.
    const auto walkWhileRemoving = [&] {
        for (const auto& entry : stack.sender->FindAll(ENotificationType::EnergyFill)) {
            (void)entry;
            stack.sender->RemoveAll(ENotificationType::EnergyFill);
        }
    };
    EXPECT_THROW(walkWhileRemoving(), Platform::Exception);
}

// A clock in a zone with daylight saving: the plan adds the offset to the wall-clock time, as the
// phone's local times are naive, so on the morning the clocks jump 01:30 and seven and a half
// hours is 09:00, the day, although the instant then reads 10:00.
class UtcTime final : public Platform::Engine::ITime {
public:
    // The frame values are constants, and setting the time scale has no effect; a test moves this
    // clock only by writing Milliseconds.
    float DeltaTime() const override { return 0; }
    float UnscaledDeltaTime() const override { return 0; }
    float FixedDeltaTime() const override { return 0.02f; }
    float TimeScale() const override { return 1; }
    void TimeScale(float) override {}
    std::int64_t FrameCount() const override { return 0; }
    double ScaledTimeSinceStart() const override { return 0; }
    double UnscaledTimeSinceStart() const override { return 0; }
    double RealtimeSinceStartup() const override { return 0; }
    std::int64_t UtcNowSeconds() const override { return Milliseconds / 1000; }
    std::int64_t UtcNowMilliseconds() const override { return Milliseconds; }
    std::int64_t Milliseconds = 0;
};

TEST_F(LocalNotificationsSenderTest, ADaylightSavingChangeDayPlansOnTheWallClock) {
    // The clock is built on this object, so it is declared first and destroyed last.
    UtcTime time;
    Platform::Services::LocalClock clock(time);
    // The base offset is 60 minutes, winter time one hour ahead of UTC; the rule below adds
    // another 60 in summer.
    Platform::Services::TimeZone zone = Platform::Services::TimeZone::FixedOffset(60);
    zone.daylight = Platform::Services::DaylightSaving{{3, 5, 0, 2}, {10, 5, 0, 3}, 60};
    clock.Zone(zone);
    // 719162 days lie between 1 January of year 1 and 1 January 1970. Subtracting them turns ticks
    // into Unix time, and dividing by 10'000 turns ticks of 100 ns into milliseconds.
    constexpr std::int64_t epoch = 719162 * LocalDateTime::TicksPerDay;
    // 2026-03-29 00:30 UTC is 01:30 winter time, half an hour before the clocks jump to 03:00.
    time.Milliseconds = (LocalDateTime::From(2026, 3, 29, 0, 30).Ticks() - epoch) / 10'000;
    // Stops the test here if the zone is set up wrongly, before the plans below could fail for
    // that reason.
    ASSERT_EQ(clock.Now(), LocalDateTime::From(2026, 3, 29, 1, 30));

    NotificationStack stack(shared);
    ALocalNotificationsNeeds needs{stack.localization, *stack.controller, stack.formatter, clock};
    // This sender shares the stack's controller and texts but takes its time from the
    // daylight-saving clock, not from the stack's own.
    Android::AndroidLocalNotifications sender(needs, stack.sharedProvider);
    const PlannedTime planned = sender.CalculateTimeWithDayNightOffset(27000);
    EXPECT_EQ(planned.Time, LocalDateTime::From(2026, 3, 29, 9));
    EXPECT_FALSE(planned.Night);
    // An hour earlier it is still the night, with that day's morning.
    const PlannedTime earlier = sender.CalculateTimeWithDayNightOffset(23400);
    EXPECT_EQ(earlier.Time, LocalDateTime::From(2026, 3, 29, 8));
    // 23400 s is six and a half hours, so the wall-clock sum is 08:00. The instant itself would
    // read 09:00 after the jump, so counting elapsed time would wrongly make this day.
    EXPECT_TRUE(earlier.Night);
    EXPECT_EQ(earlier.Morning, LocalDateTime::From(2026, 3, 29, 9));
}

} // namespace

} // namespace LocalNotificationsSenderTest
} // namespace Zelk::LocalNotification
