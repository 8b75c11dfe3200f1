/*
 * These tests pin down the bytes AndroidBinaryNotificationSerializer writes and how it reads files
 * that are missing, outdated, damaged or not files at all. A file opens with a version byte, 4,
 * and a little-endian count of four bytes; the records follow, field by field. Tests either
 * serialize entries or put raw bytes in place, then call Deserialize with a platform, which can
 * also lose its scheduled notifications when the file is outdated or empty. The fixture gives each
 * test a fresh folder, and the file in it is the state that writer and reader share.
 */
#include "services/notifications/local/BinaryNotificationSerializer.h"
#include "platform/core/Exception.h"
#include "platform/engine/Files.h"
#include "support/services/notifications/local/NotificationStack.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace Zelk::LocalNotification {
namespace BinaryNotificationSerializerTest {

namespace {

namespace Files = Platform::Engine::Files;
using Platform::Services::LocalDateTime;

class BinaryNotificationSerializerTest : public ::testing::Test {
protected:
    // The test's name is part of the folder, which keeps tests that run at the same time apart.
    // The folder is removed first because a run that was cut short may never have reached
    // TearDown.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("varnholt-notifications-file-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "notifications.bin";
        // Held in an optional because its path is known only here, after the fixture's members
        // have been constructed.
        serializer.emplace(Platform::Di::byHand, file);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string Bytes() const { return Files::ReadWhole(file).Value(); }
    // A failed ASSERT leaves only this helper: the calling test is marked as failed but goes on.
    void Write(const std::string& bytes) const { ASSERT_TRUE(Files::WriteAtomically(file, bytes)); }

    // Every byte of the two times is different, so a wrong byte order or two swapped fields would
    // show up in the golden record. The id and the body are left unset, which covers the absent
    // and the empty case.
    std::shared_ptr<Android::AndroidLocalNotification> Notification() {
        auto n = platform.CreateTypedNotification();
        n->Title("A");
        n->Group(""); // the golden record has no channel
        n->Type(4);
        n->SmallIcon("icon_0");
        n->LargeIcon("icon_1");
        n->BadgeNumber(std::nullopt);
        n->DeliveryTime(LocalDateTime(0x0102030405060708));
        n->OriginalDeliveryTime(LocalDateTime(0x1112131415161718));
        return n;
    }
    // Serialize takes pending entries, not bare notifications, so each one is wrapped here, in the
    // order given.
    static std::vector<PendingNotificationHandle> Entries(std::vector<std::shared_ptr<ILocalNotification>> all) {
        std::vector<PendingNotificationHandle> entries;
        for (auto& n : all) entries.push_back(std::make_shared<PendingNotification>(std::move(n)));
        return entries;
    }

