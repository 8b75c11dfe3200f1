// The consumables' per-frame tick over 10, 200 and 1,000 running entries on one character (the
// frame includes emptying its pending lists, as the character rules do), beside a plain array walk
// doing the same slice arithmetic into a pending list; allocations per tick counted.

#include "items/entities/consumables/ConsumableEvaluators.h"
#include "support/core/CountingScope.h"
#include "support/items/ConsumablesWorld.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using Storekeeper::EConsumableParameter;

// Times one world frame over consumables evaluated from a fixed mix, and a flat loop over plain
// structs as the yardstick. Both take the entry count from the benchmark argument and report it as
// items processed, so their rates compare directly. Set-up comes before the timed loops.
const Storekeeper::ConsumableParameter Mixed[] = {{EConsumableParameter::Health, 30},
                                                  {EConsumableParameter::Hunger, 20},
                                                  {EConsumableParameter::Thirst, 10},
                                                  {EConsumableParameter::Stamina, 5},
                                                  {EConsumableParameter::Psyche, 3}};

void ConsumableTick(benchmark::State& state) {
    const auto entries = static_cast<std::int64_t>(state.range(0));
    Support::Items::ConsumablesWorld world;
    // Mixed holds five parameters, so 200 entries take 40 evaluations. The division rounds down,
    // so arguments should be multiples of five.
    for (std::int64_t i = 0; i < entries / 5; ++i) world.evaluator.Evaluate(world.Player, 1e9F, Mixed);
    // One frame runs before the counting scope opens, keeping first-use growth out of the result.
    world.Frame();
    std::size_t ticks = 0;
    const Support::Counting::Scope scope;
    for (auto _ : state) {
        world.Frame();
        ++ticks;
    }
    state.counters["allocs/tick"] = static_cast<double>(scope.Count()) / static_cast<double>(ticks);
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(ConsumableTick)->Arg(10)->Arg(200)->Arg(1000);

struct Entry {
    std::int32_t target;
    std::int32_t type;
    float addedAt, amount, duration;
};

void PlainWalkReference(benchmark::State& state) {
    const auto entries = static_cast<std::int64_t>(state.range(0));
    std::vector<Entry> list(static_cast<std::size_t>(entries), Entry{1, 4, 0, 20, 1e9F});
    std::vector<float> pending;
    pending.reserve(static_cast<std::size_t>(entries));
    float now = 0;
    for (auto _ : state) {
        now += 0.02F;
        for (const Entry& entry : list) {
            // No entry expires here: from 524,288 on, 0.02 is less than half the float spacing and
            // now stops growing, far below 1e9.
            if (now < entry.addedAt || now - entry.addedAt > entry.duration) continue;
            // The share of the amount due in one 0.02 step: 20 / 1e9 * 0.02 = 4e-10.
            pending.push_back(entry.amount / entry.duration * 0.02F);
        }
        benchmark::DoNotOptimize(pending.data());
        // Keeps the reserved capacity, so later rounds never reallocate.
        pending.clear();
    }
    state.SetItemsProcessed(state.iterations() * entries);
}
BENCHMARK(PlainWalkReference)->Arg(10)->Arg(200)->Arg(1000);

} // namespace
