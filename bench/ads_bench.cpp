// The store SDKs' per-frame paths: impressions raised on the SDK's side and drained by the main
// thread once a frame, against the bare mutex and vector they stand on; and an idle frame of the
// offline adverts and the billing client. Allocations per frame must be 0 once warmed up.
#include "platform/ads/ImpressionQueue.h"
#include "platform/ads/OfflineMediation.h"
#include "platform/billing/BillingClient.h"
#include "platform/billing/FakeBillingStore.h"
#include "platform/engine/Time.h"

#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <mutex>
#include <vector>

namespace {

constexpr int PerFrame = 8;

// Warms the frame up, then runs it once per iteration and reports items (impressions, when the
// frame raises any) and allocations per frame.
template <typename TFrame>
void RunFrames(benchmark::State& state, int itemsPerFrame, TFrame&& frame) {
    for (int i = 0; i < 10; ++i) frame();
    const std::size_t before = Support::Counting::allocations;
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    const auto allocations = static_cast<double>(Support::Counting::allocations - before);
    if (itemsPerFrame > 0) state.SetItemsProcessed(frames * itemsPerFrame);
    state.counters["allocs_per_frame"] = frames > 0 ? allocations / static_cast<double>(frames) : 0.0;
}

void BM_ImpressionQueue(benchmark::State& state) {
    Platform::Engine::EngineTime time;
    Platform::Ads::OfflineMediation mediation(time);
    Platform::Ads::ImpressionQueue queue(mediation);
    const Platform::Ads::ImpressionData data{"Offline", 0.01};
    std::vector<Platform::Ads::Impression> batch;
    double paid = 0.0;
    auto frame = [&] {
        for (int i = 0; i < PerFrame; ++i) mediation.OnImpressionSucceeded().Fire(data);
        queue.Drain(batch);
        for (const auto& impression : batch) paid += impression.Revenue;
    };
    RunFrames(state, PerFrame, frame);
    benchmark::DoNotOptimize(paid);
}
BENCHMARK(BM_ImpressionQueue);

// The reference: the same pushes under a bare mutex into a vector, swapped out once a frame.
void BM_MutexVectorReference(benchmark::State& state) {
    std::mutex mutex;
    std::vector<Platform::Ads::Impression> pending;
    std::vector<Platform::Ads::Impression> batch;
    const Platform::Ads::ImpressionData data{"Offline", 0.01};
    double paid = 0.0;
    auto frame = [&] {
        for (int i = 0; i < PerFrame; ++i) {
            const std::lock_guard lock(mutex);
            pending.push_back({data.AdNetwork, *data.Revenue});
        }
        batch.clear();
        {
            const std::lock_guard lock(mutex);
            batch.swap(pending);
        }
        for (const auto& impression : batch) paid += impression.Revenue;
    };
    RunFrames(state, PerFrame, frame);
    benchmark::DoNotOptimize(paid);
}
BENCHMARK(BM_MutexVectorReference);

// A frame with no advert and no purchase under way, as most frames are.
void BM_IdleStoreFrame(benchmark::State& state) {
    Platform::Engine::EngineTime time;
    Platform::Ads::OfflineMediation mediation(time);
    Platform::Billing::FakeBillingStore store(time);
    Platform::Billing::BillingClient billing(store, time);
    mediation.Start("bench");
    billing.Initialize({{"coins", Platform::Billing::EProductType::Consumable}});
    RunFrames(state, 0, [&] {
        time.BeginFrame(1.0 / 60.0);
        mediation.Update();
        billing.Update();
    });
}
BENCHMARK(BM_IdleStoreFrame);

} // namespace