    std::filesystem::path folder;
    std::filesystem::path file;
    Support::Services::ManualLocalClock clock;
    Platform::Services::HeadlessNotifications service{clock};
    // Built on the service, so it has to be declared after it. Its one channel is what new
    // notifications get as their group until Notification() empties it.
    Android::AndroidNotificationsPlatform platform{{service}, {{LocalNotificationChannel("game", "Game", "")}}};
    std::optional<AndroidBinaryNotificationSerializer> serializer;
};

TEST_F(BinaryNotificationSerializerTest, AnEmptyListIsTheVersionAndACountOfNothing) {
    AndroidBinaryNotificationSerializer written{Platform::Di::byHand, file};
    written.Serialize({});
    // The length is passed because the literal holds zero bytes: a string made from the pointer
    // alone would end after the first byte.
    EXPECT_EQ(Bytes(), std::string("\x04\x00\x00\x00\x00", 5));
}

TEST_F(BinaryNotificationSerializerTest, OneRecordIsWrittenFieldByField) {
    AndroidBinaryNotificationSerializer written{Platform::Di::byHand, file};
    written.Serialize(Entries({Notification()}));
    // A string is its length and then its characters, so "A" is 01 41; a number such as type 4 has
    // its lowest byte first. Zeros stand for empty strings and absent values. The literal is split
    // before the A because \x01A would be read as one escape. Parts that contain zero bytes are
    // given an explicit length, the others don't need one.
    const std::string expected = std::string("\x04\x01\x00\x00\x00", 5) +
                                 std::string("\x00\x01"
                                             "A\x00\x00\x00",
                                             6) +
                                 std::string("\x04\x00\x00\x00", 4) + "\x06icon_0" + "\x06icon_1" +
                                 std::string("\x00", 1) + "\x08\x07\x06\x05\x04\x03\x02\x01" +
                                 "\x18\x17\x16\x15\x14\x13\x12\x11" + std::string("\x00\x00", 2);
    EXPECT_EQ(Bytes(), expected);
}

TEST_F(BinaryNotificationSerializerTest, EveryFieldComesBackWithIntentDataAndRepeat) {
    AndroidBinaryNotificationSerializer written{Platform::Di::byHand, file};
    auto first = Notification();
    // A negative id shows that the sign survives the trip.
    first->Id(-7);
    // Lengths are stored seven bits to a byte, lowest first, with the high bit set while more
    // follow: 200 becomes C8 01. Up to 127 one byte is enough.
    first->Body(std::string(200, 'b')); // a two-byte length
    first->Group("game");
    first->BadgeNumber(3);
    first->InternalNotification().intentData = "Push.Energy.Full.Title";
    // This one has no id, to show that an absent id comes back absent and not as 0.
    auto second = Notification();
    second->InternalNotification().repeatIntervalSeconds = 86400.0;
    written.Serialize(Entries({first, second}));

    const auto read = written.Deserialize(platform);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    const auto& back = dynamic_cast<const Android::AndroidLocalNotification&>(*(*read)[0]);
    EXPECT_EQ(back.Id(), -7);
    EXPECT_EQ(back.Title(), "A");
    EXPECT_EQ(back.Body(), std::string(200, 'b'));
    EXPECT_EQ(back.Group(), "game");
    EXPECT_EQ(back.Type(), 4);
    EXPECT_EQ(back.SmallIcon(), "icon_0");
    EXPECT_EQ(back.LargeIcon(), "icon_1");
    EXPECT_EQ(back.BadgeNumber(), 3);
    EXPECT_EQ(back.DeliveryTime(), LocalDateTime(0x0102030405060708));
    EXPECT_EQ(back.OriginalDeliveryTime(), LocalDateTime(0x1112131415161718));
    EXPECT_EQ(back.InternalNotification().intentData, "Push.Energy.Full.Title");
    EXPECT_FALSE(back.InternalNotification().repeatIntervalSeconds.has_value());
    EXPECT_FALSE(back.Scheduled());
    const auto& repeating = dynamic_cast<const Android::AndroidLocalNotification&>(*(*read)[1]);
    EXPECT_EQ(repeating.Id(), std::nullopt);
    EXPECT_EQ(repeating.InternalNotification().repeatIntervalSeconds, 86400.0);
}

// A missing file gives no list at all, while an empty file gives an empty list, so a caller can
// tell the two apart.
TEST_F(BinaryNotificationSerializerTest, NoFileIsNoList) { EXPECT_FALSE(serializer->Deserialize(platform)); }

// An outdated or empty file clears the platform, whatever follows its first byte; a newer one
// reads as the current version.
TEST_F(BinaryNotificationSerializerTest, TheVersionByteDecides) {
    // Read as version 4, the bytes after the 3 would be a count of 2147483647 and fail as damaged;
    // the empty list shows that they are not looked at.
    const struct {
        const char* name;
        std::string bytes;
        bool cleared;
        std::size_t count;
    } cases[] = {
        {"empty file", "", true, 0},
        {"version 3", std::string("\x03\xff\xff\xff\x7f garbage", 13), true, 0},
        {"version 5", std::string("\x05\x00\x00\x00\x00", 5), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Something has to be on the platform beforehand, or clearing it would leave no trace. The
        // helper empties the group, so the registered channel is set again.
        auto scheduled = Notification();
        scheduled->Group("game");
        platform.ScheduleNotification(scheduled);
        Write(c.bytes);
        const auto read = serializer->Deserialize(platform);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->size(), c.count);
        EXPECT_EQ(service.Scheduled().empty(), c.cleared);
        // A case that doesn't clear leaves its notification behind, and the next case must not
        // start with it.
        service.CancelAll();
    }
}

// Damaged bytes fail as damaged input, before anything is allocated for a count or a length the
// file can't hold.
TEST_F(BinaryNotificationSerializerTest, DamagedBytesAreRefused) {
    AndroidBinaryNotificationSerializer written{Platform::Di::byHand, file};
    written.Serialize(Entries({Notification()}));
    const std::string whole = Bytes();
    // The whole file is 48 bytes. The title's length is at byte 6, the delivery time at 30 (48 -
    // 18) and the original time at 38 (48 - 10), so cutting 5 bytes ends inside the original time.
    // FF FF FF 7F is a count of 2147483647 and four FF are -1. FF FF FF FF 07 is the same
    // 2147483647 as a title length, and eight FF make a time of -1.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"ends inside a record", whole.substr(0, whole.size() - 5)},
        {"ends inside the count", whole.substr(0, 3)},
        {"a count beyond the bytes", std::string("\x04\xff\xff\xff\x7f", 5) + whole.substr(5)},
        {"a negative count", std::string("\x04\xff\xff\xff\xff", 5)},
        {"a title longer than the file", whole.substr(0, 6) + "\xff\xff\xff\xff\x07" + whole.substr(7)},
        {"a length of six bytes", whole.substr(0, 6) + "\xff\xff\xff\xff\xff\x01"},
        {"a time before year one",
         whole.substr(0, whole.size() - 18) + std::string(8, '\xff') + whole.substr(whole.size() - 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write(c.bytes);
        EXPECT_THROW((void)serializer->Deserialize(platform), Platform::DataException);
    }
    // The loop has already required this cut to throw; it is read again to look at the message,
    // which has to name the file and the position.
    Write(whole.substr(0, whole.size() - 5));
    try {
        (void)serializer->Deserialize(platform);
    } catch (const Platform::DataException& damaged) {
        EXPECT_NE(damaged.Message().find("notifications.bin at byte"), std::string::npos) << damaged.Message();
        EXPECT_NE(damaged.Message().find("end of data"), std::string::npos) << damaged.Message();
    }
}

// Whatever is planted at the file's name is moved aside unopened (a FIFO would wait for ever, a link
// would be followed): the read finds no file and the next write makes one.
TEST_F(BinaryNotificationSerializerTest, SomethingNotAFileAtTheNameIsMovedAside) {
    const std::filesystem::path elsewhere = folder / "elsewhere.bin";
    // Each plant runs only after the folder has been made anew, since it needs the folder to exist
    // and the name to be free. Reading the device would never come to an end.
    const struct {
        const char* name;
        std::function<void()> plant;
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(file); }},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a file",
         [&] {
             // The target is a valid file with an empty list, so a reader that followed the link
             // would return a list and fail the check below.
             ASSERT_TRUE(Files::WriteAtomically(elsewhere, std::string("\x04\x00\x00\x00\x00", 5)));
             std::filesystem::create_symlink(elsewhere, file);
         }},
        {"a link to a device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This also takes away the ".unsafe" entry of the case before, which would otherwise
        // satisfy the check by itself.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        c.plant();
        EXPECT_FALSE(serializer->Deserialize(platform));
        std::filesystem::path unsafe = file;
        unsafe += ".unsafe";
        // symlink_status looks at the link itself. A plain exists would follow it and answer for
        // the target instead.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(unsafe)));
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
        serializer->Serialize(Entries({Notification()}));
        EXPECT_TRUE(Files::IsFile(file));
        ASSERT_TRUE(serializer->Deserialize(platform));
        // A link's target is never written through.
        if (Files::IsFile(elsewhere)) {
            // Reached only in the case that made the target, as the folder is emptied for each
            // one.
            EXPECT_EQ(Files::ReadWhole(elsewhere).Value(), std::string("\x04\x00\x00\x00\x00", 5));
        }
    }
}

TEST_F(BinaryNotificationSerializerTest, AFailedWriteKeepsTheFileBefore) {
    AndroidBinaryNotificationSerializer written{Platform::Di::byHand, file};
    written.Serialize({});
    const std::string before = Bytes();
    {
        // The inner block ends the fault before Bytes() reads the file again.
        Files::FaultInjection fault(2, ENOSPC);
        EXPECT_THROW(written.Serialize(Entries({Notification()})), Platform::Exception);
    }
    // The failed write had a record to store, yet the five bytes of the empty list are still
    // there: old content is given up only for a complete new file.
    EXPECT_EQ(Bytes(), before);
}

} // namespace

} // namespace BinaryNotificationSerializerTest
} // namespace Zelk::LocalNotification
