// Searches, picks, random choice, dictionary puts and the pooled lists of the collection helpers.

#include "core/collections/ArrayExtensions.h"
#include "core/collections/APooledList.h"
#include "core/collections/DictionaryExtensions.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

namespace A = Zelk::Extensions::ArrayExtensions;
using Zelk::Extensions::APooledList;

// Answers integer draws from a script (wrapping) and counts them.
class WrappingRandom : public Platform::IRandom {
public:
    // The script must not be empty, because Range takes the position modulo its size. The default
    // script of one zero makes each integer draw return min.
    explicit WrappingRandom(std::vector<int> draws = {0}) : _draws(std::move(draws)) {}
    // max is exclusive, and the scripted number is folded into the range: a draw of 5 over [0, 1)
    // gives 0. An empty range returns min and is still counted, but uses up no scripted number.
    // Draws must not be negative, or the result could fall below min.
    int Range(int min, int max) override {
        ++calls;
        if (max <= min) return min;
        const int draw = _draws[_next++ % _draws.size()];
        return min + draw % (max - min);
    }
    // Float draws neither count as calls nor advance the script.
    float Range(float min, float) override { return min; }
    float Value() override { return 0.0f; }
    int calls = 0;

private:
    std::vector<int> _draws;
    std::size_t _next = 0;
};

// Only Platform::Exception is turned into text; another exception type passes through and fails
// the test. The marker returned when nothing was thrown keeps a missing exception from looking
// like an empty message.
std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Platform::Exception& error) {
        return error.Message();
    }
    return "<no error>";
}

TEST(ArrayExtensions, FirstAndFirstOrDefault) {
    const std::vector<int> values = {4, 7, 9};
    const std::vector<int> empty;
    const std::list<int> sequence = {3, 8};
    EXPECT_EQ(A::First(values), 4);
    EXPECT_EQ(A::First(sequence), 3);
    EXPECT_EQ(A::First(values, [](int v) { return v > 5; }), 7);
    EXPECT_EQ(MessageOf([&] { A::First(empty); }), "IEnumerable is Empty!");
    // A predicate without a match fails with the same message as an empty list.
    EXPECT_EQ(MessageOf([&] { A::First(values, [](int v) { return v > 100; }); }), "IEnumerable is Empty!");
    EXPECT_EQ(A::FirstOrDefault(empty, -1), -1);
    EXPECT_EQ(A::FirstOrDefault(values, -1), 4);
    EXPECT_EQ(A::FirstOrDefault(
                  values, [](int v) { return v > 100; }, -1),
              -1);
    // 4 and 7 both leave remainder 1, so the search has to reach the last element.
    EXPECT_EQ(A::FirstOrDefault(
                  values, [](int v) { return v % 3 == 0; }, -1),
              9);
}

TEST(ArrayExtensions, NullDelegatesAndValuesNameTheArgument) {
    const std::vector<int> values = {1};
    // An empty std::function throws std::bad_function_call when called, which MessageOf does not
    // catch. The expected text can therefore only come from a check made before the call, and that
    // text is the bare parameter name.
    const std::function<bool(int)> none;
    EXPECT_EQ(MessageOf([&] { A::Any(values, none); }), "func");
    EXPECT_EQ(MessageOf([&] { A::First(values, none); }), "func");
    const std::vector<const char*> texts = {"a"};
    const char* missing = nullptr;
    EXPECT_EQ(MessageOf([&] { A::AnyOf(missing, texts); }), "self");
    EXPECT_TRUE(A::Any(values, [](int v) { return v == 1; }));
    // The predicate accepts everything, so the false answer comes from the list being empty.
    EXPECT_FALSE(A::Any(std::vector<int>{}, [](int) { return true; }));
}

