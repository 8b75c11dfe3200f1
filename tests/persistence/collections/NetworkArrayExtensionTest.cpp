/*
 * Pins the stored bytes, the count limits and the failure rules of the NetworkArrayExtension
 * readers and writers. Tests write through a NetDataWriter and compare the bytes as hex, or feed
 * prepared bytes to a NetDataReader and check what comes back, where the reader stands and whether
 * Platform::Exception is thrown. The collections whose layout is spelled out begin with a two-byte
 * little-endian count, and the elements follow without padding. The bytes carry no type marks, so
 * reads must come in the order of the writes and name the same types. Entry and Message supply the
 * element layouts, and the parameterised suites carry each call as a lambda beside its expected
 * result.
 */
#include "persistence/collections/NetworkArrayExtension.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/CaseName.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <unordered_map>

namespace {

using Network::Extensions::NetworkArrayExtension;
using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;
using Tests::Persistence::Bytes;
using Tests::Persistence::Concat;
using Tests::Persistence::Hex;

// Element for the lists and the record dictionaries. It is stored as a four-byte Id, then a name
// behind a one-byte length, so {5, "n"} becomes 05 00 00 00 01 6E and an entry with an empty name
// takes five bytes.
struct Entry final : Zelk::DataService::IBinarySerializableObject {
    std::int32_t Id = 0;
    std::string Name;

    // Needed by the oversized list case, which builds 32768 entries without giving them values.
    Entry() = default;
    Entry(std::int32_t id, std::string name) : Id(id), Name(std::move(name)) {}

    void Serialize(NetDataWriter& writer) const override {
        writer.Put(Id);
        // Must stay the one-byte-length form, because the hex layouts and the hand-written record
        // bytes further down count on it. An empty name is then a single 00.
        writer.PutStringByte(Name);
    }
    void Deserialize(NetDataReader& reader) override {
        Id = reader.GetInt();
        Name = reader.GetStringByte();
    }
    // Lets EXPECT_EQ compare whole vectors and maps of entries. Both fields take part, so a name
    // lost in reading shows even where the Id is right.
    friend bool operator==(const Entry& a, const Entry& b) { return a.Id == b.Id && a.Name == b.Name; }
};

// Element for WriteArray and ReadArray, which work through a different interface than the one
// Entry implements. It is two bytes long and has no equality operator, so the round trip compares
// Zone element by element.
struct Message final : QuorvelLib::Utils::INetSerializable {
    std::int16_t Zone = 0;

