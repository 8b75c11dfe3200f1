#pragma once

// What the look-up benchmarks share: numbered keys and a loop over them that reports allocations
// (a benchmark that includes it includes support/core/CountingScope.h too, which gives its program
// the counting allocator: bench/CMakeLists.txt).

#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace Bench {

// "<prefix>00042": keys long enough to live on the heap, as authored ids often do.
inline std::string Numbered(const char* prefix, int index) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%05d", prefix, index);
    return text;
}

// Runs one look-up per iteration over the keys in turn and reports allocations per look-up.
template <class TKey, class TLookUp>
void LookUps(benchmark::State& state, const std::vector<TKey>& keys, TLookUp lookUp) {
    std::size_t i = 0;
    Support::Counting::Scope allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookUp(keys[i]));
        i = (i + 1) % keys.size();
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}

} // namespace Bench
