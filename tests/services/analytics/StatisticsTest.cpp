// The counters: how values add up, how the two layers combine and save, stopwatches and listeners.

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "services/analytics/statistics/StatisticsDatabase.h"
#include "services/analytics/statistics/StatisticsEventHandler.h"
#include "services/analytics/statistics/StatisticsManager.h"
#include "support/persistence/MemoryDataService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Zelk::Statistics::EValueKey;
using Zelk::Statistics::IStatisticsChangedListener;
using Zelk::Statistics::StatisticsEntry;

// Expected values in the order total, count, last, the same as StatisticsEntry's braces.
struct Counted {
    double total;
    std::int32_t count;
    double last;
};

// Compares the doubles exactly, which works because the tests use values such as 2.5 that binary
// floating point holds without rounding.
void ExpectEntry(const StatisticsEntry& entry, Counted expected) {
    EXPECT_EQ(entry.Total, expected.total);
    EXPECT_EQ(entry.Count, expected.count);
    EXPECT_EQ(entry.Last, expected.last);
}

// Hears the parameters it accepts; may run an action of the test when told.
class Listener final : public IStatisticsChangedListener {
public:
    explicit Listener(std::string prefix = {}) : _prefix(std::move(prefix)) {}
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test.
    // It respects case, and the default empty prefix accepts every parameter.
    bool Accepts(const std::string& parameter) const override { return parameter.rfind(_prefix, 0) == 0; }
    void OnStatisticsChanged(const std::string& parameter, const StatisticsEntry& entry) override {
        // Noted before the action runs, so an action can look at heard.size() to learn which call
        // it is in.
        heard.push_back(parameter + "=" + std::to_string(entry.Count));
        // Calling an empty std::function throws, hence the check.
        if (onHeard) onHeard();
    }
    std::vector<std::string> heard;
    std::function<void()> onHeard;

private:
    std::string _prefix;
};

// A complete set of counters over a store in memory. Listeners are passed as plain pointers, so
// the tests declare them before this object and they outlive it.
struct Statistics {
    explicit Statistics(std::vector<IStatisticsChangedListener*> listeners = {}) : handler({std::move(listeners)}) {}

    Support::Persistence::MemoryDataService store;
    Platform::Engine::EngineTime time;
    Zelk::Statistics::StatisticsStorageFactory factory{store};
    Zelk::Statistics::StatisticsDatabase database{{factory}};
    Zelk::Statistics::StatisticsEventHandler handler;
    Zelk::Statistics::StatisticsManager manager{handler, database, time};

    // What the global record holds for "A".
    StatisticsEntry Stored() {
        auto record =
            store.GetBinaryObject("Player.GlobalStatistics", Zelk::Statistics::StatisticsRecord<StatisticsEntry>{});
        const StatisticsEntry* entry = record.Read().Find("A");
        return entry ? *entry : StatisticsEntry{};
    }
};

// 2 and 5 give Total 7, Count 2, Last 5 and so Average 7 / 2 = 3.5. The text form ends with a
// space, which the comparison includes.
TEST(StatisticsEntry, AddsTotalsAndCountsAndKeepsTheLaterLast) {
    Statistics s;
    s.manager.IncrementValue("A", 2);
    s.manager.IncrementValue("A", 5);
    const StatisticsEntry entry = s.manager.GetEntry("A");
    ExpectEntry(entry, {7, 2, 5});
    EXPECT_EQ(entry.Average(), 3.5);
    EXPECT_EQ(entry[EValueKey::Total], 7);
    EXPECT_EQ(entry[EValueKey::Average], 3.5);
    EXPECT_EQ(entry[EValueKey::Count], 2);
    EXPECT_EQ(entry[EValueKey::Last], 5);
    EXPECT_EQ(entry.ToString(), "Total:7 Average:3.5 Count:2 Last:5 ");
}

