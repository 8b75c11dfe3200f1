/*
 * These tests drive LocalNotificationsController through a NotificationStack, which joins it to a
 * headless service, a manual clock and, where one is given, a file. Sending adds an entry to the
 * pending list and, in the mode without a queue, hands it to the service at once. Focus(false)
 * plays the background pass, which hands queued entries over and saves them; Focus(true) plays the
 * return to the game. After a test advances the clock, the controller's Tick expires entries and
 * the service's Step delivers them. A restart is a second stack built on the same file.
 */
#include "services/notifications/local/LocalNotificationsController.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Files.h"
#include "support/services/notifications/local/NotificationStack.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace Zelk::LocalNotification {
namespace LocalNotificationsControllerTest {

namespace {

namespace Files = Platform::Engine::Files;
using Platform::Services::LocalDateTime;
using Support::Notifications::NotificationStack;

class LocalNotificationsControllerTest : public ::testing::Test {
protected:
    // The folder carries the test's name and is removed before use, so neither another test nor an
    // interrupted run can leave a file that a stack would load. The settings go into the shared
    // context before any stack is built on it.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("varnholt-notifications-manager-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "notifications.bin";
        shared.SetGameSettings(true, true, true, 0);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Times fall on one fixed day, so the hour, minute and second alone decide their order.
    static LocalDateTime At(int hour, int minute = 0, int second = 0) {
        return LocalDateTime::From(2026, 6, 1, hour, minute, second);
    }
    // Sends with no badge, with rescheduling on, and with channel and icons left empty. The title
    // is passed again as the last argument, the data that ends up in the record's intentData, so a
    // test can follow it to the service.
    static PendingNotificationHandle Send(NotificationStack& stack, LocalDateTime when,
                                          const std::string& title = "T") {
        return stack.controller->SendNotification(title, "B", when, std::nullopt, true, {}, {}, {}, title);
    }

