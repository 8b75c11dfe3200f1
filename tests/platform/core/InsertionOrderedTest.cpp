/*
 * Pins the contract of the ordered map and set: enumeration follows insertion order through
 * removals, re-adds and copies, and lookup by key agrees with it. The map tests read both sides,
 * the entries through Keys and the values through Find, since the two could drift apart after a
 * squeeze or an assignment. Copies must stay independent of their source.
 */
#include "platform/core/InsertionOrderedMap.h"
#include "platform/core/InsertionOrderedSet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes the key of each entry in enumeration order, so one comparison with a vector checks order,
// count and keys together.
template <class Range>
std::vector<std::string> Keys(const Range& range) {
    std::vector<std::string> keys;
    for (const auto& entry : range) keys.push_back(entry.first);
    return keys;
}

TEST(InsertionOrderedMap, EnumeratesInInsertionOrderAcrossRemovalsAndSqueezes) {
    Platform::InsertionOrderedMap<std::string, int> map;
    const auto key = [](int i) { return std::string("k").append(std::to_string(i)); };
    for (int i = 0; i < 10; ++i) map.Insert(key(i), i);
    for (int i = 0; i < 8; ++i) map.Erase(key(i)); // enough removals to squeeze
    map.Insert("k0", 100);                         // a re-added key goes to the end
    map.Set("k8", 80);                             // setting an existing key keeps its place
    // k8 and k9 survive the eight removals, and k0 comes after them although it was the first key
    // inserted at the start.
    EXPECT_EQ(Keys(map.Entries()), (std::vector<std::string>{"k8", "k9", "k0"}));
    EXPECT_THAT(map.Find("k8"), ::testing::Pointee(80));
    EXPECT_FALSE(map.Insert("k9", 1)); // a present key is refused
    EXPECT_THAT(map.Find("k9"), ::testing::Pointee(9));
    EXPECT_EQ(map.Find("k1"), nullptr);
}

// Keys put in the room of removed ones (their index nodes, the squeezed slots) are found, valued and
// ordered as fresh ones; a copy and a moved map take none of the kept room with them.
TEST(InsertionOrderedMap, KeysInTheRoomOfRemovedOnesReadAsFreshOnes) {
    Platform::InsertionOrderedMap<std::string, int> map;
    const auto key = [](int i) { return std::string("k").append(std::to_string(i)); };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Neighbouring rounds share five of their six keys, so names return with new values after
        // the Clear: k2 is 2 in round 0, 11 in round 1 and 20 in round 2.
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(map.Insert(key(i + round), i + round * 10));
        for (const int i : {1, 3, 4, 5}) EXPECT_TRUE(map.Erase(key(i + round))); // squeezed at the last
        EXPECT_FALSE(map.Insert(key(round), -1));                                // still present
        EXPECT_TRUE(map.Insert("extra", round));
        // Offsets 0 and 2 survive the removals: round 1 leaves k1 and k3, then "extra", with k3 at
        // 12.
        EXPECT_EQ(Keys(map.Entries()), (std::vector<std::string>{key(round), key(round + 2), "extra"}));
        EXPECT_THAT(map.Find(key(round + 2)), ::testing::Pointee(2 + round * 10));
        EXPECT_EQ(map.Find(key(round + 1)), nullptr);
        const Platform::InsertionOrderedMap<std::string, int> copy = map;
        EXPECT_EQ(Keys(copy.Entries()), Keys(map.Entries()));
        map.Clear();
        EXPECT_EQ(map.Count(), 0u);
        EXPECT_EQ(map.Find("extra"), nullptr);
        EXPECT_EQ(copy.Count(), 3u);
    }
}

TEST(InsertionOrderedSet, AddsOnceAndKeepsOrder) {
    Platform::InsertionOrderedSet<int> set;
    EXPECT_TRUE(set.Add(3));
    EXPECT_TRUE(set.Add(1));
    EXPECT_FALSE(set.Add(3));
    EXPECT_TRUE(set.Add(2));
    EXPECT_TRUE(set.Remove(1));
    std::vector<int> values;
    for (int v : set) values.push_back(v);
    // 3 keeps its first place although it was added twice, and removing 1 leaves 2 right behind
    // it.
    EXPECT_EQ(values, (std::vector<int>{3, 2}));
    EXPECT_TRUE(set.Contains(2));
    EXPECT_FALSE(set.Contains(1));
}

} // namespace

