/*
 * Pins down the byte layout of UniqueNpcSave and the rules for reading and writing it. Helpers
 * build a save and, separately, the bytes it must produce; the tests compare the two, then damage,
 * shorten or overfill the data. Reading is strict about versions, value kinds and cut data, which
 * raise an exception, while writing drops what does not fit and logs an error so that the rest can
 * still be read. Entries from older versions are built field by field to check the defaults.
 */
#include "ai/npc/unique/UniqueNpcSave.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/persistence/Bytes.h"
#include "support/persistence/RecordRoundTrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace UniqueNpcSaveTest {

namespace {

using Ecs::Npc::ENpcState;
using Ecs::Npc::EPetStateDuringMutantAttack;
using Ecs::Npc::SerializableValue;
using Ecs::Npc::SerializableValueLayout;
using Ecs::Npc::UniqueNpcEntry;
using Ecs::Npc::UniqueNpcSave;
using Ecs::Npc::ValueMap;
using Ecs::Shared::EWeaponType;
using Ecs::Shared::SaveCharacterComponent;
using Tests::Persistence::Bytes;
using Tests::Persistence::Hex;
using ValueType = Orvantis::Languages::Talmis::Value::EType;

// Sets the four fields whatever the type is. On writing, the type decides which of them is stored:
// a Number stores its eight-byte number, a Null nothing after its type byte.
SerializableValue Value(ValueType type, double number = 0, const std::string& text = {}, bool flag = false) {
    SerializableValue value;
    value.Type = type;
    value.Number = number;
    value.String = text;
    value.Boolean = flag;
    return value;
}

// Experience is not set here, and the golden bytes expect it to be zero. A sheet made here has
// needs of 100, so it cannot be mistaken for the all-zero sheet that stands for "none".
std::shared_ptr<SaveCharacterComponent> Sheet(std::int32_t level, float health) {
    auto sheet = std::make_shared<SaveCharacterComponent>();
    sheet->Level = level;
    sheet->Health = health;
    sheet->Hunger = sheet->Psyche = sheet->Stamina = sheet->Thirst = 100;
    return sheet;
}

// Two characters whose values cover every stored kind.
UniqueNpcSave TwoCharacters() {
    UniqueNpcSave save;
    // The reference is used up before Ann is added, because adding an entry may move the ones
    // already in the list.
    UniqueNpcEntry& dog = save.Set("Dog", Plan::LocationId(std::string("Location.Base")), "Kennel", ENpcState::Follow,
                                   {}, EWeaponType::Melee, Sheet(2, 50), 3, EPetStateDuringMutantAttack::Helps);
    dog.Values->Insert("n", Value(ValueType::Number, 1.5));
    dog.Values->Insert("s", Value(ValueType::String, 0, "hi"));
    // Ann takes the edge cases: an empty point, no sheet and a negative take count.
    UniqueNpcEntry& ann = save.Set("Ann", Plan::LocationId(std::string("L")), "", ENpcState::None, {},
                                   EWeaponType::Ranged, nullptr, -1, EPetStateDuringMutantAttack::None);
    ann.Values->Insert("b", Value(ValueType::Bool, 0, {}, true));
    ann.Values->Insert("z", Value(ValueType::Null));
    return save;
}

std::string Repeat(const char* piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Gives the bare characters with no length, so the length byte or bytes must be put in front by
// hand.
Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Floats are stored with the low byte first: 50 is 0x42480000, so its bytes run 00 00 48 42.
const Bytes Float50 = {0x00, 0x00, 0x48, 0x42};
const Bytes Float100 = {0x00, 0x00, 0xC8, 0x42};
const Bytes Zero4 = {0, 0, 0, 0};

// Written by hand, not produced by the code under test, so a change of layout shows up as a
// difference. Numbers have the low byte first. Names, places and string values have a one-byte
// length, but a variable's key has a four-byte one. A sheet is a two-byte level and six floats,
// and a missing sheet is stored as zeros of the same size. The constants used here must stay above
// it, since they are initialised in order of definition.
const Bytes Golden = Join({
    {0x00, 0x02, 0x00}, // record version, two entries
    // Dog
    {0x06, 0x03},
    Text("Dog"),
    {0x0D},
    Text("Location.Base"),
    {0x06},
    Text("Kennel"),
    {0x07},
    {0x02, 0x00}, // two values
    {0x01, 0, 0, 0},
    Text("n"),
    {0x00, 0x00, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F}, // Number 1.5
    {0x01, 0, 0, 0},
    Text("s"),
    {0x00, 0x01, 0x02},
    Text("hi"), // String "hi"
    {0x00, 0x00},
    {0x01}, // no items, Melee
    {0x02, 0x00},
    Float50,
    Zero4,
    Float100,
    Float100,
    Float100,
    Float100, // level-2 sheet
    {0x03, 0, 0, 0},
    {0x02}, // take count 3, Helps
    // Ann
    {0x06, 0x03},
    Text("Ann"),
    {0x01},
    Text("L"),
    {0x00},
    {0x00},
    {0x02, 0x00},
    {0x01, 0, 0, 0},
    Text("b"),
    {0x00, 0x02, 0x01}, // Bool true
    {0x01, 0, 0, 0},
    Text("z"),
    {0x00, 0x04}, // Null
    {0x00, 0x00},
    {0x02}, // no items, Ranged
    {0x00, 0x00},
    Zero4,
    Zero4,
    Zero4,
    Zero4,
    Zero4,
    Zero4, // no sheet yet
    {0xFF, 0xFF, 0xFF, 0xFF},
    {0x00},
});

TEST(UniqueNpcSave, TwoCharactersWriteTheGoldenBytesAndReadThemBack) {
    // Compared as hex text, so a failure prints the two byte sequences in readable form.
    EXPECT_EQ(Hex(Tests::Persistence::Write(TwoCharacters())), Hex(Golden));

    const UniqueNpcSave read = Tests::Persistence::Read<UniqueNpcSave>(Golden);
    ASSERT_EQ(read.Entries.size(), 2u);
    const UniqueNpcEntry& dog = read.Entries[0];
    EXPECT_EQ(dog.Name, "Dog");
    EXPECT_EQ(dog.Scene.ToString(), "Location.Base");
    EXPECT_EQ(dog.Point, "Kennel");
    EXPECT_EQ(dog.State, ENpcState::Follow);
    ASSERT_TRUE(dog.Values.has_value());
    ASSERT_EQ(dog.Values->Count(), 2u);
    const auto* number = dog.Values->Find("n");
    const auto* text = dog.Values->Find("s");
    ASSERT_TRUE(number != nullptr && text != nullptr);
    EXPECT_EQ(number->Number, 1.5);
    EXPECT_EQ(text->String, "hi");
    ASSERT_NE(dog.Character, nullptr);
    EXPECT_EQ(dog.Character->Level, 2);
    EXPECT_EQ(dog.Character->Health, 50.0f);
    EXPECT_EQ(dog.TakeCount, 3);
    EXPECT_EQ(dog.PetStateDuringMutantAttack, EPetStateDuringMutantAttack::Helps);

    const UniqueNpcEntry& ann = read.Entries[1];
    EXPECT_EQ(ann.LastWeaponType, EWeaponType::Ranged);
    ASSERT_TRUE(ann.Values.has_value());
    const auto* flag = ann.Values->Find("b");
    const auto* none = ann.Values->Find("z");
    ASSERT_TRUE(flag != nullptr && none != nullptr);
    EXPECT_EQ(flag->Type, ValueType::Bool);
    EXPECT_TRUE(flag->Boolean);
    EXPECT_EQ(none->Type, ValueType::Null);
    // The zeros stored for a missing sheet read back as no sheet, not as a sheet of level 0.
    EXPECT_EQ(ann.Character, nullptr);
    // The four 0xFF bytes are -1, so the count is read as a signed number.
    EXPECT_EQ(ann.TakeCount, -1);
}

TEST(UniqueNpcSave, VersionBytesOtherThanZeroAreRefused) {
    // The offset of the first value's version byte: after the record head and Dog's strings, state,
    // value count and first key.
    const std::size_t valueVersion = 3 + 1 + 4 + 14 + 7 + 1 + 2 + 5;
    ASSERT_EQ(Golden[valueVersion + 1], 0x00); // Number's type byte follows
    const struct {
        std::size_t offset;
        const char* message;
    } cases[] = {{0, "Wrong version!"}, {valueVersion, "Different versions!"}};
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so a single byte is wrong at a time and the message
        // tells which version check refused it.
        Bytes bytes = Golden;
        bytes[c.offset] = 1;
        QuorvelLib::Utils::NetDataReader reader(bytes);
        UniqueNpcSave save;
        try {
            save.Deserialize(reader);
            // Reached only if reading did not throw.
            ADD_FAILURE() << c.message << " not thrown";
        } catch (const Platform::DataException& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

// Writing one is the caller's fault; reading one is a damaged record, refused as bad data.
TEST(UniqueNpcSave, ValueKindsThatAreNeverStoredAreRangeErrorsToWriteAndDamagedDataToRead) {
    for (const ValueType type : {ValueType::Variable, ValueType::Object, static_cast<ValueType>(9)}) {
        QuorvelLib::Utils::NetDataWriter writer;
        EXPECT_THROW(SerializableValueLayout::Serialize(Value(type), writer), Platform::ArgumentOutOfRangeException)
            << static_cast<int>(type);
        // The kind is checked before anything is put, so a refused value leaves no stray version
        // byte in the output.
        EXPECT_EQ(writer.Length(), 0);

        // A version byte of 0 and the kind are enough: the reader must refuse the kind before it
        // looks for any content.
        const Bytes stored = {0x00, static_cast<std::uint8_t>(type)};
        QuorvelLib::Utils::NetDataReader reader(stored);
        try {
            (void)SerializableValueLayout::Deserialize(reader);
            ADD_FAILURE() << static_cast<int>(type) << " read";
        } catch (const Platform::DataException& error) {
            EXPECT_EQ(std::string(error.what()), "Npc.Unique.Data: a variable's value of type " +
                                                     std::to_string(static_cast<int>(type)) + " is never stored");
        }
    }
}

TEST(UniqueNpcSave, EveryCutOfTheRecordIsRefusedAsDamagedData) {
    // The golden record holds strings, numbers, variables and a sheet, so the cuts fall inside
    // many kinds of field.
    Tests::Persistence::ExpectTruncationRefused<UniqueNpcSave>(Golden);
}

// An entry written by an older game carries the fields of its version and no more.
TEST(UniqueNpcSave, OlderEntriesKeepTheNewEntryValuesOfTheFieldsTheyLack) {
    // Each condition below adds the field that its version brought in: items at 2, weapon at 3,
    // sheet at 4, take count at 5, pet state at 6. Versions 0 and 1 have the same fields, and so
    // do 6 and 7. For version 3, say, the entry ends after the weapon, so the sheet is null and
    // the take count 0.
    for (std::uint8_t version = 0; version <= 7; ++version) {
        QuorvelLib::Utils::NetDataWriter writer;
        writer.Put(std::uint8_t{0});
        writer.Put(std::int16_t{1});
        writer.Put(version);
        writer.PutStringByte("Dog");
        writer.PutStringByte("Location.Camp");
        writer.PutStringByte("Gate");
        writer.Put(static_cast<std::uint8_t>(ENpcState::Talk));
        writer.Put(std::int16_t{0});
        Saves::ItemSaveEntry item;
        item.Id = Zelk::Storekeeper::ItemId("Axe");
        item.Quantity = 1;
        if (version >= 2) {
            // The item count is an unsigned 16-bit number, while the counts of entries and of
            // variables are signed. The types must match the reader's, as their limits differ.
            writer.Put(std::uint16_t{1});
            item.Serialize(writer);
        }
        // The values written from here on differ from the defaults (Ranged against Melee, 9
        // against 0, Dead against None), so a field that was skipped cannot pass for one that was
        // read.
        if (version >= 3) writer.Put(static_cast<std::uint8_t>(EWeaponType::Ranged));
        if (version >= 4) Sheet(4, 30)->Serialize(writer);
        if (version >= 5) writer.Put(std::int32_t{9});
        if (version >= 6) writer.Put(static_cast<std::uint8_t>(EPetStateDuringMutantAttack::Dead));

        const UniqueNpcSave save = Tests::Persistence::Read<UniqueNpcSave>(writer.CopyData());
        ASSERT_EQ(save.Entries.size(), 1u);
        const UniqueNpcEntry& entry = save.Entries[0];
        SCOPED_TRACE(static_cast<int>(version));
        EXPECT_EQ(entry.Scene.ToString(), "Location.Camp");
        EXPECT_EQ(entry.State, ENpcState::Talk);
        // The map is there even with no variables stored, so a reader of the entry gets an empty
        // map and not an empty optional.
        ASSERT_TRUE(entry.Values.has_value());
        EXPECT_EQ(entry.Values->Count(), 0u);
        EXPECT_EQ(entry.Inventory.size(), version >= 2 ? 1u : 0u);
        EXPECT_EQ(entry.LastWeaponType, version >= 3 ? EWeaponType::Ranged : EWeaponType::Melee);
        EXPECT_EQ(entry.Character != nullptr, version >= 4);
        EXPECT_EQ(entry.TakeCount, version >= 5 ? 9 : 0);
        // A missing pet state reads as None and not as Default, although both values exist.
        EXPECT_EQ(entry.PetStateDuringMutantAttack,
                  version >= 6 ? EPetStateDuringMutantAttack::Dead : EPetStateDuringMutantAttack::None);
    }
}

TEST(UniqueNpcSave, SetAppendsNewNamesAndKeepsAKnownOnesNameItemsAndValues) {
    UniqueNpcSave save;
    Saves::ItemSaveEntry axe;
    axe.Id = Zelk::Storekeeper::ItemId("Axe");
    UniqueNpcEntry& first = save.Set("Dog", Plan::LocationId(std::string("Location.Base")), "Kennel", ENpcState::Stay,
                                     {axe}, EWeaponType::Melee, nullptr, 0, EPetStateDuringMutantAttack::Default);
    ASSERT_TRUE(first.Values.has_value());
    EXPECT_EQ(first.Values->Count(), 0u);
    first.Values->Insert("met", Value(ValueType::Bool, 0, {}, true));

    // The name is known, so the entry is updated in place. The empty item list passed here is
    // ignored and the axe stays, as does the variable "met"; the place, state, weapon, sheet, take
    // count and pet state are overwritten.
    UniqueNpcEntry& again = save.Set("Dog", Plan::LocationId(std::string("Location.Camp")), "Gate", ENpcState::Follow,
                                     {}, EWeaponType::Ranged, Sheet(3, 10), 2, EPetStateDuringMutantAttack::Helps);
    ASSERT_EQ(save.Entries.size(), 1u);
    EXPECT_EQ(&again, &save.Entries[0]);
    EXPECT_EQ(again.Inventory.size(), 1u);
    EXPECT_TRUE(again.Values->Contains("met"));
    EXPECT_EQ(again.Scene.ToString(), "Location.Camp");
    EXPECT_EQ(again.Point, "Gate");
    EXPECT_EQ(again.State, ENpcState::Follow);
    EXPECT_EQ(again.LastWeaponType, EWeaponType::Ranged);
    ASSERT_NE(again.Character, nullptr);
    EXPECT_EQ(again.Character->Level, 3);
    EXPECT_EQ(again.TakeCount, 2);
    EXPECT_EQ(again.PetStateDuringMutantAttack, EPetStateDuringMutantAttack::Helps);

    save.Set("Ann", Plan::LocationId(std::string("L")), "", ENpcState::None, {}, EWeaponType::Melee, nullptr, 0,
             EPetStateDuringMutantAttack::None);
    // Find gives a pointer to the entry inside the list, not to a copy, and null for an unknown
    // name.
    EXPECT_EQ(save.Find("Ann"), &save.Entries[1]);
    EXPECT_EQ(save.Find("Bob"), nullptr);
}

// A string too long for its short string leaves out only its own entry or value; the rest is saved.
TEST(UniqueNpcSave, OverLongStringsLeaveOutOnlyTheirEntryOrValue) {
    // A one-byte length reaches 255, so this is the longest string that fits and the next one is a
    // byte too long.
    const std::string longest(255, 'a');
    const std::string tooLong(256, 'a');
    const struct {
        const char* field;
        std::string name, scene, point;
        bool kept;
    } cases[] = {
        {"name", tooLong, "L", "P", false},
        {"scene", "Ann", tooLong, "P", false},
        {"point", "Ann", "L", tooLong, false},
        {"all at 255 bytes", longest, longest, longest, true},
        // Two bytes per letter: 128 of them are 256 bytes.
        {"multi-byte name", Repeat("\xD0\xB6", 128), "L", "P", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        UniqueNpcSave save;
        // A good entry goes in first, to show that the bad one after it does no harm. The stored
        // count must cover just the entries that were written: with one left out of two it has to
        // be 1, or the reader would look for a second entry.
        save.Set("Dog", Plan::LocationId(std::string("L")), "P", ENpcState::None, {}, EWeaponType::Melee, nullptr, 0,
                 EPetStateDuringMutantAttack::None);
        save.Set(c.name, Plan::LocationId(c.scene), c.point, ENpcState::None, {}, EWeaponType::Melee, nullptr, 0,
                 EPetStateDuringMutantAttack::None);
        // Started after the save is filled, so it counts the errors of writing and reading alone.
        Platform::LogCapture log;
        const UniqueNpcSave read = Tests::Persistence::Read<UniqueNpcSave>(Tests::Persistence::Write(save));
        ASSERT_EQ(read.Entries.size(), c.kept ? 2u : 1u);
        EXPECT_EQ(read.Entries[0].Name, "Dog");
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), c.kept ? 0u : 1u);
        if (!c.kept) {
            EXPECT_NE(log.Lines().at(0).text.find("Npc.Unique.Data"), std::string::npos);
        }
    }

    UniqueNpcSave save;
    UniqueNpcEntry& dog = save.Set("Dog", Plan::LocationId(std::string("L")), "P", ENpcState::None, {},
                                   EWeaponType::Melee, nullptr, 0, EPetStateDuringMutantAttack::None);
    // The value that is too long goes in before the one that fits, so the test also shows that
    // leaving it out does not upset what follows. The entry itself is kept.
    dog.Values->Insert("long", Value(ValueType::String, 0, tooLong));
    dog.Values->Insert("short", Value(ValueType::String, 0, longest));
    Platform::LogCapture log;
    const UniqueNpcSave read = Tests::Persistence::Read<UniqueNpcSave>(Tests::Persistence::Write(save));
    ASSERT_EQ(read.Entries.size(), 1u);
    EXPECT_EQ(read.Entries[0].Values->Count(), 1u);
    EXPECT_TRUE(read.Entries[0].Values->Contains("short"));
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(log.Lines().at(0).text.find("\"long\""), std::string::npos);
}

// Counts never wrap: the first that fit are written and the count says how many follow.
TEST(UniqueNpcSave, ListsLongerThanTheirCountsAreCutWithAnError) {
    {
        UniqueNpcSave save;
        // The entry count is a signed 16-bit number, at most 32767. One entry more would wrap to
        // -32768, so the last one, named "32767", is dropped and "32766" ends the list.
        for (int i = 0; i < 32768; ++i) save.Entries.emplace_back().Name = std::to_string(i);
        Platform::LogCapture log;
        const UniqueNpcSave read = Tests::Persistence::Read<UniqueNpcSave>(Tests::Persistence::Write(save));
        EXPECT_EQ(read.Entries.size(), 32767u);
        EXPECT_EQ(read.Entries.back().Name, "32766");
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_NE(log.Lines().at(0).text.find("Npc.Unique.Data"), std::string::npos);
    }
    {
        UniqueNpcSave save;
        UniqueNpcEntry& dog = save.Entries.emplace_back();
        dog.Name = "Dog";
        // The entry was added to the list directly and not through Set, so its map is made here
        // before values are inserted.
        dog.Values = ValueMap{};
        for (int i = 0; i < 32768; ++i) dog.Values->Insert(std::to_string(i), Value(ValueType::Null));
        // The item count is an unsigned 16-bit number, so 65536 would wrap to 0; the first 65535
        // items are written instead.
        dog.Inventory.resize(65536);
        Platform::LogCapture log;
        const UniqueNpcSave read = Tests::Persistence::Read<UniqueNpcSave>(Tests::Persistence::Write(save));
        ASSERT_EQ(read.Entries.size(), 1u);
        EXPECT_EQ(read.Entries[0].Values->Count(), 32767u);
        EXPECT_EQ(read.Entries[0].Inventory.size(), 65535u);
        // One error for the variables and one for the items, not one for each element left out.
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    }
}

} // namespace

} // namespace UniqueNpcSaveTest
