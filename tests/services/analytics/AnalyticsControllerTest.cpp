// The event builder: the shapes a flush hands its back end, numbers, stored values and misuse.

#include "services/analytics/AnalyticsController.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "services/analytics/DebugAnalyticsController.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Support::Analytics::RecordingAnalyticsProvider;
using Zelk::Analytics::AnalyticsParameters;
using Zelk::Analytics::AnalyticsValue;
using Zelk::Analytics::IAnalytics;

// The provider, time and console come first because members are built in order of declaration and
// the controllers below receive them. Both controllers share one provider and one clock.
struct Builder {
    RecordingAnalyticsProvider provider;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::DebugConsole console;
    Zelk::Analytics::AnalyticsController release{provider, time};
    Zelk::Analytics::DebugAnalyticsController debug{{console}, provider, time};
};

// Both controllers send the same shapes.
struct BothControllers : ::testing::TestWithParam<bool> {
    // The test parameter picks the controller: true is the debug one, false the release one. The
    // cast gives both branches of the conditional a common type. Either way the calls arrive in
    // b.provider, so the tests need not know which one ran.
    IAnalytics& Analytics() { return GetParam() ? static_cast<IAnalytics&>(b.debug) : b.release; }
    Builder b;
};

TEST_P(BothControllers, FlushHandsTheBackEndTheEventInItsNestedShape) {
    struct Case {
        const char* name;
        std::function<void(IAnalytics&)> build;
        std::string call;
    };
    // Parameters go to the innermost sub-event opened so far: in A, B, C the value p ends up under
    // C. Numbers are sent as text, so 2 becomes "2". An event with nothing in it is logged by name
    // alone, while an empty sub-event shows as {}.
    const Case cases[] = {
        {"bare", [](IAnalytics& a) { a.Create("A"); }, "Log(A)"},
        {"parameters", [](IAnalytics& a) { a.Create("A").SetParameter("p", "x").SetParameter("q", 2); },
         R"(Log(A, {"p": "x", "q": "2"}))"},
        {"one sub-event", [](IAnalytics& a) { a.Create("A").SubEvent("B"); }, R"(Log(A, {"B": {}}))"},
        {"two sub-events", [](IAnalytics& a) { a.Create("A").SubEvent("B").SubEvent("C").SetParameter("p", 5); },
         R"(Log(A, {"B": {"C": {"p": "5"}}}))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the comparison below exact: one flush has to give one call and no more.
        b.provider.calls.clear();
        c.build(Analytics());
        Analytics().Flush();
        EXPECT_EQ(b.provider.calls, (std::vector<std::string>{c.call}));
    }
    // Closed after each flush: a new event starts clean.
    Analytics().Create("Z").Flush();
    EXPECT_EQ(b.provider.calls.back(), "Log(Z)");
}

TEST_P(BothControllers, NumbersAreFixedPointWithAPointAndNoGrouping) {
    b.time.SetRealtimeSinceStartup(12.345);
    Analytics()
        .Create("N")
        .SetParameter("x", 2.5f, 2)
        .SetParameter("n", -3)
        .SetParameter("big", 1234567)
        .SetParameter("half", 0.5f, 0)
        .AddTimestamp()
        .StoreValue("f", 1.25f, 1)
        .Flush();
    // The last argument of the float overload is the count of decimals, with halves rounded up
    // here: 0.5 with none gives "1", and 1.25 with one gives "1.3". The timestamp has two
    // decimals. The value stored under "f" is not part of the event.
    EXPECT_EQ(b.provider.calls.back(),
              R"(Log(N, {"x": "2.50", "n": "-3", "big": "1234567", "half": "1", "timestamp": "12.35"}))");
    EXPECT_EQ(Analytics().GetValue("f"), "1.3");
}

TEST_P(BothControllers, StoredValuesOutliveFlushesAndBecomeParameters) {
    IAnalytics& a = Analytics();
    a.StoreValue("SceneName", "Base").StoreValue("Count", 4);
    a.Create("Other").Flush();
    // The first name is the key of the stored value and the second the name it is sent under. The
    // final flag says whether to remove it from the store; false keeps SceneName for later events.
    a.Create("Map").RetrieveValue("SceneName", "From", false).Flush();
    EXPECT_EQ(b.provider.calls.back(), R"(Log(Map, {"From": "Base"}))");
    EXPECT_TRUE(a.HasValue("SceneName"));

    // A missing value is replaced by the given default, where RetrieveValue would throw.
    a.Create("Map").TryRetrieveValue("Missing", "From", "None", true).Flush();
    EXPECT_EQ(b.provider.calls.back(), R"(Log(Map, {"From": "None"}))");

    // The true flag removes Count once it has been sent, while StoreAndRetrieveValue both sends
    // the value as "Kept" and leaves it stored under K.
    a.Create("Map").TryRetrieveValue("Count", "N", "None", true).StoreAndRetrieveValue("K", "v", "Kept").Flush();
    EXPECT_EQ(b.provider.calls.back(), R"(Log(Map, {"N": "4", "Kept": "v"}))");
    EXPECT_FALSE(a.HasValue("Count"));
    EXPECT_EQ(a.GetValue("K"), "v");

    std::string out;
    // This form writes to a variable instead of an event, so it works with no event open, as here
    // after the last flush.
    a.RetrieveValue("SceneName", Zelk::Analytics::OutValue{out}, true);
    EXPECT_EQ(out, "Base");
    EXPECT_FALSE(a.HasValue("SceneName"));
}

TEST_P(BothControllers, CreateWithParametersCopiesThemAndRefusesWhileAnEventIsOpen) {
    AnalyticsParameters given;
    given.Set("a", AnalyticsValue("1"));
    // A value given as an integer stays one and is sent as 2 without quotes, unlike a number
    // passed to SetParameter. Setting "a" again replaces its value and keeps its place before "b".
    given.Set("b", AnalyticsValue(std::int64_t{2}));
    Analytics().Create("E", given).SetParameter("a", "3").Flush();
    EXPECT_EQ(b.provider.calls.back(), R"(Log(E, {"a": "3", "b": 2}))");
}

TEST_P(BothControllers, MisuseFailsWithItsMessage) {
    struct Case {
        const char* message;
        std::function<void(IAnalytics&)> misuse;
    };
    // Depth is checked at two points. A third sub-event can be opened but makes Flush fail, and a
    // fourth is refused by SubEvent itself. The form of Create that takes parameters refuses while
    // another event is open.
    const Case cases[] = {
        {"Create event before flush it.", [](IAnalytics& a) { a.Flush(); }},
        {"Flush \"Open\" event before create new \"New\"!",
         [](IAnalytics& a) { a.Create("Open").Create("New", AnalyticsParameters{}); }},
        {"To much children here!",
         [](IAnalytics& a) { a.Create("A").SubEvent("1").SubEvent("2").SubEvent("3").Flush(); }},
        {"Event children count is larger than 2! Analytics work best at 5(2+3) level deep.",
         [](IAnalytics& a) { a.Create("A").SubEvent("1").SubEvent("2").SubEvent("3").SubEvent("4"); }},
        {"Parameter Gone not stored!", [](IAnalytics& a) { a.Create("A").RetrieveValue("Gone", "x", false); }},
        {"Parameter Gone not stored!",
         [](IAnalytics& a) {
             std::string out;
             a.RetrieveValue("Gone", Zelk::Analytics::OutValue{out}, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A misuse can leave an event open, as the "Open" case does, so each case gets its own
        // builder to keep that from changing the next one.
        Builder fresh;
        IAnalytics& a = GetParam() ? static_cast<IAnalytics&>(fresh.debug) : fresh.release;
        try {
            c.misuse(a);
            FAIL() << "no failure";
        } catch (const Platform::Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        // The refusals happen before the back end is called, so no half-built event is sent.
        EXPECT_TRUE(fresh.provider.calls.empty());
    }
}

TEST_P(BothControllers, AFailedChainLeavesWhatItHadForTheNextCreate) {
    IAnalytics& a = Analytics();
    a.Create("A").SetParameter("p", "1").SubEvent("B");
    b.provider.failure = "offline";
    // The builder is emptied only after the back end has taken the event, so an exception from the
    // provider leaves it as it was.
    EXPECT_THROW(a.Flush(), std::runtime_error);
    b.provider.failure.reset();
    // The failed event stays open with its sub-event and parameters; Create renames it only.
    a.Create("Next").Flush();
    EXPECT_EQ(b.provider.calls.back(), R"(Log(Next, {"B": {"p": "1"}}))");
    a.Create("Clean").Flush();
    EXPECT_EQ(b.provider.calls.back(), "Log(Clean)");
}

// Revenue does not need or disturb an open event: it is sent at once, and the event opened before
// it still flushes with its parameter.
TEST_P(BothControllers, RevenueGoesStraightToTheBackEnd) {
    Analytics().Create("Open").SetParameter("p", "1");
    Analytics().Revenue("gems", 1.99, "USD", "r");
    EXPECT_EQ(b.provider.calls, (std::vector<std::string>{"Revenue(gems, 1.990000, USD, r)"}));
    Analytics().Flush();
    EXPECT_EQ(b.provider.calls.back(), R"(Log(Open, {"p": "1"}))");
}

INSTANTIATE_TEST_SUITE_P(Controllers, BothControllers, ::testing::Values(false, true),
                         [](const auto& testInfo) { return testInfo.param ? "Debug" : "Release"; });

TEST(DebugAnalyticsController, RendersEveryFlushForTheDebugScreensBeforeSendingIt) {
    Builder b;
    std::vector<Zelk::Analytics::DebugConsoleElement> elements;
    std::vector<std::string> bypassed;
    b.console.Subscribe([&](const Zelk::Analytics::DebugConsoleElement& e) { elements.push_back(e); });
    b.console.SubscribeByPass([&](const Zelk::Analytics::SentEvent& e) { bypassed.push_back(e.Name); });
    std::vector<std::string> told;
    std::vector<std::size_t> sentBefore; // how many events the back end had when the callback ran
    // The token identifies this callback and is needed to unsubscribe it further down.
    auto token = b.debug.Subscribe([&](const std::string& name, const std::string& text) {
        told.push_back(name + "|" + text);
        sentBefore.push_back(b.provider.calls.size());
    });
    b.time.SetRealtimeSinceStartup(3.0);
    b.debug.Create("A").SubEvent("B").SubEvent("C").SetParameter("p", 5).Flush();
    b.debug.Create("Dog").SetParameter("a", "1").SetParameter("b", "2").Flush();

    // Nested events are shown as one dotted name, A.B.C, with the parameters of the innermost.
    // Several parameters follow one another without a separator, which gives "a -> 1b -> 2".
    EXPECT_EQ(told, (std::vector<std::string>{"A.B.C|p -> 5", "Dog|a -> 1b -> 2"}));
    // The counts 0 and 1 prove the order: when the callback for an event runs, the back end has
    // not received that event yet.
    EXPECT_EQ(sentBefore, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(bypassed, (std::vector<std::string>{"A.B.C", "Dog"}));
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].Name, "A.B.C");
    EXPECT_EQ(elements[0].ConsoleType, Zelk::Analytics::EConsoleType::Analytics);
    EXPECT_TRUE(elements[0].Multiline);
    ASSERT_EQ(elements[0].Parameters.size(), 1u);
    EXPECT_EQ(elements[0].Parameters[0].ToText(), "p -> 5");

    const auto& sent = b.debug.Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Timestamp, 3.0f);
    EXPECT_EQ(sent[0].Name, "A.B.C");
    const auto* p2 = sent[0].Parameters.Find("p");
    ASSERT_NE(p2, nullptr);
    EXPECT_THAT(p2->Text(), ::testing::Pointee(std::string("5"))); // a copy: the builder's own map was emptied
    // The trace is expected to name this source file, so renaming the file means changing this
    // text too.
    EXPECT_NE(sent[0].Stacktrace.find("AnalyticsControllerTest.cpp"), std::string::npos) << sent[0].Stacktrace;
    EXPECT_EQ(b.provider.calls.size(), 2u);

    EXPECT_TRUE(b.debug.Unsubscribe(token));
    b.debug.Dispose();
    // With the subscription ended and the controller disposed, a flush still works: the callback
    // is not told, so its count stays at 2, but the event joins the sent list as the third.
    b.debug.Create("Quiet").Flush();
    EXPECT_EQ(told.size(), 2u);
    EXPECT_EQ(b.debug.Sent().size(), 3u);
}

TEST(DebugConsole, EachHookHoldsOneCallbackAndOfTheShortFormsOnlyLogForwards) {
    Zelk::Analytics::DebugConsole console;
    std::vector<std::string> seen;
    console.Subscribe([&](const Zelk::Analytics::DebugConsoleElement&) { seen.push_back("first"); });
    // Takes the place of the callback above, so "first" must not appear in the results. The text
    // it records is the name, then + or - for multiline, then the number of the console type.
    console.Subscribe([&](const Zelk::Analytics::DebugConsoleElement& e) {
        seen.push_back(e.Name + (e.Multiline ? "+" : "-") + std::to_string(static_cast<int>(e.ConsoleType)));
    });
    // Of the five calls without a multiline argument, only Log reaches the callback.
    console.Analytics("a", {});
    console.Statistics("s", {});
    console.Warning("w", {});
    console.Error("e", {});
    console.Log("l", {});
    // With the multiline flag given, Error and Statistics are forwarded as well: true gives the
    // "+" in "E+32" and false the "-" in "S-4".
    console.Error("E", true, {});
    console.Statistics("S", false, {});
    EXPECT_EQ(seen, (std::vector<std::string>{"l-8", "E+32", "S-4"}));
    // Removes the callback, so the calls below have nobody to tell and must simply do nothing.
    console.Reset();
    console.Log("after", {});
    console.ByPass({});
    EXPECT_EQ(seen.size(), 3u);
}

} // namespace
