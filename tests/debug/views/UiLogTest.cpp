// The in-game log: what it appends, when a reader sees a change, and what the log panel shows of
// it.

#include "debug/views/UiLog.h"

#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace UiLogTest {

using Ui::DebugView::UiLog;

// The clock moves just when a test advances it, so the order of writes and reads is exact and does
// not depend on how fast the test runs.
class InGameLog : public ::testing::Test {
protected:
    // Real time moves on between steps, as it does between frames.
    void Later() { time.AdvanceRealtime(0.5); }

    Platform::Engine::EngineTime time;
    UiLog log{time};
};

// The steps get the log and a function that moves its clock. The other two fields are the pair
// expected from GetStringIfUpdate, where no text at all differs from the empty text a clear
// leaves.
struct ReadCase {
    const char* name;
    std::function<void(UiLog&, const std::function<void()>&)> steps;
    bool changed;
    std::optional<std::string> text;
};

TEST_F(InGameLog, AReaderSeesAChangeOnlyWhenAWriteCameAfterItsLastRead) {
    const std::vector<ReadCase> cases = {
        {"a write after a read",
         [](UiLog& l, const auto& later) {
             // Written at 0 s, read at 0.5, written at 1.0 and asked at 1.5. The last write is
             // later than the read, and the reader gets the whole text, not just the new part.
             l.Log("old");
             later();
             (void)l.GetString();
             later();
             l.Log("new");
             later();
         },
         true, "oldnew"},
        {"a second read with no write between",
         [](UiLog& l, const auto& later) {
             // The first GetStringIfUpdate counts as a read itself, so asking again half a second
             // later reports nothing.
             l.Log("text");
             later();
             (void)l.GetStringIfUpdate();
             later();
         },
         false, std::nullopt},
        {"drop forgets both times",
         [](UiLog& l, const auto& later) {
             l.Log("text");
             later();
             // Without Drop the write would still be unread and would be reported as a change.
             l.Drop();
         },
         false, std::nullopt},
        {"clear is a write",
         [](UiLog& l, const auto& later) {
             l.Log("text");
             later();
             (void)l.GetString();
             later();
             l.Clear();
             later();
         },
         true, ""},
        {"nothing written since start", [](UiLog&, const auto&) {}, false, std::nullopt},
    };
    for (const ReadCase& c : cases) {
        // Each case has its own clock and log, so times left by one case can't decide the next.
        Platform::Engine::EngineTime clock;
        UiLog fresh{clock};
        c.steps(fresh, [&clock] { clock.AdvanceRealtime(0.5); });
        const auto [changed, text] = fresh.GetStringIfUpdate();
        EXPECT_EQ(changed, c.changed) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        // A read that reported the change is the last read now.
        if (changed) {
            // Nothing moves the clock between the two calls, so a read at the very same time as
            // the last one must also report no change.
            EXPECT_FALSE(fresh.GetStringIfUpdate().first) << c.name;
        }
    }
}

TEST_F(InGameLog, ValuesAreAppendedInOrderWithNothingBetweenThem) {
    log.Log("a");
    log.Log("b");
    EXPECT_EQ(log.GetString(), "ab");
    const std::string buffer = "buf";
    log.Log(1, buffer, 2.5f);
    // Reading does not consume the text: the earlier "ab" is still there, and the number, the
    // string and the float follow it without separators.
    EXPECT_EQ(log.GetString(), "ab1buf2.5");
}

TEST_F(InGameLog, ColouredFormsWrapTheirValuesInTheirColour) {
    const std::vector<std::pair<std::function<void(UiLog&)>, std::string>> cases = {
        {[](UiLog& l) { l.Error("no ", "ammo"); }, "<color=red>no ammo</color>"},
        {[](UiLog& l) { l.Warning("w"); }, "<color=yellow>w</color>"},
        {[](UiLog& l) { l.Good("g"); }, "<color=green>g</color>"},
        {[](UiLog& l) { l.Hint("h"); }, "<color=lightblue>h</color>"},
        {[](UiLog& l) { l.LogColored("white", 7); }, "<color=white>7</color>"},
    };
    for (const auto& [write, expected] : cases) {
        // Drop also empties the text, so the comparison sees the output of one case alone.
        log.Drop();
        write(log);
        EXPECT_EQ(log.GetString(), expected);
    }
}

TEST_F(InGameLog, TheInitializerEmptiesTheLogAtTheStartOfEveryScene) {
    log.Log("from the last scene");
    Later();
    Ui::DebugView::UiLodInitializer initializer{log};
    initializer.Initialize();
    EXPECT_EQ(log.GetString(), "");
    // A clear would count as a fresh write, so this also checks that a new scene starts with no
    // change to report.
    EXPECT_FALSE(log.Changed());
}

} // namespace UiLogTest