// No element gives the default, one element gives that element, and more than one throws. The
// default 5 differs from the stored 8, so the first two outcomes cannot be confused.
TEST(ArrayExtensions, SingleOrDefaultNamesTypeAndCount) {
    EXPECT_EQ(A::SingleOrDefault(std::vector<int>{}, 5), 5);
    EXPECT_EQ(A::SingleOrDefault(std::vector<int>{8}, 5), 8);
    const std::string message = MessageOf([] { A::SingleOrDefault(std::vector<int>{1, 2, 3}, 0); });
    EXPECT_EQ(message, "Enumerable<int> has [3] elements, but must be 1!");
}

TEST(ArrayExtensions, LastOfListAndOfSequence) {
    EXPECT_EQ(A::Last(std::vector<int>{1, 2, 3}), 3);
    EXPECT_EQ(A::Last(std::list<int>{1, 2}), 2);
    EXPECT_EQ(MessageOf([] { A::Last(std::list<int>{}); }), "IEnumerable<int> is Empty!");
    // The list form fails with the index check instead of reading before the start.
    EXPECT_THROW(A::Last(std::vector<int>{}), Platform::Exception);
}

TEST(ArrayExtensions, IndexedOperationsCheckTheirBounds) {
    std::vector<int> empty;
    WrappingRandom random;
    int a = 0, b = 0, c = 0;
    EXPECT_THROW(A::RemoveLast(empty), Platform::Exception);
    // The random source answers 0 for an empty range, which is no valid index in an empty list, so
    // the pick itself has to throw.
    EXPECT_THROW(A::Random(empty, random), Platform::Exception);
    // Fewer elements than targets is an error; the targets are not left partly filled in silence.
    EXPECT_THROW(A::Deconstruct(std::vector<int>{1}, a, b), Platform::Exception);
    EXPECT_THROW(A::Deconstruct(std::vector<int>{1, 2}, a, b, c), Platform::Exception);
    A::Deconstruct(std::vector<int>{4, 5, 6}, a, b, c);
    EXPECT_EQ(std::vector<int>({a, b, c}), std::vector<int>({4, 5, 6}));
    std::vector<int> list = {1, 2};
    EXPECT_EQ(A::RemoveLast(list), 2);
    EXPECT_EQ(list, std::vector<int>{1});
}

TEST(ArrayExtensions, RandomPicksWithTheInjectedSource) {
    WrappingRandom random({2});
    EXPECT_EQ(A::Random(std::vector<int>{10, 20, 30}, random), 30);
    // With one element the range is [0, 1), so 5 and 9 both fold to index 0. The third pick wraps
    // round to the start of the script.
    WrappingRandom any({5, 9});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(A::Random(std::vector<int>{42}, any), 42);
}

TEST(ArrayExtensions, RandomSortDrawsOncePerElementFromTheWholeList) {
    std::vector<int> empty;
    WrappingRandom none;
    A::RandomSort(empty, none);
    // Range counts even calls with an empty range, so zero here means the source was never asked.
    EXPECT_EQ(none.calls, 0);

    // Draws 2, 0, 1: swap(0,2) -> 3 2 1; swap(1,0) -> 2 3 1; swap(2,1) -> 2 1 3.
    std::vector<int> values = {1, 2, 3};
    // The script tells a whole-list draw from a shrinking one. If step i drew from [i, 3), the
    // same numbers would give the indices 2, 1, 2 and the list would end as 3 2 1.
    WrappingRandom random({2, 0, 1});
    A::RandomSort(values, random);
    EXPECT_EQ(random.calls, 3);
    EXPECT_EQ(values, std::vector<int>({2, 1, 3}));
}

TEST(ArrayExtensions, IsEqualsIgnoresMultiplicity) {
    struct Case {
        std::vector<int> previous, current;
        bool expected;
    };
    // The expected values fit equal sizes plus each previous element occurring somewhere in
    // current, so the order of the arguments matters. {5, 5} against {5, 7} is true because 5 is
    // found twice, while {5, 7} against {5, 5} is false because 7 is missing.
    for (const Case& c : {Case{{5, 5}, {5, 7}, true}, Case{{5}, {5, 7}, false}, Case{{}, {}, true},
                          Case{{7, 5}, {5, 7}, true}, Case{{5, 7}, {5, 5}, false}}) {
        std::vector<InstanceId> previous, current;
        for (int v : c.previous) previous.emplace_back(v);
        for (int v : c.current) current.emplace_back(v);
        EXPECT_EQ(A::IsEquals(previous, current), c.expected);
    }
}