namespace {

TEST(InsertionOrderedMap, CopiesAndAssignsLikeAValue) {
    Platform::InsertionOrderedMap<std::string, int> a;
    a.Insert("x", 1);
    a.Insert("y", 2);
    Platform::InsertionOrderedMap<std::string, int> b;
    b = a;
    // Changing the source after the assignment would show in b if the two shared storage.
    a.Set("x", 10);
    EXPECT_THAT(b.Find("x"), ::testing::Pointee(1));
    EXPECT_EQ(Keys(b.Entries()), (std::vector<std::string>{"x", "y"}));
    Platform::InsertionOrderedSet<int> s;
    s.Add(4);
    Platform::InsertionOrderedSet<int> t = s;
    t.Add(5);
    EXPECT_EQ(s.Count(), 1u);
    EXPECT_EQ(t.Count(), 2u);
}

} // namespace

namespace {

// Keys longer than a short string's buffer, as the refill records' item ids are.
TEST(InsertionOrderedMap, AnAssignmentOverTheSameKeysTakesTheValuesAndOtherwiseTheWholeMap) {
    using Map = Platform::InsertionOrderedMap<std::string, int>;
    Map source;
    source.Insert("Currency.PetFood.Long", 1);
    source.Insert("Currency.Energy.Long", 2);
    Map target = source;
    source.Set("Currency.PetFood.Long", 7);
    // Both sides hold the same keys in the same order here, so the 7 must replace the 1 copied
    // earlier while keys and order stay as they were.
    target = source;
    EXPECT_THAT(target.Find("Currency.PetFood.Long"), ::testing::Pointee(7));
    EXPECT_EQ(Keys(target.Entries()), (std::vector<std::string>{"Currency.PetFood.Long", "Currency.Energy.Long"}));

    struct Case {
        const char* name;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"other order", {"Currency.Energy.Long", "Currency.PetFood.Long"}},
        {"fewer keys", {"Currency.Energy.Long"}},
        {"other key", {"Currency.PetFood.Long", "Currency.Water.Long"}},
    };
    // Each case assigns over a fresh copy of source. Values count up from 10 in key order, so a
    // value left over from source (7 or 2) or paired with the wrong key fails.
    for (const Case& c : cases) {
        Map other;
        int value = 10;
        for (const std::string& key : c.keys) other.Insert(key, value++);
        Map copy = source;
        copy = other;
        EXPECT_EQ(Keys(copy.Entries()), c.keys) << c.name;
        int expected = 10;
        for (const std::string& key : c.keys) EXPECT_THAT(copy.Find(key), ::testing::Pointee(expected++)) << c.name;
    }

    // A removed slot on one side only: the slots differ, so the whole map is taken.
    Map removed = source;
    // Erasing and re-adding the last key gives the same visible order as source, so the enumerated
    // keys alone would not tell the two maps apart.
    removed.Erase("Currency.Energy.Long");
    removed.Insert("Currency.Energy.Long", 3);
    Map copy = source;
    copy = removed;
    EXPECT_EQ(Keys(copy.Entries()), (std::vector<std::string>{"Currency.PetFood.Long", "Currency.Energy.Long"}));
    EXPECT_THAT(copy.Find("Currency.Energy.Long"), ::testing::Pointee(3));
    // Erasing after the assignment checks that the copy's lookup matches its entries: dropping the
    // first key must leave the second at 3.
    copy.Erase("Currency.PetFood.Long");
    EXPECT_EQ(copy.Find("Currency.PetFood.Long"), nullptr);
    EXPECT_THAT(copy.Find("Currency.Energy.Long"), ::testing::Pointee(3));
}

} // namespace
