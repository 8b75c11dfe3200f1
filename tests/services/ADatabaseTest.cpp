/*
 * Pins down how the keyed database treats found, missing, duplicate and rejected keys, and which
 * of these cases reach the log. On a missing key Get logs an error and gives a default value,
 * TryGet and Has stay quiet, and the indexer throws. The sound fixture covers single look-ups,
 * while the later tests use other key and value types for order, message text and copying. A log
 * capture lets the tests demand silence as well as exact messages.
 */
#include "services/databases/ADatabase.h"

#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// An id that may wrap no string, as the game's id types do.
struct CrateId {
    // An absent string and an empty one are different ids: the defaulted comparison tells them
    // apart.
    std::optional<std::string> value;
    friend bool operator==(const CrateId&, const CrateId&) = default;
};

template <>
struct std::hash<CrateId> {
    // An id without a string hashes like one with an empty string. That is only a collision, since
    // equality still separates them, and equal ids still hash alike.
    std::size_t operator()(const CrateId& id) const { return std::hash<std::string>{}(id.value.value_or("")); }
};

template <>
struct Databases::KeyTraits<CrateId> {
    // Supplies the key's text for the message about a missing row, such as rusty.
    static void AppendText(std::string& out, const CrateId& id) { out += id.value.value_or(""); }
    // Decides which ids the database refuses outright. An empty string is not missing; only an
    // absent one is.
    static bool IsMissing(const CrateId& id) { return !id.value; }
};

namespace Ecs::Sound {

struct Clip {
    std::string Id;
};

// Rows are plain pointers, so the clips must outlive their use, and a miss yields nullptr. The
// name given to the base appears in its log messages.
class SoundDatabase : public Databases::ADatabase<std::string, const Clip*> {
public:
    SoundDatabase() : ADatabase("Ecs.Sound.SoundDatabase") {}
};

} // namespace Ecs::Sound

namespace {

using Platform::ELogLevel;

enum class ECellType { Head, Body };
// Gives ECellType keys a readable text in messages. EUnnamed has no such overload, so its keys
// appear as numbers.
std::string_view ToString(ECellType type) { return type == ECellType::Head ? "Head" : "Body"; }
enum class EUnnamed { Zero, One };

// Equality lets a test compare the value returned on a miss with a default record.
struct AliasRecord {
    std::string alias;
    int weight = 0;
    friend bool operator==(const AliasRecord&, const AliasRecord&) = default;
};

// Lets a test pick the key type, the value type and the name shown in messages.
template <class TKey, class TValue>
class TestDatabase : public Databases::ADatabase<TKey, TValue> {
public:
    explicit TestDatabase(std::string name) : Databases::ADatabase<TKey, TValue>(std::move(name)) {}
};

// Copies a view's items into a vector in the order they are visited. Stripping the reference and
// const from the element type makes the vector hold values, ready for comparison.
template <class TView>
auto Collect(const TView& view) {
    std::vector<std::remove_cvref_t<decltype(*view.begin())>> items;
    for (const auto& item : view) items.push_back(item);
    return items;
}

std::vector<int> Keys(const TestDatabase<int, int>& db) {
    std::vector<int> keys;
    for (const auto& [key, value] : db.All()) keys.push_back(key);
    return keys;
}

// The framework builds a new fixture for each test, so neither rows nor captured lines carry over.
class SoundDatabaseTest : public ::testing::Test {
protected:
    Ecs::Sound::SoundDatabase db;
    Ecs::Sound::Clip door{"door"};
    Ecs::Sound::Clip shot{"shot"};
    Platform::LogCapture capture;
};

TEST_F(SoundDatabaseTest, GetOnAMissingKeyLogsOneErrorAndGivesNoObject) {
    EXPECT_EQ(db.Get("door"), nullptr);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, ELogLevel::Error);
    EXPECT_EQ(capture.Lines()[0].text, "The \"door\" was not found in db Ecs.Sound.SoundDatabase!\n");
}