// An entry with Count 0 has no average: 0 / 0 gives NaN, printed as "NaN". NaN is unequal even to
// itself, so the check has to use isnan.
TEST(StatisticsEntry, KeyOutsideTheEnumerationIsOutOfRangeAndZeroCountAverageIsNotANumber) {
    const StatisticsEntry entry{};
    try {
        (void)entry[static_cast<EValueKey>(4)];
        FAIL() << "an unknown key was read";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("'key'"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(std::isnan(entry.Average()));
    EXPECT_EQ(entry.ToString(), "Total:0 Average:NaN Count:0 Last:0 ");
}

// 2147483600 + 100 stops at the upper limit and the mirrored case at the lower one. The last case
// shows that a count at the limit is an ordinary number again: adding -1 gives 2147483646.
TEST(StatisticsEntry, CountsSaturateAtTheThirtyTwoBitLimits) {
    struct Case {
        std::int32_t a;
        std::int32_t b;
        std::int32_t sum;
    };
    const Case cases[] = {
        {2147483600, 100, 2147483647},
        {2147483647, 1, 2147483647},
        {-2147483600, -100, -2147483647 - 1},
        {2147483647, -1, 2147483646},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " + " + std::to_string(c.b));
        EXPECT_EQ((StatisticsEntry{1, c.a, 1} + StatisticsEntry{1, c.b, 2}).Count, c.sum);
    }
}

// Global "A" (10, 4, 1) from the store, session "A" (7, 2, 5) counted this run.
struct TwoLayers : ::testing::Test {
    // The global entry is saved and loaded back, so the store holds (10, 4, 1) from the start. The
    // increments that follow go to the session layer, leaving the two layers with different values
    // to combine.
    TwoLayers() {
        s.database.GlobalEntries().Add("A", {10, 4, 1});
        s.database.GlobalEntries().Save();
        s.database.GlobalEntries().Load();
        s.manager.IncrementValue("A", 2);
        s.manager.IncrementValue("A", 5);
    }
    Statistics s;
};

// Totals and counts add up, 10 + 7 = 17 and 4 + 2 = 6, while Last is the session's 5 because the
// session is the more recent.
TEST_F(TwoLayers, ReadsCombineBothLayersWithTheSessionsLast) {
    ExpectEntry(s.manager.GetEntry("A"), {17, 6, 5});
    ExpectEntry(s.manager.GetSessionEntry("A"), {7, 2, 5});
    ExpectEntry(s.manager.GetGlobalEntry("A"), {10, 4, 1});
    EXPECT_TRUE(s.manager.HasEntry("A"));
}

// The sum is built in a scratch layer, so the store gets (17, 6, 5) while the global layer in
// memory stays at (10, 4, 1). That is what allows saving repeatedly during a session without
// counting it twice.
TEST_F(TwoLayers, NotDestructiveSaveStoresTheSumAndKeepsBothLayers) {
    s.database.NotDestructiveSave();
    ExpectEntry(s.Stored(), {17, 6, 5});
    ExpectEntry(s.manager.GetSessionEntry("A"), {7, 2, 5});
    ExpectEntry(s.manager.GetGlobalEntry("A"), {10, 4, 1});
    // The scratch layer starts empty again: a second save stores the same sum.
    s.database.NotDestructiveSave();
    ExpectEntry(s.Stored(), {17, 6, 5});
}

// Here the global layer itself takes the sum. The session is not cleared by this, unlike with
// SessionComplete(), so afterwards its values are present in both layers.
TEST_F(TwoLayers, SaveFoldsTheSessionIntoTheGlobalLayerAndKeepsTheSession) {
    s.database.Save();
    ExpectEntry(s.manager.GetGlobalEntry("A"), {17, 6, 5});
    ExpectEntry(s.Stored(), {17, 6, 5});
    ExpectEntry(s.manager.GetSessionEntry("A"), {7, 2, 5});
}

// The fold comes with a clearing of the session, so the combined read still gives (17, 6, 5).
// Running stopwatches are dropped as well, and the session key stays absent from the store even
// after Dispose().
TEST_F(TwoLayers, SessionCompleteFoldsAndClearsTheSessionAndNothingWritesTheSessionRecord) {
    s.manager.StartStopwatch("Walk");
    s.manager.SessionComplete();
    ExpectEntry(s.manager.GetEntry("A"), {17, 6, 5});
    EXPECT_FALSE(s.database.SessionEntries().Has("A"));
    EXPECT_EQ(s.database.Stopwatches().Count(), 0u);
    EXPECT_FALSE(s.store.Has("Player.SessionStatistics"));
    s.database.Dispose();
    EXPECT_FALSE(s.store.Has("Player.SessionStatistics"));
}

// Despite the name it empties the session layer and the stopwatches too. The stored record
// survives until Delete() is called on the global layer.
TEST_F(TwoLayers, ClearGlobalEmptiesEverythingInMemoryOnly) {
    s.manager.StartStopwatch("Walk");
    s.database.ClearGlobal();
    EXPECT_FALSE(s.manager.HasEntry("A"));
    EXPECT_EQ(s.database.Stopwatches().Count(), 0u);
    EXPECT_TRUE(s.store.Has("Player.GlobalStatistics"));
    s.database.GlobalEntries().Delete();
    EXPECT_FALSE(s.store.Has("Player.GlobalStatistics"));
}

// A missing session key reads with Count 1, so its average is 0 and not NaN. The combined read
// still gives Count 0, so it cannot be a plain sum of the two single reads; use HasEntry() to tell
// whether a key exists.
TEST(StatisticsReads, AMissingKeyHasCountOneInTheSessionOnly) {
    Statistics s;
    ExpectEntry(s.manager.GetSessionEntry("Missing"), {0, 1, 0});
    ExpectEntry(s.manager.GetGlobalEntry("Missing"), {0, 0, 0});
    ExpectEntry(s.manager.GetEntry("Missing"), {0, 0, 0});
    EXPECT_FALSE(s.manager.HasEntry("Missing"));
}

// "quest" must stand at the start of the name in any case: "Daily.Quest" holds it too late and
// "Ques" is too short. Each group call looks at its own layer, so "quest.Old" is absent from the
// session group.
TEST(StatisticsReads, GroupsMatchANamePrefixIgnoringCase) {
    Statistics s;
    for (const char* name : {"Quest.Complete.1", "Daily.Quest", "QUEST.Start", "Ques"})
        s.manager.IncrementValue(name, 1);
    s.database.GlobalEntries().Add("quest.Old", {1, 1, 1});
    const auto session = s.manager.GetSessionEntryGroup("quest");
    EXPECT_TRUE(session.Contains("Quest.Complete.1"));
    EXPECT_TRUE(session.Contains("QUEST.Start"));
    EXPECT_FALSE(session.Contains("Daily.Quest"));
    EXPECT_FALSE(session.Contains("Ques"));
    EXPECT_EQ(session.Count(), 2u);
    const auto global = s.manager.GetGlobalEntryGroup("QUEST.");
    EXPECT_EQ(global.Count(), 1u);
    EXPECT_TRUE(global.Contains("quest.Old"));
}

// Removing an unknown key does nothing, and reading a removed one gives zeros instead of failing.
TEST(StatisticsStorage, ListsItsKeysInOrderAndRemovesOne) {
    Statistics s;
    auto& layer = s.database.SessionEntries();
    layer.Add("B", StatisticsEntry::Of(1));
    layer.Add("A", StatisticsEntry::Of(1));
    layer.Add("C", StatisticsEntry::Of(1));
    layer.Remove("A");
    layer.Remove("Missing");
    // Started after the changes, so the captured lines are those of DebugAllKeys().
    Platform::LogCapture capture;
    layer.DebugAllKeys();
    std::vector<std::string> lines;
    for (const auto& line : capture.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"[Storage] Key: B", "[Storage] Key: C"}));
    ExpectEntry(layer.Get("A"), {0, 0, 0});
}