    void Serialize(NetDataWriter& writer) const override { writer.Put(Zone); }
    void Deserialize(NetDataReader& reader) override { Zone = reader.GetShort(); }
};

// The one-byte underlying type matches how the values are stored. Stone lies above 127, so a
// detour through a signed byte would turn 200 into -56 and show up in the tests.
enum class EKind : std::uint8_t { None = 0, Wood = 3, Stone = 200 };

// Runs one write on a fresh writer and returns a copy of the bytes, which stays valid after the
// local writer is gone. A layout case therefore sees nothing but its own output.
Bytes Write(const std::function<void(NetDataWriter&)>& write) {
    NetDataWriter writer;
    write(writer);
    return writer.CopyData();
}

// An empty list still writes its count. The reader uses up both bytes, so a value stored after the
// list would be found at the right place.
TEST(NetworkArrayExtension, EmptyListIsTwoZeroBytes) {
    const Bytes bytes = Write([](auto& w) { NetworkArrayExtension::WriteList(w, std::vector<Entry>{}); });
    EXPECT_EQ(Hex(bytes), "00 00");
    NetDataReader reader(bytes);
    std::vector<Entry> read;
    NetworkArrayExtension::ReadList(reader, read);
    EXPECT_TRUE(read.empty());
    EXPECT_TRUE(reader.EndOfData());
}

TEST(NetworkArrayExtension, ListOfTheLargestCountRoundTrips) {
    std::vector<Entry> list;
    // 32767 is the largest count a signed 16-bit field holds. Each seventh name is empty, which
    // mixes five-byte and six-byte entries, so a reader that assumed a fixed entry size would lose
    // its place.
    for (std::int32_t i = 0; i < 32767; ++i) list.emplace_back(i, i % 7 == 0 ? "" : "e");
    const Bytes bytes = Write([&](auto& w) { NetworkArrayExtension::WriteList(w, list); });
    // 32767 is 0x7FFF, and the low byte comes first.
    EXPECT_EQ(Hex(std::span(bytes).first(2)), "FF 7F");

    NetDataReader reader(bytes);
    std::vector<Entry> read;
    NetworkArrayExtension::ReadList(reader, read);
    EXPECT_EQ(read, list);
    EXPECT_TRUE(reader.EndOfData());
}

// ReadList does not clear its target: {1, 2} followed by a stored 3 gives {1, 2, 3}. A caller that
// wants just the stored entries has to pass an empty list.
TEST(NetworkArrayExtension, ReadListAppendsAfterWhatTheListHeld) {
    const Bytes bytes = Write([](auto& w) { NetworkArrayExtension::WriteList(w, std::vector<Entry>{{3, "c"}}); });
    NetDataReader reader(bytes);
    std::vector<Entry> list{{1, "a"}, {2, "b"}};
    NetworkArrayExtension::ReadList(reader, list);
    EXPECT_EQ(list, (std::vector<Entry>{{1, "a"}, {2, "b"}, {3, "c"}}));
}

TEST(NetworkArrayExtension, StringToIntDictionaryCountsUnsigned) {
    std::map<std::string, std::int32_t> dictionary;
    // 40000 does not fit a signed 16-bit count but does fit an unsigned one. It is 0x9C40, stored
    // as 40 9C; a reader taking those bytes as signed would see -25536 and read nothing.
    for (std::int32_t i = 0; i < 40000; ++i) dictionary.emplace(std::to_string(i), -i);
    const Bytes bytes = Write([&](auto& w) { NetworkArrayExtension::WriteDictionary(w, dictionary); });
    EXPECT_EQ(Hex(std::span(bytes).first(2)), "40 9C");

    NetDataReader reader(bytes);
    std::map<std::string, std::int32_t> read;
    NetworkArrayExtension::ReadDictionary(reader, read);
    EXPECT_EQ(read, dictionary);
    EXPECT_TRUE(reader.EndOfData());
}

// One layout check: the write to run and the exact bytes it must leave. The expected text has to
// match the form Hex gives, upper-case pairs separated by single spaces.
struct KeyLayoutCase {
    const char* name;
    std::function<void(NetDataWriter&)> write;
    std::string expected;
};

// Empty because the parameter holds all that a case needs; the class only gives the suite its own
// name.
class NetworkArrayExtensionLayout : public testing::TestWithParam<KeyLayoutCase> {};

TEST_P(NetworkArrayExtensionLayout, WritesTheStoredLayout) {
    EXPECT_EQ(Hex(Write(GetParam().write)), GetParam().expected);
}

// The expected strings are the storage format itself. The width of a key's length depends on the
// dictionary's value type, so the overloads cannot be merged or swapped without changing stored
// data.
INSTANTIATE_TEST_SUITE_P(
    Layouts, NetworkArrayExtensionLayout,
    testing::Values(
        KeyLayoutCase{"StringToRecordKeyHasInt32Count",
                      [](auto& w) {
                          // With record values the key length takes four bytes: count 01 00, key
                          // 01 00 00 00 78, then the entry as 05 00 00 00 01 6E.
                          NetworkArrayExtension::WriteDictionary(w, std::map<std::string, Entry>{{"x", {5, "n"}}});
                      },
                      "01 00 01 00 00 00 78 05 00 00 00 01 6E"},
        KeyLayoutCase{"IntToRecord",
                      [](auto& w) {
                          // An integer key is stored as its four bytes with no length, so -1 gives
                          // FF FF FF FF. Id 2 follows as 02 00 00 00, and the last 00 is the empty
                          // name.
                          NetworkArrayExtension::WriteDictionary(w, std::map<std::int32_t, Entry>{{-1, {2, ""}}});
                      },
                      "01 00 FF FF FF FF 02 00 00 00 00"},
        KeyLayoutCase{"StringToLongKeyHasByteCount",
                      [](auto& w) {
                          // With 64-bit values the key length shrinks to one byte: 01 78 for the
                          // key, then eight bytes for the value.
                          NetworkArrayExtension::WriteDictionary(w, std::map<std::string, std::int64_t>{{"x", 1}});
                      },
                      "01 00 01 78 01 00 00 00 00 00 00 00"},
        KeyLayoutCase{"StringToInt",
                      [](auto& w) {
                          // An empty key is legal and costs just its length byte, so the value 7
                          // starts right after 01 00 00.
                          NetworkArrayExtension::WriteDictionary(w, std::map<std::string, std::int32_t>{{"", 7}});
                      },
                      "01 00 00 07 00 00 00"},
        KeyLayoutCase{"IntList",
                      [](auto& w) {
                          NetworkArrayExtension::WriteIntList(w, {1, -1});
                      },
                      "02 00 01 00 00 00 FF FF FF FF"},
        KeyLayoutCase{"EmptyStringArray", [](auto& w) { NetworkArrayExtension::WriteStringArray(w, {}); }, "00 00"},
        KeyLayoutCase{"StringArray",
                      [](auto& w) {
                          // Array strings have a four-byte length, unlike the name inside Entry.
                          // "a" becomes 01 00 00 00 61 and the empty string becomes four zero
                          // bytes.
                          NetworkArrayExtension::WriteStringArray(w, std::vector<std::string>{"a", ""});
                      },
                      "02 00 01 00 00 00 61 00 00 00 00"},
        KeyLayoutCase{"FloatArray", [](auto& w) { NetworkArrayExtension::WriteFloatArray(w, std::vector{1.0f}); },
                      "01 00 00 00 80 3F"},
        KeyLayoutCase{"Int32Array", [](auto& w) { NetworkArrayExtension::WriteInt32Array(w, std::vector{258}); },
                      "01 00 02 01 00 00"},
        KeyLayoutCase{
            "EnumsAsBytes",
            [](auto& w) {
                // One byte for each value after the count: 3, 200 and 0 become 03 C8 00. The order
                // is that of the array, not of the enum.
                NetworkArrayExtension::WriteArrayAsByte(w, std::vector{EKind::Wood, EKind::Stone, EKind::None});
            },
            "03 00 03 C8 00"},
        KeyLayoutCase{"Color",
                      [](auto& w) {
                          // A colour is four raw floats with no count in front. The -2.0f comes
                          // out as 00 00 00 C0, which shows that components are not clamped to the
                          // range 0 to 1.
                          NetworkArrayExtension::Put(w, Platform::Color{1.0f, 0.0f, 0.5f, -2.0f});
                      },
                      "00 00 80 3F 00 00 00 00 00 00 00 3F 00 00 00 C0"}),
    Tests::Persistence::CaseName{});

// Three dictionaries share one buffer, so each read has to stop exactly where its dictionary ends,
// or the next one would take its count from the wrong bytes.
TEST(NetworkArrayExtension, DictionariesRoundTrip) {
    // The second key holds non-ASCII UTF-8 bytes, which must come back unchanged.
    const std::map<std::string, Entry> byName{{"a", {1, "one"}}, {"b\xC3\xA9", {2, "two"}}};
    const std::unordered_map<std::int32_t, Entry> byId{{10, {1, "x"}}, {-4, {2, "y"}}};
    // The smallest 64-bit number has only its top bit set, so passing it through 32 bits would
    // lose it.
    const std::map<std::string, std::int64_t> stamps{{"t", std::numeric_limits<std::int64_t>::min()}, {"u", 3}};
    NetDataWriter writer;
    NetworkArrayExtension::WriteDictionary(writer, byName);
    NetworkArrayExtension::WriteDictionary(writer, byId);
    NetworkArrayExtension::WriteDictionary(writer, stamps);

    // The span is cut to the written length, so EndOfData at the end means that the last read
    // stopped where the last write did.
    NetDataReader reader(writer.Data().first(static_cast<std::size_t>(writer.Length())));
    std::map<std::string, Entry> readByName;
    std::unordered_map<std::int32_t, Entry> readById;
    std::map<std::string, std::int64_t> readStamps;
    // The overload, and with it the key format, is chosen by the map's key and value types.
    // Declaring a target with another value type would misread the same bytes.
    NetworkArrayExtension::ReadDictionary(reader, readByName);
    NetworkArrayExtension::ReadDictionary(reader, readById);
    NetworkArrayExtension::ReadDictionary(reader, readStamps);
    EXPECT_EQ(readByName, byName);
    // Equality of unordered maps ignores iteration order, so the order in which the entries were
    // written does not matter.
    EXPECT_EQ(readById, byId);
    EXPECT_EQ(readStamps, stamps);
    EXPECT_TRUE(reader.EndOfData());
}

TEST(NetworkArrayExtension, ArraysRoundTrip) {
    // 300 characters are more than a one-byte length can express, so this string depends on the
    // wider length that string arrays use.
    const std::vector<std::string> strings{"", "two", std::string(300, 's')};
    const std::vector<float> floats{0.25f, -0.0f};
    const std::vector<std::int32_t> ints{std::numeric_limits<std::int32_t>::min(), 0};
    std::vector<Message> messages(2);
    messages[0].Zone = -3;
    messages[1].Zone = 9;
    NetDataWriter writer;
    NetworkArrayExtension::WriteStringArray(writer, strings);
    NetworkArrayExtension::WriteFloatArray(writer, floats);
    NetworkArrayExtension::WriteInt32Array(writer, ints);
    NetworkArrayExtension::WriteArray(writer, messages);
    // 0 and 255 are the two ends of what fits into a byte. The values just outside, -1 and 256,
    // are refused in the cases further down.
    NetworkArrayExtension::WriteArrayAsByte(writer, std::vector<int>{0, 255});
    NetworkArrayExtension::Put(writer, Platform::Color{0.1f, 0.2f, 0.3f, 0.4f});

    const Bytes bytes = writer.CopyData();
    NetDataReader reader(bytes);
    // From here the reads mirror the writes above one for one; moving a line would make a reader
    // take its count from another array's data.
    EXPECT_EQ(NetworkArrayExtension::ReadStringArray(reader), strings);
    EXPECT_EQ(NetworkArrayExtension::ReadFloatArray(reader), floats);
    EXPECT_EQ(NetworkArrayExtension::ReadInt32Array(reader), ints);
    const auto readMessages = NetworkArrayExtension::ReadArray<Message>(reader);
    // Stops the test on a wrong size, because the next lines index into the vector.
    ASSERT_EQ(readMessages.size(), 2u);
    EXPECT_EQ(readMessages[0].Zone, -3);
    EXPECT_EQ(readMessages[1].Zone, 9);
    EXPECT_EQ(NetworkArrayExtension::ReadArrayBytesAs<int>(reader), (std::vector<int>{0, 255}));
    // Exact comparison of floats is right here: the components are stored as their own bits, with
    // no rounding on the way.
    EXPECT_EQ(NetworkArrayExtension::GetColor(reader), (Platform::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_TRUE(reader.EndOfData());
}

TEST(NetworkArrayExtension, BytesReadBackAsEnumValues) {
    // Count 2 in the first two bytes, then one byte for each value. Nothing in the data names the
    // enum; the template argument alone decides what 3 and 200 become.
    const Bytes bytes{2, 0, 3, 200};
    NetDataReader reader(bytes);
    EXPECT_EQ(NetworkArrayExtension::ReadArrayBytesAs<EKind>(reader), (std::vector{EKind::Wood, EKind::Stone}));
}

// A negative count: lists and dictionaries read nothing, arrays fail.
struct NegativeCountCase {
    const char* name;
    std::function<void(NetDataReader&)> read;
    // Selects the expected rule: true for an exception, false for a read that takes the count and
    // nothing else.
    bool fails;
};

class NetworkArrayExtensionNegativeCount : public testing::TestWithParam<NegativeCountCase> {};

TEST_P(NetworkArrayExtensionNegativeCount, KeepsItsRule) {
    // FF FF is -1 as a signed 16-bit count. The four bytes behind it are bait: a reader that went
    // on to an element would move past position 2.
    const Bytes bytes{0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00};
    NetDataReader reader(bytes);
    if (GetParam().fails) {
        EXPECT_THROW(GetParam().read(reader), Platform::Exception);
    } else {
        GetParam().read(reader);
        EXPECT_EQ(reader.Position(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Members, NetworkArrayExtensionNegativeCount,
    testing::Values(
        NegativeCountCase{"ReadList",
                          [](auto& r) {
                              // Starts with one entry, so the case also shows that a negative
                              // count does not empty the list.
                              std::vector<Entry> list{{1, "kept"}};
                              NetworkArrayExtension::ReadList(r, list);
                              EXPECT_EQ(list.size(), 1u);
                          },
                          false},
        NegativeCountCase{"ReadIntList",
                          [](auto& r) {
                              std::vector<std::int32_t> list;
                              NetworkArrayExtension::ReadIntList(r, list);
                              EXPECT_TRUE(list.empty());
                          },
                          false},
        NegativeCountCase{"ReadStringRecordDictionary",
                          [](auto& r) {
                              std::map<std::string, Entry> d;
                              NetworkArrayExtension::ReadDictionary(r, d);
                              EXPECT_TRUE(d.empty());
                          },
                          false},
        NegativeCountCase{"ReadIntRecordDictionary",
                          [](auto& r) {
                              std::map<std::int32_t, Entry> d;
                              NetworkArrayExtension::ReadDictionary(r, d);
                          },
                          false},
        NegativeCountCase{"ReadStringLongDictionary",
                          [](auto& r) {
                              std::map<std::string, std::int64_t> d;
                              NetworkArrayExtension::ReadDictionary(r, d);
                          },
                          false},
        NegativeCountCase{"SkipDictionary", [](auto& r) { NetworkArrayExtension::SkipDictionary(r, 8); }, false},
        NegativeCountCase{"ReadInt32Array", [](auto& r) { NetworkArrayExtension::ReadInt32Array(r); }, true},
        NegativeCountCase{"ReadFloatArray", [](auto& r) { NetworkArrayExtension::ReadFloatArray(r); }, true},
        NegativeCountCase{"ReadStringArray", [](auto& r) { NetworkArrayExtension::ReadStringArray(r); }, true},
        NegativeCountCase{"ReadArray", [](auto& r) { NetworkArrayExtension::ReadArray<Message>(r); }, true},
        NegativeCountCase{"ReadArrayBytesAs", [](auto& r) { NetworkArrayExtension::ReadArrayBytesAs<int>(r); }, true}),
    Tests::Persistence::CaseName{});

// The string-to-int dictionary reads FF FF as 65535 entries, which these six bytes cannot hold.
TEST(NetworkArrayExtension, UnsignedCountOfFFFFIsAHugeDictionary) {
    // Read as unsigned, the count is 65535. The five zero bytes behind it could form one entry, an
    // empty key with value 0, yet the failed read must leave the map empty.
    const Bytes bytes{0xFF, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00};
    NetDataReader reader(bytes);
    std::map<std::string, std::int32_t> d;
    EXPECT_THROW(NetworkArrayExtension::ReadDictionary(reader, d), Platform::Exception);
    EXPECT_TRUE(d.empty());
}

// Malformed input with the read that must refuse it. The bytes are part of the case, so each one
// can break a different rule.
struct HostileCase {
    const char* name;
    Bytes bytes;
    std::function<void(NetDataReader&)> read;
};

class NetworkArrayExtensionHostile : public testing::TestWithParam<HostileCase> {};

TEST_P(NetworkArrayExtensionHostile, Fails) {
    NetDataReader reader(GetParam().bytes);
    EXPECT_THROW(GetParam().read(reader), Platform::Exception);
}

// The array cases promise more elements than follow: FF 7F announces 32767 integers but four bytes
// remain, 10 00 announces 16 strings where one empty one fits, and 03 00 is followed by two bytes.
// The skip case has an empty key and then three of the eight value bytes.
INSTANTIATE_TEST_SUITE_P(Inputs, NetworkArrayExtensionHostile,
                         testing::Values(HostileCase{"Int32ArrayLongerThanTheData",
                                                     {0xFF, 0x7F, 1, 0, 0, 0},
                                                     [](auto& r) { NetworkArrayExtension::ReadInt32Array(r); }},
                                         HostileCase{"StringArrayLongerThanTheData",
                                                     {0x10, 0x00, 0, 0, 0, 0},
                                                     [](auto& r) { NetworkArrayExtension::ReadStringArray(r); }},
                                         HostileCase{"ByteArrayLongerThanTheData",
                                                     {0x03, 0x00, 1, 2},
                                                     [](auto& r) { NetworkArrayExtension::ReadArrayBytesAs<int>(r); }},
                                         HostileCase{"RecordListCut",
                                                     {0x02, 0x00, 1, 0, 0, 0, 0},
                                                     [](auto& r) {
                                                         // The first entry is complete, Id 1 with an empty
                                                         // name, and the data ends there. The failure must
                                                         // come from the missing second entry.
                                                         std::vector<Entry> list;
                                                         NetworkArrayExtension::ReadList(r, list);
                                                     }},
                                         HostileCase{"LongDictionaryLongerThanTheData",
                                                     {0x30, 0x75, 0x01, 0x78, 1, 0, 0, 0, 0, 0, 0, 0},
                                                     [](auto& r) {
                                                         // 30 75 is 30000 entries, while the data holds a
                                                         // single one, "x" with the value 1.
                                                         std::map<std::string, std::int64_t> d;
                                                         NetworkArrayExtension::ReadDictionary(r, d);
                                                     }},
                                         HostileCase{"DuplicateKey",
                                                     {0x02, 0x00, 0x01, 0x78, 1, 0, 0, 0, 0x01, 0x78, 2, 0, 0, 0},
                                                     [](auto& r) {
                                                         // Both entries use the key "x", first with 1 and
                                                         // then with 2. A repeated key is an error; neither
                                                         // value silently wins.
                                                         std::map<std::string, std::int32_t> d;
                                                         NetworkArrayExtension::ReadDictionary(r, d);
                                                     }},
                                         HostileCase{"DuplicateIntKey",
                                                     {0x02, 0x00, 5, 0, 0, 0, 1, 0, 0, 0, 0, 5, 0, 0, 0, 2, 0, 0, 0, 0},
                                                     [](auto& r) {
                                                         // The same rule for integer keys: key 5 appears
                                                         // twice, with Id 1 and Id 2, and each record ends in
                                                         // the 00 of an empty name.
                                                         std::map<std::int32_t, Entry> d;
                                                         NetworkArrayExtension::ReadDictionary(r, d);
                                                     }},
                                         HostileCase{"SkipPastTheEnd",
                                                     {0x01, 0x00, 0, 0, 0, 0, 1, 2, 3},
                                                     [](auto& r) { NetworkArrayExtension::SkipDictionary(r, 8); }}),
                         Tests::Persistence::CaseName{});

// The skip follows each stored key length and then steps over a fixed value size, which the caller
// passes in because the data does not hold it. One five-letter key and one empty key show that the
// key lengths are really read.
TEST(NetworkArrayExtension, SkipDictionaryStepsOverEveryEntry) {
    NetDataWriter writer;
    // The braces pick the two-byte overload. A plain 2 is an int and would be written wider than
    // the count that is expected here.
    writer.Put(std::int16_t{2});
    writer.Put("first");
    writer.Put(std::int64_t{1});
    writer.Put("");
    writer.Put(std::int64_t{2});
    // A marker behind the dictionary: it is read back as 0xAA only if the skip ended exactly after
    // the second value.
    writer.Put(std::uint8_t{0xAA});
    const Bytes bytes = writer.CopyData();
    NetDataReader reader(bytes);
    NetworkArrayExtension::SkipDictionary(reader, 8);
    EXPECT_EQ(reader.GetByte(), 0xAA);

    // With a count of zero just the two count bytes are passed, and 0xAB stays unread.
    const Bytes empty{0, 0, 0xAB};
    NetDataReader emptyReader(empty);
    NetworkArrayExtension::SkipDictionary(emptyReader, 8);
    EXPECT_EQ(emptyReader.Position(), 2);
}

struct TooManyCase {
    const char* name;
    std::function<void(NetDataWriter&)> write;
};

class NetworkArrayExtensionTooMany : public testing::TestWithParam<TooManyCase> {};

// More elements than the count holds: refused, never wrapped into a count that reads back otherwise.
TEST_P(NetworkArrayExtensionTooMany, WritesNothing) {
    NetDataWriter writer;
    EXPECT_THROW(GetParam().write(writer), Platform::Exception);
    // Zero length means that the check comes before the count is written, so a refused collection
    // leaves no half-written data behind.
    EXPECT_EQ(writer.Length(), 0);
}

// Cut to 16 bits, these counts would read back as something else: 32768 as -32768, 40000 as
// -25536, and 65536 in the unsigned dictionary as 0.
INSTANTIATE_TEST_SUITE_P(
    Collections, NetworkArrayExtensionTooMany,
    testing::Values(
        TooManyCase{"List", [](auto& w) { NetworkArrayExtension::WriteList(w, std::vector<Entry>(32768)); }},
        TooManyCase{"IntList",
                    [](auto& w) { NetworkArrayExtension::WriteIntList(w, std::vector<std::int32_t>(40000)); }},
        TooManyCase{"Int32Array",
                    [](auto& w) { NetworkArrayExtension::WriteInt32Array(w, std::vector<std::int32_t>(32768)); }},
        TooManyCase{"StringArray",
                    [](auto& w) { NetworkArrayExtension::WriteStringArray(w, std::vector<std::string>(32768)); }},
        TooManyCase{"StringToLong",
                    [](auto& w) {
                        std::map<std::string, std::int64_t> d;
                        for (int i = 0; i < 32768; ++i) d.emplace(std::to_string(i), i);
                        NetworkArrayExtension::WriteDictionary(w, d);
                    }},
        TooManyCase{"StringToInt",
                    [](auto& w) {
                        std::map<std::string, std::int32_t> d;
                        // One more than the unsigned count can hold. This dictionary has twice the
                        // room of the others, so 32768 entries would not be refused here.
                        for (int i = 0; i < 65536; ++i) d.emplace(std::to_string(i), i);
                        NetworkArrayExtension::WriteDictionary(w, d);
                    }},
        TooManyCase{"ByteOutOfRange",
                    [](auto& w) {
                        // The 1 is valid and comes first, yet nothing may be written, so the
                        // values have to be checked before the first byte goes out.
                        NetworkArrayExtension::WriteArrayAsByte(w, std::vector{1, 256});
                    }},
        TooManyCase{"NegativeByte", [](auto& w) { NetworkArrayExtension::WriteArrayAsByte(w, std::vector{-1}); }}),
    Tests::Persistence::CaseName{});

// The accepted side of the limit. 65535 gives FF FF, the same two bytes the signed readers take as
// -1, which is why this dictionary must be read with its own overload.
TEST(NetworkArrayExtension, StringToIntDictionaryTakesTheFullUnsignedRange) {
    std::map<std::string, std::int32_t> d;
    for (int i = 0; i < 65535; ++i) d.emplace(std::to_string(i), i);
    NetDataWriter writer;
    NetworkArrayExtension::WriteDictionary(writer, d);
    EXPECT_EQ(Hex(writer.Data().first(2)), "FF FF");
}

} // namespace
