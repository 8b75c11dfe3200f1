// The craft queue's timing, which the open queue panel and upgrading stations run many times a
// second: a station's five-element queue timed in place by the queue system, beside a plain loop
// over an array of the same elements doing the same arithmetic with the durations at hand.
#include "core/time/Clock.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/queue/StationQueueSystems.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Elements = 5;

// Time stands still at 1,700,000,000, so each pass over the queue is timed against the same moment
// and no element comes closer to its end between passes.
class FixedClock final : public Ecs::IClock {
public:
    float Time() const override { return 0; }
    std::int64_t Timestamp() const override { return 1'700'000'000; }
    double RealtimeTimestamp() const override { return 1'700'000'000.0; }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        // The cast drops the fraction, so an offset of 2.9 seconds adds 2.
        return Timestamp() + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
};

// Builds a blueprint with a single level whose duration grows with the index: 60, 120, 180, 240
// and 300 seconds for the five recipes. The differing lengths keep the summed end times distinct.
Blueprints::BlueprintRef Recipe(int i) {
    auto blueprint = std::make_shared<Blueprints::Blueprint>();
    blueprint->Id = Blueprints::BlueprintId("Recipe." + std::to_string(i));
    Blueprints::BlueprintEntry& level = blueprint->Levels.emplace_back();
    level.Duration = 60.0 * (i + 1);
    level.Result.emplace_back().Item = Zelk::Storekeeper::ItemId("Item." + std::to_string(i));
    return blueprint;
}

// The orders start one second apart from the frozen clock's time, and none is marked complete.
// Recipes must hold at least Elements entries, since it is indexed without a check.
std::vector<Stations::BlueprintQueueElement> Orders(const std::vector<Blueprints::BlueprintRef>& recipes) {
    std::vector<Stations::BlueprintQueueElement> queue;
    for (int i = 0; i < Elements; ++i)
        queue.push_back({recipes[static_cast<std::size_t>(i)]->Id, 1.7e9 + i, 1.0, false});
    return queue;
}

void BM_ProcessQueue(benchmark::State& state) {
    std::vector<Blueprints::BlueprintRef> recipes;
    for (int i = 0; i < Elements; ++i) recipes.push_back(Recipe(i));
    auto definition = std::make_shared<Stations::Station>();
    definition->Id = Stations::StationId("Station.Workbench");
    definition->Blueprints = recipes;
    Stations::StationsDatabaseAsset asset;
    asset.Stations = {definition};
    TradeImplementation::Assets::ProductsDatabaseAsset products;
    Stations::StationsDatabase database({products}, asset);
    FixedClock clock;
    StructureContext structures;
    structures.InitializeEntityIndices();
    Stations::StationQueueChangedSystem timing({clock, database}, structures);
    StructureEntity& station = *structures.CreateEntity();
    station.AddStation(definition->Id);
    const auto orders = Orders(recipes);
    station.AddBlueprintQueue(std::make_shared<std::vector<Stations::BlueprintQueueElement>>(orders));
    // A reference to the vector the station itself holds, so the loop can reset it and
    // ProcessQueue can time it in place. It stays valid only while the station keeps that same
    // vector.
    auto& queue = *station.blueprintQueue().Queue;
    for (auto _ : state) {
        // The copy overwrites the elements without resizing, so the queue must keep its length.
        // BM_PlainQueueWalk makes the same copy, so its cost is in both results.
        std::copy(orders.begin(), orders.end(), queue.begin()); // the same work every pass
        timing.ProcessQueue(station);
        benchmark::DoNotOptimize(queue.data());
    }
    state.SetItemsProcessed(state.iterations() * Elements);
}
BENCHMARK(BM_ProcessQueue);

// The reference: the same elements and durations, walked in a plain array.
void BM_PlainQueueWalk(benchmark::State& state) {
    std::vector<Blueprints::BlueprintRef> recipes;
    for (int i = 0; i < Elements; ++i) recipes.push_back(Recipe(i));
    const auto orders = Orders(recipes);
    std::vector<double> durations;
    // The durations are fetched before the timed loop, so the walk pays for no look-up by
    // blueprint id.
    for (const auto& recipe : recipes) durations.push_back(recipe->GetEntryForStation().Duration);
    std::vector<Stations::BlueprintQueueElement> queue = orders;
    const double now = 1'700'000'000.0;
    for (auto _ : state) {
        std::copy(orders.begin(), orders.end(), queue.begin());
        // A first start that lies in the future is pulled back to now; one in the past is kept.
        double t = std::min(queue[0].Timestamp, now);
        for (std::size_t i = 0; i < queue.size(); ++i) {
            // The elements run one after another, each starting where the one before it ends. With
            // a second of boost apiece, the starts fall at 0, 59, 178, 357 and 596 seconds after
            // now, and the last ends at 895.
            queue[i].Timestamp = t;
            t += durations[i] - queue[i].BoostedDuration;
            // The flag is only set here and not taken back, which is why the fresh copy at the top
            // of the pass matters. With these orders the first end lies 59 seconds ahead, so none
            // completes.
            if (now >= t) queue[i].IsComplete = true;
        }
        benchmark::DoNotOptimize(queue.data());
    }
    state.SetItemsProcessed(state.iterations() * Elements);
}
BENCHMARK(BM_PlainQueueWalk);

} // namespace