// Load() replaces what is in memory: the unsaved "A" is gone afterwards. Records that were never
// stored are no error.
TEST(StatisticsLoad, WithNoStoredRecordsBothLayersAreEmpty) {
    Statistics s;
    s.manager.IncrementValue("A", 1);
    s.manager.Load();
    EXPECT_EQ(s.database.SessionEntries().Count(), 0u);
    EXPECT_EQ(s.database.GlobalEntries().Count(), 0u);
}

// The interval is the difference of two clock readings, 12.5 - 10.0 = 2.5, and counts as one
// increment. With a second name given, the result goes under that name and nothing is added under
// the stopwatch's own.
TEST(StatisticsStopwatch, TimesOnTheHeadlessClockAndCountsTheInterval) {
    Statistics s;
    s.time.SetRealtimeSinceStartup(10.0);
    s.manager.StartStopwatch("Walk");
    s.time.SetRealtimeSinceStartup(12.5);
    EXPECT_EQ(s.manager.StopStopwatch("Walk", "Walk.Time"), 2.5);
    ExpectEntry(s.manager.GetEntry("Walk.Time"), {2.5, 1, 2.5});
    EXPECT_FALSE(s.manager.HasEntry("Walk"));
    // Stopped, so a second stop finds nothing; a restart begins anew under its own name.
    EXPECT_EQ(s.manager.StopStopwatch("Walk"), 0.0);
    s.manager.StartStopwatch("Walk");
    s.time.SetRealtimeSinceStartup(13.0);
    // Starting a running stopwatch resets it: 14.0 - 13.0 gives 1.0, where the earlier start at
    // 12.5 would have given 1.5.
    s.manager.StartStopwatch("Walk");
    s.time.SetRealtimeSinceStartup(14.0);
    EXPECT_EQ(s.manager.StopStopwatch("Walk"), 1.0);
    ExpectEntry(s.manager.GetEntry("Walk"), {1, 1, 1});
}

// The zero is just a return value. Adding it as an interval would raise the count and make
// HasEntry() true.
TEST(StatisticsStopwatch, NeverStartedReturnsZeroAndAddsNothing) {
    Statistics s;
    EXPECT_EQ(s.manager.StopStopwatch("Never"), 0.0);
    EXPECT_FALSE(s.manager.HasEntry("Never"));
}

