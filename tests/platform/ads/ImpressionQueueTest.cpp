/*
 * Checks how paid impressions travel from a mediation's impression event, through the queue, into
 * a batch the reader owns. The queue subscribes when it is built and is off the event once
 * destroyed, so its lifetime decides what it receives. Two tests raise impressions from other
 * threads while the main thread drains, and the last one works on the event alone, without a
 * queue.
 */
#include "platform/ads/ImpressionQueue.h"

#include "platform/core/Exception.h"
#include "support/ads/FakeMediation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using Platform::Ads::Impression;
using Platform::Ads::ImpressionQueue;
using Support::Ads::FakeMediation;

TEST(ImpressionQueueTest, QueuesPaidImpressionsInOrderAndDrainsThemOnce) {
    FakeMediation mediation;
    ImpressionQueue queue(mediation);
    mediation.RaiseImpression("First", 0.5);
    mediation.RaiseImpression("Unpaid", std::nullopt);
    mediation.RaiseImpression("Second", 0.0);

    // The batch starts with a stale entry to show that draining replaces the contents rather than
    // appending: three raised, one without revenue, so two come out. A revenue of 0.0 still counts
    // as paid.
    std::vector<Impression> batch{{"left over", 9.0}};
    queue.Drain(batch);
    ASSERT_EQ(batch.size(), 2u) << "one without a revenue is not queued; the batch's old contents go";
    EXPECT_EQ(batch[0].AdNetwork, "First");
    EXPECT_EQ(batch[0].Revenue, 0.5);
    EXPECT_EQ(batch[1].AdNetwork, "Second");
    EXPECT_TRUE(queue.Empty());
    queue.Drain(batch);
    EXPECT_TRUE(batch.empty());
}

TEST(ImpressionQueueTest, StopsListeningWhenItGoes) {
    FakeMediation mediation;
    { ImpressionQueue queue(mediation); }
    EXPECT_TRUE(mediation.OnImpressionSucceeded().Empty());
    mediation.RaiseImpression("After", 1.0); // would write into the queue that is gone
}

// Two SDK threads report a bounded burst while the main thread drains once a "frame": every
// impression arrives exactly once, each thread's in the order it sent them.
TEST(ImpressionQueueTest, CarriesABurstFromOtherThreadsWhileTheMainThreadDrains) {
    constexpr int PerThread = 2000;
    FakeMediation mediation;
    ImpressionQueue queue(mediation);
    std::atomic<int> running{2};
    auto produce = [&](std::string network) {
        for (int i = 0; i < PerThread; ++i) mediation.RaiseImpression(network, static_cast<double>(i));
        running.fetch_sub(1);
    };
    std::thread first(produce, "A");
    std::thread second(produce, "B");

    std::vector<Impression> batch;
    // Starting at -1 lets the first revenue, 0.0, pass the same check as the rest: it must be
    // exactly one above the last from that thread. A lost, repeated or swapped impression breaks
    // the chain.
    std::vector<double> lastOf(2, -1.0);
    int received = 0;
    bool inOrder = true;
    for (bool done = false; !done;) {
        // Read before draining, not after: an impression raised between the drain and a later read
        // would otherwise be left in the queue when the loop ends.
        done = running.load() == 0; // a drain after both stopped collects the rest
        queue.Drain(batch);
        for (const Impression& impression : batch) {
            double& last = lastOf[impression.AdNetwork == "A" ? 0 : 1];
            inOrder = inOrder && impression.Revenue == last + 1.0;
            last = impression.Revenue;
            ++received;
        }
        if (!done) std::this_thread::yield();
    }
    first.join();
    second.join();
    EXPECT_EQ(received, 2 * PerThread);
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(queue.Empty());
}

// An owner may go while an SDK thread is reporting: once its queue is gone, nothing reaches it.
TEST(ImpressionQueueTest, ComesAndGoesWhileAnotherThreadReports) {
    FakeMediation mediation;
    std::atomic<bool> stop{false};
    std::thread sdk([&] {
        while (!stop.load()) mediation.RaiseImpression("Busy", 1.0);
    });
    std::vector<Impression> batch;
    for (int i = 0; i < 200; ++i) {
        // Each round subscribes and unsubscribes while the other thread is raising, so destruction
        // can overlap a report.
        ImpressionQueue queue(mediation);
        std::this_thread::yield();
        queue.Drain(batch);
    }
    stop.store(true);
    sdk.join();
    EXPECT_TRUE(mediation.OnImpressionSucceeded().Empty());
}

TEST(ImpressionEventTest, AHandlerCannotChangeTheEventItIsCalledFrom) {
    Platform::Ads::ImpressionEvent event;
    // Declared ahead of the subscription so the handler can capture it by reference; it holds the
    // real token by the time Fire calls the handler.
    Platform::Ads::ImpressionEvent::Token token = 0;
    token = event.Subscribe([&](const Platform::Ads::ImpressionData&) { event.Unsubscribe(token); });
    EXPECT_THROW(event.Fire({"Net", 1.0}), Platform::Exception);
    EXPECT_TRUE(event.Unsubscribe(token)) << "the lock was let go and the handler is still there";
    EXPECT_FALSE(event.Unsubscribe(token));
}

} // namespace
