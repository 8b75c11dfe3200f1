// Adverts on the frame loop allocate nothing once warmed up: idle frames, a whole showing with its
// events, and the impression drained by the main thread.

#include "platform/ads/ImpressionQueue.h"
#include "platform/ads/OfflineMediation.h"
#include "platform/engine/Time.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AdvertAllocation, ShowingsAndTheirImpressionsAllocateNothingOnceWarm) {
    Platform::Engine::EngineTime time;
    Platform::Ads::OfflineMediation mediation(time);
    Platform::Ads::ImpressionQueue queue(mediation);
    bool available = false;
    int closed = 0;
    int opened = 0;
    mediation.OnRewardedVideoOpened().Subscribe([&] { ++opened; });
    mediation.OnRewardedVideoAvailabilityChanged().Subscribe([&](bool value) { available = value; });
    mediation.OnRewardedVideoClosed().Subscribe([&] { ++closed; });
    std::vector<Platform::Ads::Impression> batch;
    int paid = 0;
    // Ten seconds of frames at 30 a second, a rewarded video shown whenever one is there.
    auto play = [&] {
        for (int frame = 0; frame < 300; ++frame) {
            time.BeginFrame(1.0 / 30.0);
            mediation.Update();
            if (available) mediation.ShowRewardedVideo();
            queue.Drain(batch);
            paid += static_cast<int>(batch.size());
        }
    };
    mediation.Start("key");
    // Warm: the queue and the drained batch swap buffers, so each holds one after two impressions.
    play();
    play();
    ASSERT_GT(closed, 1);

    const int closedBefore = closed;
    const Support::Counting::Scope allocations;
    play();
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_GT(closed, closedBefore);
    EXPECT_EQ(paid, opened) << "one impression a showing";
}

} // namespace
