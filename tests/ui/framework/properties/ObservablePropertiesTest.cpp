// The presenters' observable values, events, function slots and collections: order of calls, the
// identity of listeners, changes of the list while it is walked, and the failure messages.

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/FuncProperty.h"
#include "ui/framework/properties/MutableCollectionProperty.h"
#include "ui/framework/properties/MutableProperty.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Dudero::Delegate;
using Dudero::EventProperty;
using Dudero::FuncProperty;
using Dudero::MutableCollectionProperty;
using Dudero::MutableProperty;

// A view that records what it was told, in order, under its own name.
struct Recorder {
    std::string name;
    // The log belongs to the fixture and is shared, so one list shows the order of calls across
    // several recorders.
    std::vector<std::string>* log;

    void OnBool(const bool& value) { log->push_back(name + "=" + (value ? "true" : "false")); }
    void OnInt(const int& value) { log->push_back(name + "=" + std::to_string(value)); }
    void OnEvent() { log->push_back(name); }
};

template <typename T>
Delegate<void(const T&)> IntListener(Recorder& r) {
    // Each call makes a new delegate from the same receiver and method. The tests rely on two such
    // delegates counting as the same listener, which is why they needn't keep the first one to
    // unsubscribe it.
    return Delegate<void(const T&)>::template Bind<&Recorder::OnInt>(r);
}

Delegate<void(const bool&)> BoolListener(Recorder& r) {
    return Delegate<void(const bool&)>::Bind<&Recorder::OnBool>(r);
}

// Turns a failure into its message so that it can be compared as text. Only Platform::Exception is
// caught; anything else escapes and fails the test. The marker at the end keeps a call that didn't
// fail from passing as one with an empty message.
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Platform::Exception& e) {
        return e.what();
    }
    return "<no failure>";
}

struct Log : ::testing::Test {
    std::vector<std::string> log;
    Recorder a{"A", &log}, b{"B", &log}, c{"C", &log};
};