// Matches a name prefix in any case, as the entry groups do. At time 5.0 the wolf has run 5 - 1 =
// 4 and the bear 5 - 2 = 3, and each is counted under its own spelling. "Walk" does not match and
// keeps running.
TEST(StatisticsStopwatch, AGroupStopsEveryMatchingStopwatchAtOneTime) {
    Statistics s;
    s.time.SetRealtimeSinceStartup(1.0);
    s.manager.StartStopwatch("Fight.Wolf");
    s.time.SetRealtimeSinceStartup(2.0);
    s.manager.StartStopwatch("fight.Bear");
    s.manager.StartStopwatch("Walk");
    s.time.SetRealtimeSinceStartup(5.0);
    const auto stopped = s.manager.StopStopwatchGroup("FIGHT");
    ASSERT_EQ(stopped.Count(), 2u);
    EXPECT_EQ(*stopped.Find("Fight.Wolf"), 4.0);
    EXPECT_EQ(*stopped.Find("fight.Bear"), 3.0);
    ExpectEntry(s.manager.GetEntry("Fight.Wolf"), {4, 1, 4});
    ExpectEntry(s.manager.GetEntry("fight.Bear"), {3, 1, 3});
    EXPECT_EQ(s.database.Stopwatches().Count(), 1u);
    EXPECT_TRUE(s.database.Stopwatches().Contains("Walk"));
}

// Listeners get the entry combined from both layers: 3 stored counts and 1 from this session are
// heard as 4, not as 1.
TEST(StatisticsListeners, AcceptingListenersHearTheCombinedEntryInListOrder) {
    Listener quests("Quest."), all;
    Statistics s({&quests, &all});
    s.database.GlobalEntries().Add("Quest.Complete.1", {1, 3, 1});
    s.manager.IncrementValue("Quest.Complete.1", 1);
    s.manager.IncrementValue("Npc.Defeat", 1);
    EXPECT_EQ(quests.heard, (std::vector<std::string>{"Quest.Complete.1=4"}));
    EXPECT_EQ(all.heard, (std::vector<std::string>{"Quest.Complete.1=4", "Npc.Defeat=1"}));
}

TEST(StatisticsListeners, AListenerMaySubscribeAndUnsubscribeOthersWhileBeingTold) {
    Listener first, second, late;
    Statistics s({&first, &second});
    first.onHeard = [&] {
        // Acts on the first change alone. Subscribing the same listener again on the second change
        // would fail.
        if (first.heard.size() == 1) {
            s.handler.Subscribe(late);
            s.handler.Unsubscribe(second);
        }
    };
    s.manager.IncrementValue("A", 1);
    EXPECT_EQ(second.heard.size(), 0u); // unsubscribed before its turn
    EXPECT_EQ(late.heard.size(), 0u);   // subscribed during the change: told from the next one
    s.manager.IncrementValue("A", 1);
    EXPECT_EQ(first.heard.size(), 2u);
    // Its first news already says 2, since the entry holds the total so far and not the changes
    // this listener has heard.
    EXPECT_EQ(late.heard, (std::vector<std::string>{"A=2"}));
    EXPECT_EQ(second.heard.size(), 0u);
    // Left are the first listener and the late one.
    EXPECT_EQ(s.handler.ListenerCount(), 2u);
}

// Each failure message ends with the listener's own text, taken from ToString(), so the expected
// strings are built from it.
TEST(StatisticsListeners, MisuseFailsWithTheListenersText) {
    Listener known, stranger;
    Statistics s({&known});
    const std::string text = known.ToString();
    EXPECT_NE(text.find("Listener"), std::string::npos) << text;
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // The order matters: the last case disposes the shared handler, after which the first two
    // would no longer meet the state they need.
    const Case cases[] = {
        {[&] { s.handler.Subscribe(known); }, "Already have that listener! " + text},
        {[&] { s.handler.Unsubscribe(stranger); }, "Did not have that listener! " + stranger.ToString()},
        {[&] {
             s.handler.Dispose();
             s.handler.Subscribe(stranger);
         },
         "StatisticsEventHandler already disposed! " + stranger.ToString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.call();
            FAIL() << "no failure";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    // After disposal unsubscribing is no fault, and nothing is told any more.
    EXPECT_NO_THROW(s.handler.Unsubscribe(stranger));
    // The listener known from the start was never unsubscribed, so its silence comes from the
    // disposal. Counting itself goes on without a fault.
    s.manager.IncrementValue("A", 1);
    EXPECT_EQ(known.heard.size(), 0u);
}

} // namespace
