// The shared text buffer against std::to_chars: integers, floats and the five duration formats.
// A counting allocator reports allocations per append, which must stay 0 after warm-up.

#include "core/text/StringFast.h"
#include "core/text/TimeFormatExtensions.h"
#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdlib>

namespace {

// Measures text formatting over fixed pseudo-random values, with std::to_chars as the reference
// for numbers. The value makers restart from constant seeds, so both sides format identical input.
// StringFast and the time formats are warmed up before the allocation counter is read, and
// ReportAllocations turns the difference into a per-iteration figure.
long long Allocations() { return static_cast<long long>(Support::Counting::allocations); }

using Zelk::Extensions::ETimeFormat;
using Zelk::Extensions::StringFast;

constexpr int ValueCount = 1024;

std::array<int, ValueCount> Integers() {
    std::array<int, ValueCount> values{};
    unsigned state = 12345u;
    for (int& value : values) {
        // Unsigned arithmetic wraps without undefined behaviour, and the fixed seed repeats the
        // same sequence in every run.
        state = state * 1664525u + 1013904223u;
        // States above the int maximum become negative, so signs are formatted too.
        value = static_cast<int>(state);
    }
    return values;
}

std::array<float, ValueCount> Floats() {
    std::array<float, ValueCount> values{};
    unsigned state = 777u;
    for (float& value : values) {
        state = state * 1664525u + 1013904223u;
        // The remainder is at most 1,999,999, so values run from -1000 to about 1006.02.
        value = static_cast<float>(state % 2000000u) / 997.0f - 1000.0f;
    }
    return values;
}

void ReportAllocations(benchmark::State& state, long long before) {
    // kAvgIterations divides the total by the iteration count when the result is reported.
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(Allocations() - before), benchmark::Counter::kAvgIterations);
}

// One StringFast append per iteration, cycling through the values.
template <typename T>
void StringFast_Append(benchmark::State& state, const std::array<T, ValueCount>& values) {
    StringFast text(64);
    for (T value : values) text.Clear().Append(value); // warm-up: the buffer reaches its size
    const long long before = Allocations();
    std::size_t i = 0;
    for (auto _ : state) {
        // Clearing first keeps one value in the buffer, so its length doesn't grow with the
        // iterations.
        text.Clear().Append(values[i++ % ValueCount]);
        benchmark::DoNotOptimize(text.ToCharArray().data());
    }
    ReportAllocations(state, before);
}
BENCHMARK_CAPTURE(StringFast_Append, Int, Integers());
BENCHMARK_CAPTURE(StringFast_Append, Float, Floats());

// The same values through std::to_chars, with the given format arguments (none: shortest).
template <typename T, typename... TFormat>
void ToChars(benchmark::State& state, const std::array<T, ValueCount>& values, TFormat... format) {
    char buffer[64];
    std::size_t i = 0;
    for (auto _ : state) {
        // An empty pack selects the shortest round-trip form. With fixed and 6, the longest value,
        // -1000.000000, takes 12 of the 64 characters.
        auto result = std::to_chars(buffer, buffer + sizeof buffer, values[i++ % ValueCount], format...);
        benchmark::DoNotOptimize(result.ptr);
        // Makes the characters written to buffer count as observed, so the stores can't be
        // dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(ToChars, Int, Integers());
BENCHMARK_CAPTURE(ToChars, FloatShortest, Floats());
BENCHMARK_CAPTURE(ToChars, FloatFixed6, Floats(), std::chars_format::fixed, 6);

void TimeFormat_AsTime(benchmark::State& state) {
    const auto format = static_cast<ETimeFormat>(state.range(0));
    namespace T = Zelk::Extensions::TimeFormatExtensions;
    // 359,999 seconds is 99:59:59, the largest value the loop can reach, so warm-up covers the
    // longest duration.
    benchmark::DoNotOptimize(T::AsTime(359999, format).data());
    const long long before = Allocations();
    int seconds = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T::AsTime(seconds, format).data());
        // 7919 shares no factor with 360,000, so every second comes up once before any repeats.
        // After 356,355 the next value is 364,274 - 360,000 = 4,274.
        seconds = (seconds + 7919) % 360000;
    }
    ReportAllocations(state, before);
}
// Arguments 0 to 4 are cast straight to ETimeFormat, one run for each.
BENCHMARK(TimeFormat_AsTime)->DenseRange(0, 4)->ArgName("format");

} // namespace