TEST_F(Log, SettingAValueAlwaysCallsEveryListenerInOrderEvenWhenEqual) {
    MutableProperty<bool> visible;
    // The second argument tells whether to call the listeners at once; with false, the log stays
    // empty until a value is set.
    visible.Subscribe(BoolListener(a), false);
    visible.Subscribe(BoolListener(b), false);
    visible.Value(true);
    // The same value again is still told to both, hence four entries, not two.
    visible.Value(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A=true", "B=true", "A=true", "B=true"}));
    EXPECT_TRUE(visible.Value());
}

TEST_F(Log, SubscribingWithAndCallCallsTheEarlierListenersToo) {
    MutableProperty<int> count(5);
    EXPECT_TRUE(log.empty()); // an initial value calls nobody
    count.Subscribe(IntListener<int>(a), false);
    count.Subscribe(IntListener<int>(b), false);
    // The new listener joins the list first and then the whole list is called with the current
    // value, so A and B hear 5 again along with C.
    count.Subscribe(IntListener<int>(c), true);
    EXPECT_EQ(log, (std::vector<std::string>{"A=5", "B=5", "C=5"}));
}

TEST_F(Log, OneOperationOfOneReceiverIsOneListenerHoweverOftenItIsMade) {
    MutableProperty<bool> flag;
    flag.Subscribe(BoolListener(a), false);
    const std::string message = MessageOf([&] { flag.Subscribe(BoolListener(a), false); });
    EXPECT_EQ(message, "Already subscribed! Dudero::MutableProperty<bool> -> (anonymous namespace)::Recorder");
    EXPECT_EQ(flag.ListenerCount(), 1u);
    // Another receiver of the same class, or another operation, is another listener.
    flag.Subscribe(BoolListener(b), false);
    // The receiver is still a, but the lambda is a different operation than OnBool, so this counts
    // as the third listener.
    flag.Subscribe(Delegate<void(const bool&)>::Of(a, [](const bool&) {}), false);
    EXPECT_EQ(flag.ListenerCount(), 3u);
    // A listener made again unsubscribes the first.
    flag.Unsubscribe(BoolListener(a));
    EXPECT_EQ(flag.ListenerCount(), 2u);
}

TEST_F(Log, TheFailureTableOfSubscribeAndUnsubscribe) {
    // All rows of the table work on these same objects and run in order, so a row starts from what
    // the earlier ones left subscribed.
    MutableProperty<int> value;
    EventProperty<> plain;
    EventProperty<int> typed;
    FuncProperty<int, int> func;
    MutableCollectionProperty<int> items;
    auto onItem = IntListener<int>(a);
    auto onOther = IntListener<int>(b);
    auto onEvent = Delegate<void()>::Bind<&Recorder::OnEvent>(a);
    auto text = Delegate<int(const int&)>::Of(a, [](const int& i) { return i; });
    auto other = Delegate<int(const int&)>::Of(b, [](const int&) { return 0; });
    const std::string recorder = "(anonymous namespace)::Recorder";

    struct Case {
        const char* what;
        std::function<void()> call;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"value unsubscribe", [&] { value.Unsubscribe(onItem); },
         "Not subscribed! Dudero::MutableProperty<int> -> " + recorder},
        {"event subscribe twice",
         [&] {
             plain.Subscribe(onEvent);
             plain.Subscribe(onEvent);
         },
         "Already subscribed! Dudero::EventProperty -> " + recorder},
        {"event unsubscribe",
         [&] {
             // The row before left onEvent subscribed; Dispose drops it, so that the unsubscribe
             // finds nothing.
             plain.Dispose();
             plain.Unsubscribe(onEvent);
         },
         "Not subscribed! Dudero::EventProperty -> " + recorder},
        {"typed event subscribe twice",
         [&] {
             typed.Subscribe(onItem);
             typed.Subscribe(onItem);
         },
         "Already subscribed! Dudero::EventProperty<int> -> " + recorder},
        {"typed event unsubscribe", [&] { typed.Unsubscribe(onOther); },
         "Not subscribed! Dudero::EventProperty<int> -> " + recorder},
        {"function held",
         [&] {
             func.Subscribe(text);
             // The slot holds a single function, so even a different one is refused. The message
             // names both receivers, the one held and the one turned away.
             func.Subscribe(other);
         },
         "Already subscribed! Dudero::FuncProperty<int, int> -> " + recorder + ", to " + recorder},
        {"no function",
         [&] {
             func.Dispose();
             // Unsubscribe takes no delegate, so this message has no receiver to name.
             func.Unsubscribe();
         },
         "Not subscribed! Dudero::FuncProperty<int, int>!"},
        {"collection change twice",
         [&] {
             // An empty delegate skips its half of the call: here only the change listener is
             // touched. After this row and the next, onItem hears changes and onOther hears
             // removals, which is why the two "absent" rows ask for them the other way round.
             items.Subscribe(onItem, {});
             items.Subscribe(onItem, {});
         },
         "OnChange already subscribed! Dudero::MutableCollectionProperty<int> -> " + recorder},
        {"collection removed twice",
         [&] {
             items.Subscribe({}, onOther);
             items.Subscribe({}, onOther);
         },
         "Removed already subscribed! Dudero::MutableCollectionProperty<int> -> " + recorder},
        {"collection change absent", [&] { items.Unsubscribe(onOther, {}); },
         "OnChange not subscribed! Dudero::MutableCollectionProperty<int> -> " + recorder},
        {"collection removed absent", [&] { items.Unsubscribe({}, onItem); },
         "OnRemoved not subscribed! Dudero::MutableCollectionProperty<int> -> " + recorder},
    };
    for (const Case& test : cases) EXPECT_EQ(MessageOf(test.call), test.message) << test.what;
    // The first of the collection's two steps stays done when the second fails.
    MutableCollectionProperty<int> pair;
    pair.Subscribe({}, onOther);
    // The change listener is added first, then the removal listener fails as a duplicate. The Add
    // below shows that onItem was kept: it logs A=1.
    EXPECT_NE(MessageOf([&] { pair.Subscribe(onItem, onOther); }), "<no failure>");
    pair.Add(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A=1"}));
}

TEST_F(Log, ANestedSetRunsToItsEndAndTheLaterListenersGetTheNewestValue) {
    MutableProperty<int> level;
    level.Subscribe(IntListener<int>(a), false);
    auto raise = Delegate<void(const int&)>::Of(b, [&](const int& value) {
        log.push_back("B=" + std::to_string(value));
        // The check stops the recursion: the nested call arrives with 2 and sets nothing more.
        if (value == 1) level.Value(2);
    });
    level.Subscribe(raise, false);
    level.Subscribe(IntListener<int>(c), false);
    level.Value(1);
    // A and B hear 1, then B's set of 2 runs through A, B and C before the outer walk goes on. C's
    // turn in that outer walk comes last and passes the current value, so C hears 2 twice and
    // never 1.
    EXPECT_EQ(log, (std::vector<std::string>{"A=1", "B=1", "A=2", "B=2", "C=2", "C=2"}));
}

TEST_F(Log, ChangingTheListWhileItIsWalkedFailsWhenTheWalkMovesOn) {
    struct Case {
        const char* what;
        bool last; // the changing listener is the last one
        std::function<void(MutableProperty<int>&, Delegate<void(const int&)>&)> change;
    };
    const std::vector<Case> cases = {
        {"self-unsubscribe", false,
         [](MutableProperty<int>& p, Delegate<void(const int&)>& self) { p.Unsubscribe(self); }},
        {"self-unsubscribe as the last", true,
         [](MutableProperty<int>& p, Delegate<void(const int&)>& self) { p.Unsubscribe(self); }},
        {"subscribe another", false,
         [this](MutableProperty<int>& p, Delegate<void(const int&)>&) { p.Subscribe(IntListener<int>(c), false); }},
        {"dispose", false, [](MutableProperty<int>& p, Delegate<void(const int&)>&) { p.Dispose(); }},
        {"dispose as the last", true, [](MutableProperty<int>& p, Delegate<void(const int&)>&) { p.Dispose(); }},
    };
    for (const Case& test : cases) {
        log.clear();
        MutableProperty<int> value;
        // Declared before it is assigned because the lambda captures it by reference and hands it
        // to the change, which needs the finished delegate to unsubscribe it.
        Delegate<void(const int&)> self;
        // The lambda owns state of its own, so a use of freed listeners would show under the sanitizer.
        self = Delegate<void(const int&)>::Of(a, [&, test, padding = std::string(64, 'x')](const int&) {
            // The zero-length piece adds nothing to the entry; it only makes the lambda read its
            // own padding before the list changes.
            log.push_back("change" + padding.substr(0, 0));
            test.change(value, self);
        });
        if (!test.last) {
            value.Subscribe(self, false);
            value.Subscribe(IntListener<int>(b), false);
        } else {
            value.Subscribe(IntListener<int>(b), false);
            value.Subscribe(self, false);
        }
        // The failure comes after the listener returns, when the walk tries to go on. It comes
        // even if the changing listener was the last and nobody was left to call.
        EXPECT_THROW(value.Value(7), Platform::Exception) << test.what;
        // As the first listener, the change keeps B from being called; as the last, B has already
        // heard 7.
        const std::vector<std::string> expected =
            test.last ? std::vector<std::string>{"B=7", "change"} : std::vector<std::string>{"change"};
        EXPECT_EQ(log, expected) << test.what;
    }
}

TEST_F(Log, AFailingListenerEndsTheWalkAndTheValueStaysSet) {
    MutableProperty<int> value;
    value.Subscribe(Delegate<void(const int&)>::Of(a, [](const int&) { throw Platform::Exception("view broke"); }),
                    false);
    value.Subscribe(IntListener<int>(b), false);
    EXPECT_THROW(value.Value(3), Platform::Exception);
    // The value is stored before the listeners are called, so their failure doesn't undo it. B
    // comes after the failing one and hears nothing.
    EXPECT_EQ(value.Value(), 3);
    EXPECT_TRUE(log.empty());
    // The walk that failed left nothing behind: the next set runs normally up to the same point.
    EXPECT_THROW(value.Fire(), Platform::Exception);
}

TEST_F(Log, DisposeCallsNobodyAndGoesBackToTheDefault) {
    MutableProperty<std::string> text("hello");
    text.Subscribe(Delegate<void(const std::string&)>::Of(a, [this](const std::string& v) { log.push_back(v); }),
                   false);
    // Dispose drops the listeners as well as the value, so the Fire below reaches nobody.
    text.Dispose();
    EXPECT_EQ(text.Value(), "");
    text.Fire();
    EXPECT_TRUE(log.empty());

    EventProperty<> event;
    event.Fire(); // nobody listens: nothing happens
    event.Subscribe(Delegate<void()>::Bind<&Recorder::OnEvent>(a));
    event.Subscribe(Delegate<void()>::Bind<&Recorder::OnEvent>(b));
    event.Fire();
    event.Dispose();
    event.Fire();
    // Of the three Fire calls only the middle one had listeners: the first came before them and
    // the last after Dispose.
    EXPECT_EQ(log, (std::vector<std::string>{"A", "B"}));

    EventProperty<int> typed;
    typed.Subscribe(IntListener<int>(c));
    typed.Fire(4);
    EXPECT_EQ(log.back(), "C=4");
}

TEST(FuncPropertyTest, CallsTheHeldFunctionEveryTimeAndFailsWithoutOne) {
    FuncProperty<int, int> cell;
    EXPECT_THROW(cell.Get(1), Platform::Exception);
    int calls = 0;
    // Serves only as the receiver that gives the delegate its identity; its value is never read.
    int key = 0;
    cell.Subscribe(Delegate<int(const int&)>::Of(key, [&calls](const int& i) {
        ++calls;
        return i * 10;
    }));
    EXPECT_EQ(cell.Get(2), 20);
    // The same argument runs the function again, as the count of 2 shows: results are not
    // remembered.
    EXPECT_EQ(cell.Get(2), 20);
    EXPECT_EQ(calls, 2);
    // A second function is refused and the first is kept.
    EXPECT_THROW(cell.Subscribe(Delegate<int(const int&)>::Of(calls, [](const int&) { return 0; })),
                 Platform::Exception);
    EXPECT_EQ(cell.Get(3), 30);
    cell.Unsubscribe();
    EXPECT_THROW(cell.Get(1), Platform::Exception);
}

TEST_F(Log, CollectionRemoveOfAnAbsentValueStillTellsAndClearTellsNobody) {
    MutableCollectionProperty<int> items;
    // The first listener hears values added or set, the second values removed.
    items.Subscribe(IntListener<int>(a), IntListener<int>(b));
    items.Add(1);
    items.Add(2);
    items.Set(0, 5);
    // 9 is not in the list, yet B is told of it while the count stays at 2.
    items.Remove(9);
    EXPECT_EQ(items.Count(), 2);
    // The items were 5 and 2 after the Set, so removing 5 moves 2 to index 0.
    items.Remove(5);
    EXPECT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Get(0), 2);
    items.Clear();
    EXPECT_EQ(items.Count(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"A=1", "A=2", "A=5", "B=9", "B=5"}));
    // The list is empty by now, so even index 0 is out of range for Set, as -1 is for Get.
    EXPECT_THROW(items.Set(0, 1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(items.Get(-1), Platform::ArgumentOutOfRangeException);
}

} // namespace
