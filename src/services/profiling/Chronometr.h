#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Process-wide profiler of named measurements. Samples are in thirtieths of a second; a report
// goes to the log at error level so that it stands out in a device log. Main thread only.
class Chronometr {
public:
    // Stopwatch ticks (10,000,000 per second) to recorded units.
    static constexpr double Delimiter = 3.000000003e-6;
    static constexpr std::string_view Epsilon = "F2";
    static constexpr std::string_view CsvDelimiter = ";";
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    static void Start(std::string_view uid);
    // Appends the time since the latest start of uid; the start stays, so a second stop measures
    // again from it. Throws when uid was never started.
    static void Stop(std::string_view uid);
    // Logs the line of uid under an empty title. Throws when uid has no samples.
    static void Print(std::string_view uid);
    // Logs the line of every uid, in order of their first samples; nothing when there are none.
    static void Report(std::string_view title);
    static void Csv();
    static void Clear();

    // Reads the stopwatch in ticks from `ticks` for one scope (null: the monotonic clock) and puts
    // the previous reading back. For tests.
    class ScopedTicks {
    public:
        explicit ScopedTicks(std::function<std::int64_t()> ticks);
        ScopedTicks(const ScopedTicks&) = delete;
        ScopedTicks& operator=(const ScopedTicks&) = delete;
        ~ScopedTicks();

    private:
        std::function<std::int64_t()> _previous;
    };
    // Clear, and back to the monotonic clock.
    static void Reset();

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    struct Samples {
        std::string uid;
        std::vector<double> values;
    };
    struct State {
        std::vector<Samples> accumulator;
        std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> accumulatorIndex;
        std::unordered_map<std::string, double, Hash, std::equal_to<>> inProgress;
        std::string builder;
        std::function<std::int64_t()> ticks;
    };

    static State& Shared();
    static double Reading();
    static const Samples& SamplesOf(std::string_view uid);
    static void PrintLine(const Samples& samples);
    static void Flush(std::string_view title);
};
