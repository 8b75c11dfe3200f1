// The stored refill timers: their exact bytes, and damaged bytes refused without reading past them.

#include "economy/offers/refilling/RefillingItemTimestampSave.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/RecordRoundTrip.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using RefillingItems::RefillingItemTimestampSave;
using Tests::Persistence::Bytes;
using Tests::Persistence::Concat;
using Tests::Persistence::Hex;
using Tests::Persistence::Of;

RefillingItemTimestampSave Record(std::int64_t timestamp, std::vector<std::pair<std::string, std::int64_t>> entries) {
    RefillingItemTimestampSave record;
    record.Timestamp = timestamp;
    for (auto& [id, start] : entries) record.Entries.Set(id, start);
    return record;
}

// Two entries, an empty id among them: the version, the time of the last fill, the count, then each
// id with its one-byte length and its period start, all little-endian.
const Bytes TwoEntries =
    Concat(Concat(Bytes{0x00, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01, 0x02, 0x00, 0x0F}, Of("Currency.Energy")),
           Bytes{0x00, 0xF1, 0x53, 0x65, 0x00, 0x00, 0x00, 0x00,         // 1'700'000'000
                 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}); // "" at -1

TEST(RefillingItemTimestampSave, WritesTheVersionTheTimeAndEachEntryInOrder) {
    const auto record = Record(0x0102030405060708, {{"Currency.Energy", 1'700'000'000}, {"", -1}});
    EXPECT_EQ(Hex(Tests::Persistence::Write(record)), Hex(TwoEntries));

    const auto read = Tests::Persistence::Read<RefillingItemTimestampSave>(TwoEntries);
    EXPECT_EQ(read.Timestamp, 0x0102030405060708);
    std::vector<std::pair<std::string, std::int64_t>> entries;
    for (const auto& entry : read.Entries.Entries()) entries.push_back(entry);
    EXPECT_EQ(entries,
              (std::vector<std::pair<std::string, std::int64_t>>{{"Currency.Energy", 1'700'000'000}, {"", -1}}));
}

TEST(RefillingItemTimestampSave, AnotherVersionIsRefusedAndLeavesTheRecordAsItWas) {
    auto record = Record(5, {{"Pet.Food", 9}});
    Bytes bytes = TwoEntries;
    bytes[0] = 1;
    QuorvelLib::Utils::NetDataReader reader(bytes);
    try {
        record.Deserialize(reader);
        FAIL() << "a record of version 1 was read";
    } catch (const Platform::DataException& error) {
        EXPECT_STREQ(error.what(), "Wrong version! Can't read RefillingItemTimestampSave!");
    }
    EXPECT_EQ(record.Timestamp, 5);
    ASSERT_EQ(record.Entries.Count(), 1u);
    EXPECT_EQ(*record.Entries.Find("Pet.Food"), 9);
}

TEST(RefillingItemTimestampSave, DamagedBytesAreRefusedAsData) {
    Tests::Persistence::ExpectTruncationRefused<RefillingItemTimestampSave>(TwoEntries);

    struct Case {
        const char* name;
        Bytes bytes;
        const char* message;
    };
    const Bytes head{0x00, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes entry = Concat(Concat(Bytes{0x01}, Of("A")), Bytes(8, 0));
    const Case cases[] = {
        {"an id read twice", Concat(Concat(Concat(head, Bytes{0x02, 0x00}), entry), entry),
         "holds the key \"A\" twice"},
        // A count of 30000 entries over two entries' bytes is refused before anything is read.
        {"a count beyond the bytes", Concat(Concat(head, Bytes{0x30, 0x75}), entry), "Entries of 30000"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        QuorvelLib::Utils::NetDataReader reader(row.bytes);
        RefillingItemTimestampSave record;
        try {
            record.Deserialize(reader);
            ADD_FAILURE() << "read";
        } catch (const Platform::DataException& error) {
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(record.Entries.Count(), 0u);
    }
}

// A negative count, as a signed 16-bit count can say, is no entries at all.
TEST(RefillingItemTimestampSave, ANegativeCountReadsNoEntries) {
    const Bytes bytes{0x00, 0x09, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
    const auto read = Tests::Persistence::Read<RefillingItemTimestampSave>(bytes);
    EXPECT_EQ(read.Timestamp, 9);
    EXPECT_EQ(read.Entries.Count(), 0u);
}

// One id too long for its length byte must not keep the other timers from being written.
TEST(RefillingItemTimestampSave, AnIdTooLongForItsLengthByteIsLeftOutWithAnError) {
    Platform::LogCapture log;
    const auto record = Record(1, {{std::string(256, 'x'), 2}, {std::string(255, 'y'), 3}});
    const Bytes bytes = Tests::Persistence::Write(record);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().front().text.find("too long to be saved"), std::string::npos);
    const auto read = Tests::Persistence::Read<RefillingItemTimestampSave>(bytes);
    ASSERT_EQ(read.Entries.Count(), 1u);
    EXPECT_EQ(*read.Entries.Find(std::string(255, 'y')), 3);
}

} // namespace