    std::filesystem::path folder;
    std::filesystem::path file;
    SharedContext shared;
};

// Queued until the background pass, saved, cleared on return and queued again from the file
// with its stored id, marked to be handed over at the next background pass.
TEST_F(LocalNotificationsControllerTest, QueueClearAndRescheduleCarriesANotificationOverARestart) {
    // Kept outside the block, because the entry goes away with the first stack while its id is
    // compared after the restart.
    std::int32_t id = 0;
    {
        NotificationStack stack(shared, EOperatingMode::QueueClearAndReschedule, file);
        const auto entry = Send(stack, At(13));
        // In this mode sending only queues. The id is given at once all the same, so the entry can
        // be named before the platform knows of it.
        EXPECT_TRUE(stack.service.Scheduled().empty());
        ASSERT_TRUE(entry->Notification().Id().has_value());
        id = *entry->Notification().Id();

        stack.Focus(false);
        ASSERT_EQ(stack.service.Scheduled().size(), 1u);
        EXPECT_EQ(stack.service.Scheduled()[0].id, id);
        EXPECT_EQ(stack.service.Scheduled()[0].record.intentData, "T");
        EXPECT_TRUE(entry->Notification().Scheduled());
    }
    NotificationStack restarted(shared, EOperatingMode::QueueClearAndReschedule, file);
    restarted.service.Send({}, "game", 999); // left on the phone from before: cleared on return
    restarted.Focus(true);
    EXPECT_TRUE(restarted.service.Scheduled().empty());
    ASSERT_EQ(restarted.Pending().Size(), 1u);
    const auto& again = restarted.Pending()[0];
    EXPECT_EQ(again->Notification().Id(), id);
    // The mark makes the next background pass hand the entry over, which is needed because the
    // return has just cleared the platform.
    EXPECT_TRUE(again->Reschedule());
    EXPECT_FALSE(again->Notification().Scheduled());
    EXPECT_EQ(again->Notification().DeliveryTime(), At(13));

    restarted.Focus(false);
    ASSERT_EQ(restarted.service.Scheduled().size(), 1u);
    // Handed over under the id of the first run, not a new one, so the id stays good for the
    // notification across the restart.
    EXPECT_EQ(restarted.service.Scheduled()[0].id, id);
    EXPECT_EQ(restarted.service.Scheduled()[0].record.intentData, "T");
}

// The background pass drops what is due too soon, by either time.
TEST_F(LocalNotificationsControllerTest, TheBackgroundPassDropsWhatIsDueTooSoon) {
    // Both times are in seconds from now, and an entry stays only if neither is too close: 1 s is
    // dropped and 2 s is kept. In the fourth row delivery is an hour away, yet the original time
    // of 1 s is enough to drop the entry.
    const struct {
        const char* name;
        double delivery;
        double original;
        bool kept;
    } cases[] = {
        {"due in 1 s", 1, 3600, false},
        {"due in 2 s", 2, 3600, true},
        {"past", -10, 3600, false},
        {"original time in 1 s", 3600, 1, false},
        {"original time past", 3600, -3600, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NotificationStack stack(shared, EOperatingMode::QueueClearAndReschedule);
        const auto entry = Send(stack, stack.clock.Now().AddSeconds(c.delivery));
        // Set after sending, since SendNotification is given only the delivery time.
        entry->Notification().OriginalDeliveryTime(stack.clock.Now().AddSeconds(c.original));
        stack.Focus(false);
        EXPECT_EQ(stack.service.Scheduled().size(), c.kept ? 1u : 0u);
        // A dropped entry leaves the pending list too; it doesn't wait there for a later pass.
        EXPECT_EQ(stack.Pending().Size(), c.kept ? 1u : 0u);
    }
}

TEST_F(LocalNotificationsControllerTest, ANotificationWhoseTimePassesExpiresOnTheNextFrame) {
    NotificationStack stack(shared);
    const auto soon = Send(stack, stack.clock.Now().AddSeconds(5));
    const auto later = Send(stack, stack.clock.Now().AddSeconds(60));
    std::vector<PendingNotification*> expired;
    // Raw pointers are collected so that identity is compared: the callback has to get the very
    // entry that SendNotification returned.
    stack.controller->AddLocalNotificationExpired(
        [&](const PendingNotificationHandle& e) { expired.push_back(e.get()); });
    // A tick with the clock unmoved shows that an entry still 5 s ahead isn't expired early.
    stack.controller->Tick();
    EXPECT_TRUE(expired.empty());
    // Six seconds lie past the first entry's 5 and well short of the second's 60.
    stack.clock.Advance(6);
    stack.controller->Tick();
    EXPECT_EQ(expired, std::vector<PendingNotification*>{soon.get()});
    ASSERT_EQ(stack.Pending().Size(), 1u);
    EXPECT_EQ(stack.Pending()[0], later);
}

// A callback that changes the list while expiry walks it: every due entry is told of once, and
// what the callback added stays.
TEST_F(LocalNotificationsControllerTest, ACallbackMayScheduleOrCancelDuringExpiry) {
    NotificationStack stack(shared);
    const auto a = Send(stack, stack.clock.Now().AddSeconds(1), "a");
    const auto b = Send(stack, stack.clock.Now().AddSeconds(1), "b");
    const auto c = Send(stack, stack.clock.Now().AddSeconds(1), "c");
    std::vector<std::string> told;
    stack.controller->AddLocalNotificationExpired([&](const PendingNotificationHandle& e) {
        told.push_back(e->Notification().Title());
        if (e == c) {
            (void)Send(stack, stack.clock.Now().AddSeconds(3600), "new");
            (void)stack.controller->PendingNotifications().Remove(b.get()); // a later one of the walk
        }
    });
    stack.clock.Advance(2);
    stack.controller->Tick();
    // Expiry walks from the end of the list, so c comes first. Its callback adds "new" and removes
    // b, which is therefore never told of, and the walk still reaches a. Walking forward, or over
    // a copy taken beforehand, would give a different result.
    EXPECT_EQ(told, (std::vector<std::string>{"c", "a"}));
    ASSERT_EQ(stack.Pending().Size(), 1u);
    // The added entry is due in an hour, so the same walk must leave it alone.
    EXPECT_EQ(stack.Pending()[0]->Notification().Title(), "new");
}

TEST_F(LocalNotificationsControllerTest, AutoBadgingNumbersByDeliveryTimeAndThenClearsTheBadges) {
    NotificationStack stack(shared);
    // Sent out of order on purpose: numbering by order of sending would give 1, 2, 3 here, while
    // numbering by time gives 2, 1, 3.
    const auto ten = Send(stack, At(22));
    const auto nine = Send(stack, At(21));
    const auto eleven = Send(stack, At(23));
    // The Android record reads a badge of 0 until one is cleared: none of these has a badge.
    for (const auto& each : {ten, nine, eleven}) each->Notification().BadgeNumber(std::nullopt);
    stack.Focus(false);
    // Keyed by id, so the checks don't depend on the order in which the service holds its entries.
    std::map<std::int32_t, int> badges;
    for (const auto& each : stack.service.Scheduled()) badges[each.id] = each.record.number;
    EXPECT_EQ(badges.at(*ten->Notification().Id()), 2);
    EXPECT_EQ(badges.at(*nine->Notification().Id()), 1);
    EXPECT_EQ(badges.at(*eleven->Notification().Id()), 3);
    // The numbers are only lent to the entries for the handover: the records keep them, and the
    // entries are cleared again. If they stayed, the next pass would take them for badges of the
    // entries' own and stop numbering.
    for (const auto& each : {ten, nine, eleven}) EXPECT_EQ(each->Notification().BadgeNumber(), std::nullopt);
}

// One entry with a badge of its own turns numbering off.
TEST_F(LocalNotificationsControllerTest, ABadgeOfItsOwnTurnsAutoBadgingOff) {
    NotificationStack stack(shared);
    const auto own = stack.controller->SendNotification("T", "B", At(22), 7, true, {}, {}, {}, {});
    const auto other = Send(stack, At(21));
    other->Notification().BadgeNumber(std::nullopt);
    stack.Focus(false);
    std::map<std::int32_t, int> badges;
    for (const auto& each : stack.service.Scheduled()) badges[each.id] = each.record.number;
    EXPECT_EQ(badges.at(*own->Notification().Id()), 7);
    // This is the record's value for no badge. With numbering on, the entry due at 21:00 would
    // have come first and been given 1.
    EXPECT_EQ(badges.at(*other->Notification().Id()), -1);
}

TEST_F(LocalNotificationsControllerTest, TheComparerPutsUntimedEntriesLast) {
    const auto timed = [](int hour) {
        auto n = std::make_shared<LocalNotificationDummy>();
        n->DeliveryTime(At(hour));
        return std::make_shared<PendingNotification>(n);
    };
    // A dummy that is never given a delivery time, so the comparer meets an absent value.
    const auto untimed = std::make_shared<PendingNotification>(std::make_shared<LocalNotificationDummy>());
    const PendingNotificationsByDeliveryTimeComparer before;
    EXPECT_TRUE(before(timed(9), timed(10)));
    EXPECT_FALSE(before(timed(10), timed(9)));
    EXPECT_TRUE(before(timed(23), untimed));
    EXPECT_FALSE(before(untimed, timed(1)));
    // An entry must not come before its equal. Sorting relies on this, and a comparer that
    // answered true here would make std::sort undefined.
    EXPECT_FALSE(before(untimed, untimed));
}

TEST_F(LocalNotificationsControllerTest, TwoSendsInOneClockTickGetDistinctIds) {
    NotificationStack stack(shared);
    // The manual clock stands still between the two sends, so the present time alone can't tell
    // the ids apart.
    const auto first = Send(stack, At(15));
    const auto second = Send(stack, At(16));
    ASSERT_TRUE(first->Notification().Id() && second->Notification().Id());
    EXPECT_NE(*first->Notification().Id(), *second->Notification().Id());
    stack.Focus(false);
    EXPECT_EQ(stack.service.Scheduled().size(), 2u);
}

TEST_F(LocalNotificationsControllerTest, IdsAreTheHashOfTheTimeTextMadePositive) {
    // The fraction is there to fill the six f places of the format. The text starts with
    // 261231221530, for year, month, day, hour, minute and second, and six digits of the fraction
    // follow.
    const LocalDateTime when = LocalDateTime::From(2026, 12, 31, 22, 15, 30).AddSeconds(0.123456);
    const std::int32_t hash = Platform::Anim::Animator::StringToHash(when.Format("yyMMddHHmmssffffff"));
    const std::int32_t id = LocalNotificationsController::IdFromTime(when);
    EXPECT_GE(id, 0);
    // A negative hash has its sign turned, so -5 would give 5, and a positive one is used as it
    // is.
    EXPECT_EQ(id, hash < 0 ? -hash : hash);
}

TEST_F(LocalNotificationsControllerTest, SendingWithoutIconsUsesTheGameIcons) {
    NotificationStack stack(shared, EOperatingMode::NoQueue);
    // Channel and icons are passed empty, which is what brings in the game's icons. The false is
    // the reschedule flag read back below.
    const auto plain = stack.controller->SendNotification("T", "B", At(15), 4, false, {}, {}, {}, {});
    EXPECT_EQ(plain->Notification().SmallIcon(), "icon_0");
    EXPECT_EQ(plain->Notification().LargeIcon(), "icon_1");
    EXPECT_EQ(plain->Notification().BadgeNumber(), 4);
    EXPECT_FALSE(plain->Reschedule());
    // Without a queue the platform has it at once.
    ASSERT_EQ(stack.service.Scheduled().size(), 1u);
    const auto own = stack.controller->SendNotification("T", "B", At(15), std::nullopt, true, "game", "s", "l", {});
    EXPECT_EQ(own->Notification().SmallIcon(), "s");
    EXPECT_EQ(own->Notification().LargeIcon(), "l");
}

TEST_F(LocalNotificationsControllerTest, CancelReachesThePlatformEvenForAnUnknownId) {
    NotificationStack stack(shared, EOperatingMode::NoQueue);
    const auto entry = Send(stack, At(15));
    // Put on the service behind the controller's back, so the pending list has no entry with this
    // id.
    stack.service.Send({}, "game", 4242);
    stack.controller->CancelNotification(4242);
    // Of two scheduled notifications only the unknown one is gone, and the list still holds its
    // own entry.
    EXPECT_EQ(stack.service.Scheduled().size(), 1u);
    EXPECT_EQ(stack.Pending().Size(), 1u);
    // For an id the list does know, one call removes it from both the service and the list.
    stack.controller->CancelNotification(*entry->Notification().Id());
    EXPECT_TRUE(stack.service.Scheduled().empty());
    EXPECT_TRUE(stack.Pending().Empty());
}

TEST_F(LocalNotificationsControllerTest, ADeliveryWhileOpenIsToldAndTakenOff) {
    NotificationStack stack(shared, EOperatingMode::NoQueue);
    const auto entry = Send(stack, stack.clock.Now().AddSeconds(30));
    std::vector<PendingNotification*> delivered;
    stack.controller->AddLocalNotificationDelivered(
        [&](const PendingNotificationHandle& e) { delivered.push_back(e.get()); });
    stack.clock.Advance(31);
    // The service's step reports the delivery. No Tick runs here, so expiry can't be what removes
    // the entry.
    stack.service.Step();
    // The callback gets the pending entry itself and not a new wrapper around the record that
    // arrived.
    EXPECT_EQ(delivered, std::vector<PendingNotification*>{entry.get()});
    EXPECT_TRUE(stack.Pending().Empty());
}

// A damaged file no longer stops the start: its bytes are set aside, an empty file takes its place,
// the platform is cleared and the list starts empty.
TEST_F(LocalNotificationsControllerTest, ADamagedFileAtStartGivesAnEmptyListAndIsSetAside) {
    // Version 4, a count of 1, no id, then a title said to be 5 long of which only "Hel" is there:
    // the data ends two characters short, after 10 bytes.
    const std::string damaged("\x04\x01\x00\x00\x00\x00\x05Hel", 10);
    ASSERT_TRUE(Files::WriteAtomically(file, damaged));
    // The last argument holds initialization back, so the service can be filled before the test
    // calls Initialize itself.
    NotificationStack stack(shared, EOperatingMode::QueueClearAndReschedule, file,
                            Platform::Services::LocalDateTime::From(2026, 6, 1, 12), false);
    Platform::Services::NotificationRecord later;
    later.fireTime = stack.clock.Now().AddSeconds(3600);
    stack.service.Send({}, "game", 77); // from the file before: it can't be trusted either
    stack.service.Send(later, "game", 78);
    // In the background a due notification is shown on the phone instead of being delivered to the
    // game. The one due in an hour stays scheduled, so there is one of each kind to clear.
    stack.service.InBackground(true);
    stack.clock.Advance(1);
    stack.service.Step(); // one of them shown
    stack.service.InBackground(false);
    // These two checks make sure there is something to clear, or the empty lists after Initialize
    // would prove nothing.
    ASSERT_FALSE(stack.service.Shown().empty());
    ASSERT_FALSE(stack.service.Scheduled().empty());
    stack.controller->Initialize();
    EXPECT_TRUE(stack.Pending().Empty());
    EXPECT_TRUE(stack.service.Scheduled().empty());
    EXPECT_TRUE(stack.service.Shown().empty());
    std::filesystem::path kept = file;
    kept += ".damaged";
    EXPECT_EQ(Files::ReadWhole(kept).Value(), damaged);
    // Replaced at once, so the next start reads clean even when no background pass came first.
    EXPECT_EQ(Files::ReadWhole(file).Value(), std::string("\x04\x00\x00\x00\x00", 5));
    // A second damaged file never replaces the first one kept.
    ASSERT_TRUE(Files::WriteAtomically(file, damaged + "2"));
    // A further start on the same file while the first set-aside copy still exists.
    NotificationStack again(shared, EOperatingMode::QueueClearAndReschedule, file,
                            Platform::Services::LocalDateTime::From(2026, 6, 1, 12), false);
    again.controller->Initialize();
    EXPECT_EQ(Files::ReadWhole(kept).Value(), damaged);
    // The plain name is taken, so the second copy gets a number after it and both sets of bytes
    // are kept.
    EXPECT_EQ(Files::ReadWhole(folder / "notifications.bin.damaged.1").Value(), damaged + "2");
    // The next background pass writes a whole file again.
    stack.Focus(false);
    // The first stack still writes to the same file and its list is empty, so a version byte and a
    // zero count are all there is.
    EXPECT_EQ(Files::ReadWhole(file).Value(), std::string("\x04\x00\x00\x00\x00", 5));
}

// Without clearing, the saved notifications that are still ahead come back unmarked.
TEST_F(LocalNotificationsControllerTest, WithoutClearingTheFileRefillsTheList) {
    {
        NotificationStack stack(shared, EOperatingMode::Queue, file);
        (void)Send(stack, At(14));
        (void)Send(stack, At(12, 0, 30));
        stack.Focus(false);
    }
    // Restarted at 13:00: the entry for 12:00:30 has passed and is left out, the one for 14:00 is
    // still ahead and comes back.
    NotificationStack restarted(shared, EOperatingMode::Queue, file, At(13));
    ASSERT_EQ(restarted.Pending().Size(), 1u);
    EXPECT_EQ(restarted.Pending()[0]->Notification().DeliveryTime(), At(14));
    // Send asked for rescheduling, yet the refilled entry reads false, unlike the one brought back
    // by the clearing mode in the first test.
    EXPECT_FALSE(restarted.Pending()[0]->Reschedule());
}

TEST_F(LocalNotificationsControllerTest, APendingEntryNeedsANotification) {
    // Refusing null at construction is what lets code that holds an entry use Notification()
    // without checking it first.
    EXPECT_THROW(PendingNotification(nullptr), Platform::Exception);
}

} // namespace

} // namespace LocalNotificationsControllerTest
} // namespace Zelk::LocalNotification
