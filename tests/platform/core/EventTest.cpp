/*
 * Pins down how an event behaves when its handlers change it in mid-fire by subscribing,
 * unsubscribing or throwing. Handlers record their runs in locals captured by reference, which the
 * tests compare after firing.
 */
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Event, CallsHandlersInSubscriptionOrder) {
    Platform::Event<int> event;
    std::vector<int> calls;
    event.Subscribe([&](int v) { calls.push_back(v * 10 + 1); });
    event.Subscribe([&](int v) { calls.push_back(v * 10 + 2); });
    event.Fire(3);
    EXPECT_EQ(calls, (std::vector<int>{31, 32}));
}

TEST(Event, UnsubscribeInsideHandlerStopsLaterCallsOfThatHandler) {
    Platform::Event<> event;
    std::vector<int> calls;
    Platform::Event<>::Token second = 0;
    event.Subscribe([&] {
        calls.push_back(1);
        event.Unsubscribe(second);
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    event.Fire();
    event.Fire();
    EXPECT_EQ(calls, (std::vector<int>{1, 1}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, HandlerAddedWhileFiringWaitsForNextFire) {
    Platform::Event<> event;
    int late = 0;
    event.Subscribe([&] {
        if (late == 0) event.Subscribe([&] { ++late; });
    });
    event.Fire();
    EXPECT_EQ(late, 0);
    // The first handler still sees late at 0 and subscribes once more, but that handler waits too,
    // so late ends at 1.
    event.Fire();
    EXPECT_EQ(late, 1);
}

TEST(Event, SelfUnsubscribeAndExceptionLeaveEventUsable) {
    Platform::Event<> event;
    int calls = 0;
    Platform::Event<>::Token self = 0;
    self = event.Subscribe([&] {
        ++calls;
        event.Unsubscribe(self);
        throw 42;
    });
    // The removal made inside the handler must hold although the exception cuts the fire short, or
    // the next fire would count a second call.
    EXPECT_THROW(event.Fire(), int);
    EXPECT_TRUE(event.Empty());
    event.Fire();
    EXPECT_EQ(calls, 1);
}

} // namespace