TEST(ArrayExtensions, ContainsAnyOfAndCopy) {
    const std::vector<int> values = {1, 2, 3};
    EXPECT_TRUE(A::Contains(values, 2));
    EXPECT_FALSE(A::Contains(values, 4));
    // AnyOf takes the value first and the list second, the reverse of Contains.
    EXPECT_TRUE(A::AnyOf(3, values));
    EXPECT_FALSE(A::AnyOf(5, values));
    std::vector<int> copy = A::Copy(std::list<int>{1, 2});
    EXPECT_EQ(copy, std::vector<int>({1, 2}));
}

TEST(ArrayExtensions, DebugSafeAddLogsADuplicateAndKeepsTheLaterValue) {
    Platform::LogCapture capture;
    std::map<std::string, int> dictionary;
    A::DebugSafeAdd(dictionary, std::string("a"), 1);
    A::DebugSafeAdd(dictionary, std::string("a"), 2);
    EXPECT_EQ(dictionary.at("a"), 2);
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    // The logged pair carries the key and the new value 2, not the value 1 it replaces.
    EXPECT_NE(capture.Lines()[0].text.find("Already exist: [a]:2"), std::string::npos);

    // Set replaces a value without logging, and DebugSafeAdd stays quiet for a fresh key. The
    // error count below is therefore still the 1 from the duplicate above.
    Platform::InsertionOrderedMap<int, int> ordered;
    A::Set(ordered, 1, 10);
    A::Set(ordered, 1, 11);
    A::DebugSafeAdd(ordered, 2, 20);
    EXPECT_EQ(*ordered.Find(1), 11);
    EXPECT_EQ(*ordered.Find(2), 20);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
}

TEST(ArrayExtensions, DebugDumpsWithHeadingLengthAndLines) {
    Platform::LogCapture capture;
    A::Debug(
        std::vector<int>{4, 5},
        [](int index, int value) { return std::to_string(index) + "=" + std::to_string(value); }, "Numbers");
    A::Debug(
        std::map<std::string, int>{{"k", 1}},
        [](int index, const std::string& key, int value) {
            return std::to_string(index) + key + std::to_string(value);
        },
        "");
    // Each dump is a single log entry, with its heading, length and rows all inside one text.
    ASSERT_EQ(capture.Lines().size(), 2u);
    const std::string& list = capture.Lines()[0].text;
    EXPECT_NE(list.find("[List[Numbers]]"), std::string::npos) << list;
    EXPECT_NE(list.find("Length: 2"), std::string::npos);
    // Rows are numbered from 0 and each ends with a line break, the last one included.
    EXPECT_NE(list.find("\n0=4\n1=5\n"), std::string::npos);
    const std::string& dictionary = capture.Lines()[1].text;
    EXPECT_NE(dictionary.find("[DebugDictionary]"), std::string::npos) << dictionary;
    EXPECT_NE(dictionary.find("Length: 1"), std::string::npos);
    EXPECT_NE(dictionary.find("\n0k1\n"), std::string::npos);
}

TEST(DictionaryExtensions, RemoveIfContainsAndDeconstruct) {
    std::unordered_map<int, int> dictionary = {{1, 2}};
    // Removing the absent key 5 must do nothing; the entry under key 1 goes with the next call.
    Zelk::Extensions::DictionaryExtensions::RemoveIfContains(dictionary, 5);
    Zelk::Extensions::DictionaryExtensions::RemoveIfContains(dictionary, 1);
    EXPECT_TRUE(dictionary.empty());
    Platform::InsertionOrderedMap<int, int> ordered;
    ordered.Set(3, 4);
    Zelk::Extensions::DictionaryExtensions::RemoveIfContains(ordered, 3);
    EXPECT_FALSE(ordered.Contains(3));
    int key = 0, value = 0;
    Zelk::Extensions::DictionaryExtensions::Deconstruct(std::pair<int, int>{7, 8}, key, value);
    EXPECT_EQ(key, 7);
    EXPECT_EQ(value, 8);
}

