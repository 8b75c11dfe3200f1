// One frame of the 45 element systems (timer progress, subscribers, listeners, resolvers) over
// 2,000 and 10,000 elements: with every tenth element's Index replaced and every hundredth
// clicked, and idle. The reference is the same work on plain arrays: a virtual call per changed
// slot found by walking a flag array, and the countdown sums over a plain array of timestamps.
#include "support/core/CountingScope.h"
#include "support/ui/elements/ElementFrame.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using Support::Elements::ElementFrame;

void Counters(benchmark::State& state, std::size_t allocations, double delivered) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / frames);
    if (delivered > 0) {
        // Seconds per delivered change (printed with its SI prefix).
        state.counters["per_change"] =
            benchmark::Counter(delivered * frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}

void ChangedFrame(benchmark::State& state) {
    ElementFrame frame(static_cast<int>(state.range(0)));
    for (int warm = 0; warm < 10; ++warm) { // every element the frames change, once
        frame.Change(warm);
        frame.Run();
    }
    const std::size_t before = Support::Counting::allocations;
    int offset = 0;
    for (auto _ : state) {
        frame.Change(offset++);
        frame.Run();
    }
    // Each frame delivers a tenth of the elements to the Index listener and a hundredth to their
    // click subscriber.
    const double delivered = static_cast<double>(state.range(0)) * 0.11;
    Counters(state, Support::Counting::allocations - before, delivered);
}
BENCHMARK(ChangedFrame)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void IdleFrame(benchmark::State& state) {
    ElementFrame frame(static_cast<int>(state.range(0)));
    frame.Run();
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) frame.Run();
    Counters(state, Support::Counting::allocations - before, 0);
}
BENCHMARK(IdleFrame)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// The reference: a changed flag per slot, a listener call per changed slot, a remaining-seconds
// computation per countdown.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void OnIndexChanged(std::int32_t value) = 0;
};
class Counting final : public Listener {
public:
    void OnIndexChanged(std::int32_t value) override { sum += value; }
    std::int64_t sum = 0;
};

void PlainArrayFrame(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    Counting counting;
    std::vector<Listener*> listeners(count, &counting);
    std::vector<std::uint8_t> changed(count, 0);
    std::vector<std::int32_t> values(count, 0);
    std::vector<double> timestamps(count / 10, 1'700'003'600.0);
    std::vector<std::int32_t> times(count / 10, 0);
    std::int64_t now = 1'700'000'000;
    int offset = 0;
    for (auto _ : state) {
        for (std::size_t i = static_cast<std::size_t>(offset++) % 10; i < count; i += 10) {
            values[i] = static_cast<std::int32_t>(i);
            changed[i] = 1;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (changed[i] != 0) {
                changed[i] = 0;
                listeners[i]->OnIndexChanged(values[i]);
            }
        }
        for (std::size_t i = 0; i < timestamps.size(); ++i) {
            const double left = timestamps[i] - static_cast<double>(now);
            const auto value = static_cast<std::int32_t>(left > 0 ? left : 0);
            if (times[i] != value) times[i] = value;
        }
        benchmark::DoNotOptimize(counting.sum);
        benchmark::DoNotOptimize(times.data());
    }
    Counters(state, 0, static_cast<double>(count) * 0.1);
}
BENCHMARK(PlainArrayFrame)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