// The look-ups go through the interface, so its contract is checked and not just the concrete
// class.
TEST_F(SoundDatabaseTest, LookUpsOfAStoredKeyGiveTheRowAndStayQuiet) {
    db.Add("door", &door);
    const Databases::IDatabase<std::string, const Ecs::Sound::Clip*>& contract = db;
    const Ecs::Sound::Clip* found = nullptr;
    EXPECT_EQ(contract.Get("door"), &door);
    EXPECT_TRUE(contract.TryGet("door", found));
    EXPECT_EQ(found, &door);
    EXPECT_TRUE(contract.Has("door"));
    EXPECT_EQ(contract["door"], &door);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SoundDatabaseTest, TryGetAndHasMissQuietly) {
    db.Add("door", &door);
    // Starts at another clip on purpose: the nullptr afterwards shows that a miss overwrites the
    // output instead of leaving it alone.
    const Ecs::Sound::Clip* found = &shot;
    EXPECT_FALSE(db.TryGet("shot", found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(db.Has("shot"));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SoundDatabaseTest, IndexerThrowsOnAMissingKeyWithoutLogging) {
    EXPECT_THROW((void)db["shot"], Platform::Exception);
    // Shows that the failed index did not insert a row, as std::map's operator[] would.
    EXPECT_FALSE(db.Has("shot"));
    EXPECT_TRUE(capture.Lines().empty());
}

// The second Add fails before it touches the stored row, so door still leads to the first clip.
TEST_F(SoundDatabaseTest, ADuplicateAddThrowsAndKeepsTheFirstRow) {
    db.Add("door", &door);
    EXPECT_THROW(db.Add("door", &shot), Platform::Exception);
    EXPECT_EQ(db.Get("door"), &door);
    EXPECT_EQ(db.All().size(), 1u);
}

TEST_F(SoundDatabaseTest, DisposeEmptiesAndTheDatabaseStaysUsable) {
    db.Add("door", &door);
    db.Add("shot", &shot);
    db.Dispose();
    EXPECT_FALSE(db.Has("door"));
    EXPECT_FALSE(db.Has("shot"));
    EXPECT_TRUE(db.All().empty());
    EXPECT_TRUE(db.Values().empty());
    EXPECT_EQ(db.Get("door"), nullptr);
    // The single error comes from the Get just above; the two Has calls add none.
    EXPECT_EQ(capture.Count(ELogLevel::Error), 1u);
    // Adding the same key with the other clip shows that nothing of the old row is left to count
    // as a duplicate.
    db.Add("door", &shot);
    EXPECT_EQ(db.Get("door"), &shot);
}

// Both views are taken while the database is empty and read after the additions, so they must
// follow it. The keys 3, 1, 2 are unsorted, which tells order of addition from key order.
TEST(ADatabase, EnumeratesInOrderOfAdditionAsALiveView) {
    TestDatabase<int, int> db("Test.Numbers");
    auto all = db.All();
    auto values = db.Values();
    for (int key : {3, 1, 2}) db.Add(key, key * 10);
    EXPECT_EQ(Keys(db), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(Collect(values), (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(all.size(), 3u);
}

// Multiples of 3 from 0 to 99 stay, which is 34 keys, and -1 makes 35. Although -1 is the smallest
// key it must come last, as the latest addition.
TEST(ADatabase, RemovalsKeepTheOthersInOrder) {
    TestDatabase<int, int> db("Test.Numbers");
    for (int key = 0; key < 100; ++key) db.Add(key, key);
    db.Remove(1000); // missing: no effect
    std::vector<int> expected;
    for (int key = 0; key < 100; ++key) {
        if (key % 3 == 0)
            expected.push_back(key);
        else
            db.Remove(key);
    }
    db.Add(-1, -1);
    expected.push_back(-1);
    EXPECT_EQ(Keys(db), expected);
    // Checks look-up as well as order: after many removals a key must still lead to its own row.
    for (int key : expected) EXPECT_EQ(db[key], key);
    EXPECT_FALSE(db.Has(1));
    EXPECT_EQ(db.Values().size(), expected.size());
}

// Four ways to turn a key into text: ToString for a named enum, the number for an unnamed one,
// digits for an int, and KeyTraits for a wrapped id.
TEST(ADatabase, MissingKeyMessageUsesTheKeysText) {
    Platform::LogCapture capture;
    TestDatabase<ECellType, AliasRecord> named("Ecs.Databases.CellProductSettings");
    TestDatabase<EUnnamed, int> unnamed("Test.Unnamed");
    TestDatabase<int, int> numbers("DailyRewards.DailyRewardDatabase");
    TestDatabase<CrateId, int> crates("Ecs.Lootbox.LootCrateDatabase");
    EXPECT_EQ(named.Get(ECellType::Body), AliasRecord{}); // a zero record
    (void)unnamed.Get(EUnnamed::One);
    (void)numbers.Get(-42);
    (void)crates.Get(CrateId{"rusty"});
    ASSERT_EQ(capture.Lines().size(), 4u);
    EXPECT_EQ(capture.Lines()[0].text, "The \"Body\" was not found in db Ecs.Databases.CellProductSettings!\n");
    EXPECT_EQ(capture.Lines()[1].text, "The \"1\" was not found in db Test.Unnamed!\n");
    EXPECT_EQ(capture.Lines()[2].text, "The \"-42\" was not found in db DailyRewards.DailyRewardDatabase!\n");
    EXPECT_EQ(capture.Lines()[3].text, "The \"rusty\" was not found in db Ecs.Lootbox.LootCrateDatabase!\n");
}

TEST(ADatabase, RecordsAreStoredByCopy) {
    TestDatabase<std::string, AliasRecord> db("Aliases.Test");
    AliasRecord record{"axe", 2};
    db.Add("a", record);
    // Changing the local record to 9 must not reach the stored row, which keeps 2.
    record.weight = 9;
    EXPECT_EQ(db.Get("a").weight, 2);
}

// An ordinary miss makes Get log, but an id with no string makes it throw and leaves the log
// empty. The one valid row must survive all the refused calls.
TEST(ADatabase, AnIdThatWrapsNoStringIsRejectedByEveryOperation) {
    Platform::LogCapture capture;
    TestDatabase<CrateId, int> db("Ecs.Lootbox.LootCrateDatabase");
    db.Add(CrateId{"rusty"}, 1);
    const CrateId none{};
    int value = 0;
    EXPECT_THROW(db.Add(none, 2), Platform::Exception);
    EXPECT_THROW(db.Remove(none), Platform::Exception);
    EXPECT_THROW((void)db.Get(none), Platform::Exception);
    EXPECT_THROW((void)db.TryGet(none, value), Platform::Exception);
    EXPECT_THROW((void)db.Has(none), Platform::Exception);
    EXPECT_THROW((void)db[none], Platform::Exception);
    EXPECT_EQ(db.All().size(), 1u);
    EXPECT_TRUE(capture.Lines().empty());
}

} // namespace