// Each test uses its own element type, so the per-type pools start empty.
struct PoolA {
    int v;
};
struct PoolB {
    int v;
};
struct PoolC {
    int v;
};

TEST(APooledList, ReusesAReturnedWrapperWithAnEmptyListThatKeepsItsCapacity) {
    APooledList<PoolA>& first = APooledList<PoolA>::Spawn();
    first.List().resize(50);
    // The capacity is read before Dispose so that it can be compared after reuse. Equal capacity
    // with an empty list shows that the elements were cleared while the buffer stayed.
    const auto capacity = first.List().capacity();
    first.Dispose();
    APooledList<PoolA>& again = APooledList<PoolA>::Spawn();
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.List().empty());
    EXPECT_EQ(again.List().capacity(), capacity);
    // The only returned wrapper is out again, so this spawn has to hand over a different one.
    APooledList<PoolA>& other = APooledList<PoolA>::Spawn();
    EXPECT_NE(&other, &again);
    other.Dispose();
    again.Dispose();
}

TEST(APooledList, ReusesTheWrapperReturnedLongestAgoFirst) {
    std::vector<APooledList<PoolB>*> spawned;
    // All five are held at once, so they are five different wrappers and their positions in the
    // vector can identify them.
    for (int i = 0; i < 5; ++i) spawned.push_back(&APooledList<PoolB>::Spawn());
    // The mixed return order rules out reuse by creation order or by latest return. A queue hands
    // back 3, 0, 4 first, where a stack would start with 2.
    for (int i : {3, 0, 4, 1, 2}) spawned[static_cast<std::size_t>(i)]->Dispose();
    EXPECT_EQ(APooledList<PoolB>::PooledCount(), 5u);
    for (int i : {3, 0, 4}) EXPECT_EQ(&APooledList<PoolB>::Spawn(), spawned[static_cast<std::size_t>(i)]);
    // Returned again while others wait: it queues behind them.
    spawned[3]->Dispose();
    // After three spawns 1 and 2 were still waiting, so the returned 3 comes out last.
    for (int i : {1, 2, 3}) EXPECT_EQ(&APooledList<PoolB>::Spawn(), spawned[static_cast<std::size_t>(i)]);
    EXPECT_EQ(APooledList<PoolB>::PooledCount(), 0u);
    // When the expectations hold, all five are out at this point. The check keeps a failed run
    // from disposing a wrapper twice, which throws in debug builds.
    for (auto* list : spawned)
        if (!list->IsPooled()) list->Dispose();
}

// Debug builds throw on the second Dispose and release builds log one error. In both cases the
// wrapper must be queued only once; queued twice, it would be given to both a and b.
TEST(APooledList, ASecondDisposeNeverLetsTwoSpawnsShareAList) {
    APooledList<PoolC>& list = APooledList<PoolC>::Spawn();
    list.Dispose();
#ifndef NDEBUG
    EXPECT_THROW(list.Dispose(), Platform::Exception);
#else
    // The capture starts after the first Dispose, so the one error counted belongs to the second.
    Platform::LogCapture capture;
    list.Dispose();
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
#endif
    EXPECT_EQ(APooledList<PoolC>::PooledCount(), 1u);
    APooledList<PoolC>& a = APooledList<PoolC>::Spawn();
    APooledList<PoolC>& b = APooledList<PoolC>::Spawn();
    EXPECT_NE(&a, &b);
    {
        // Leaving the block makes the scope return a to the pool, so a must not be disposed by
        // hand as b is below.
        APooledList<PoolC>::Scope scope(a);
        scope.List().push_back({1});
    }
    EXPECT_TRUE(a.IsPooled());
    b.Dispose();
}

} // namespace
