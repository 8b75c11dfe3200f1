#include "platform/core/InsertionOrderedMap.h"
#include "platform/core/InsertionOrderedSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

template <class Range>
std::vector<std::string> Keys(const Range& range) {
    std::vector<std::string> keys;
    for (const auto& entry : range) keys.push_back(entry.first);
    return keys;
}

TEST(InsertionOrderedMap, EnumeratesInInsertionOrderAcrossRemovalsAndSqueezes) {
    Platform::InsertionOrderedMap<std::string, int> map;
    for (int i = 0; i < 10; ++i) map.Insert("k" + std::to_string(i), i);
    for (int i = 0; i < 8; ++i) map.Erase("k" + std::to_string(i)); // enough removals to squeeze
    map.Insert("k0", 100);                                          // a re-added key goes to the end
    map.Set("k8", 80);                                              // setting an existing key keeps its place
    EXPECT_EQ(Keys(map.Entries()), (std::vector<std::string>{"k8", "k9", "k0"}));
    EXPECT_EQ(*map.Find("k8"), 80);
    EXPECT_FALSE(map.Insert("k9", 1)); // a present key is refused
    EXPECT_EQ(*map.Find("k9"), 9);
    EXPECT_EQ(map.Find("k1"), nullptr);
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
    a.Set("x", 10);
    EXPECT_EQ(*b.Find("x"), 1);
    EXPECT_EQ(Keys(b.Entries()), (std::vector<std::string>{"x", "y"}));
    Platform::InsertionOrderedSet<int> s;
    s.Add(4);
    Platform::InsertionOrderedSet<int> t = s;
    t.Add(5);
    EXPECT_EQ(s.Count(), 1u);
    EXPECT_EQ(t.Count(), 2u);
}

} // namespace
