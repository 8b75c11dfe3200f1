// A subscription made after another was dropped takes the dropped one's slot: a pooled object
// enabled and disabled over and over subscribes without allocating once warm.

#include "platform/core/Event.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(EventAllocation, SubscribingAgainAfterAnUnsubscribeAllocatesNothing) {
    Platform::Event<> event;
    int calls = 0;
    const auto handler = [&calls] { ++calls; };
    const Platform::Event<>::Token kept = event.Subscribe(handler);
    Platform::Event<>::Token token = event.Subscribe(handler);
    event.Unsubscribe(token);
    {
        const Support::Counting::Scope counted;
        for (int i = 0; i < 50; ++i) {
            token = event.Subscribe(handler);
            event.Fire();
            event.Unsubscribe(token);
        }
        EXPECT_EQ(counted.Count(), 0u);
    }
    // Every fire reached both handlers; the kept one still answers, the dropped ones do not.
    EXPECT_EQ(calls, 100);
    event.Fire();
    EXPECT_EQ(calls, 101);
    EXPECT_TRUE(event.Unsubscribe(kept));
    EXPECT_FALSE(event.Unsubscribe(token));
}

// The first unsubscribe of a subscriber that came while no slot was spare (a held element let go
// as the step aims at the next one) allocates nothing either.
TEST(EventAllocation, UnsubscribingAllocatesNothing) {
    Platform::Event<> event;
    std::vector<Platform::Event<>::Token> tokens;
    for (int i = 0; i < 5; ++i) tokens.push_back(event.Subscribe([] {}));
    const Support::Counting::Scope counted;
    for (const Platform::Event<>::Token token : tokens) EXPECT_TRUE(event.Unsubscribe(token));
    EXPECT_EQ(counted.Count(), 0u);
    EXPECT_TRUE(event.Empty());
}

// A slot dropped while the event fires is taken again only after the fire, and a cleared event
// hands all its slots on.
TEST(EventAllocation, SlotsDroppedDuringAFireOrByAClearAreReused) {
    Platform::Event<> event;
    int calls = 0;
    Platform::Event<>::Token self = 0;
    self = event.Subscribe([&] {
        ++calls;
        event.Unsubscribe(self);
    });
    event.Fire();
    event.Subscribe([&calls] { ++calls; });
    event.Subscribe([&calls] { ++calls; });
    event.Clear();
    EXPECT_TRUE(event.Empty());
    {
        const Support::Counting::Scope counted;
        event.Subscribe([&calls] { calls += 10; });
        event.Subscribe([&calls] { calls += 10; });
        EXPECT_EQ(counted.Count(), 0u);
    }
    event.Subscribe([&calls] { calls += 10; });
    event.Fire();
    EXPECT_EQ(calls, 31);
    EXPECT_EQ(event.Count(), 3u);
}

} // namespace
