/*
 * Measures named stretches of time and logs their statistics. Start stores a clock reading under a
 * name, and Stop turns the ticks since then into a sample appended to that name's list. Print,
 * Report and Csv work out the figures from the samples and build their text in one shared buffer,
 * which Flush logs and empties. All of it lives in a single static state without locks.
 */
#include "services/profiling/Chronometr.h"

#include "platform/core/LogSink.h"
#include "platform/engine/MonotonicClock.h"
#include "services/databases/MapFailures.h"
#include "services/logging/NumberText.h"

#include <chrono>
#include <utility>

namespace {

struct Figures {
    double min = 100000;
    double max = -10000;
    double sum = 0;
    std::size_t count = 0;
};

// The bounds start where the game's profiler starts them, so readings beyond them are clamped.
Figures Measure(const std::vector<double>& values) {
    // A single sample of 150000 reports a min of 100000, while max, sum and average show 150000.
    Figures figures;
    for (double value : values) {
        figures.sum += value;
        if (value > figures.max) figures.max = value;
        if (value < figures.min) figures.min = value;
    }
    figures.count = values.size();
    return figures;
}

std::int64_t SteadyTicks() {
    return std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, Chronometr::TicksPerSecond>>>(
               Platform::Engine::MonotonicNow())
        .count();
}

} // namespace

Chronometr::State& Chronometr::Shared() {
    // Built on first use, so measuring works even from the constructors of other statics.
    static State state;
    return state;
}

double Chronometr::Reading() {
    const auto& ticks = Shared().ticks;
    // A double holds whole ticks exactly up to 2^53, about 28 years at this rate.
    return static_cast<double>(ticks ? ticks() : SteadyTicks());
}

void Chronometr::Start(std::string_view uid) {
    double reading = Reading();
    auto& inProgress = Shared().inProgress;
    auto found = inProgress.find(uid);
    // Starting a running name again just replaces its reading. The lookup takes the view as it is;
    // a string is built only for a new name.
    if (found != inProgress.end())
        found->second = reading;
    else
        inProgress.emplace(std::string(uid), reading);
}

void Chronometr::Stop(std::string_view uid) {
    // Read before the lookups, so their cost stays out of the sample.
    double reading = Reading();
    State& state = Shared();
    auto start = state.inProgress.find(uid);
    // Checked before the sample list is touched, so a failed stop leaves no empty list behind. The
    // averages divide by the count and rely on that.
    if (start == state.inProgress.end()) Databases::ThrowMissingKey(uid);
    auto found = state.accumulatorIndex.find(uid);
    if (found == state.accumulatorIndex.end()) {
        // The size before the push is the position the new list will get. Lists are only appended
        // until Clear, so stored positions stay right.
        found = state.accumulatorIndex.emplace(std::string(uid), state.accumulator.size()).first;
        state.accumulator.push_back({std::string(uid), {}});
    }
    // One second is 10,000,000 ticks and gives about 30; half a second gives about 15.
    state.accumulator[found->second].values.push_back((reading - start->second) * Delimiter);
}

const Chronometr::Samples& Chronometr::SamplesOf(std::string_view uid) {
    State& state = Shared();
    auto found = state.accumulatorIndex.find(uid);
    if (found == state.accumulatorIndex.end()) Databases::ThrowMissingKey(uid);
    // The reference holds only until a new name is added or Clear runs, as either may move or
    // destroy the lists.
    return state.accumulator[found->second];
}

void Chronometr::PrintLine(const Samples& samples) {
    Figures figures = Measure(samples.values);
    std::string& out = Shared().builder;
    out += samples.uid;
    out += "\tmin: ";
    Logging::AppendFixed2(out, figures.min);
    out += "\tmax: ";
    Logging::AppendFixed2(out, figures.max);
    out += "\tavg: ";
    Logging::AppendFixed2(out, figures.sum / static_cast<double>(figures.count));
    out += "\ttotal: ";
    Logging::AppendFixed2(out, figures.sum);
    out += "\tevents: ";
    out += std::to_string(figures.count);
    out += '\n';
}

void Chronometr::Print(std::string_view uid) {
    PrintLine(SamplesOf(uid));
    Flush("");
}

void Chronometr::Report(std::string_view title) {
    State& state = Shared();
    // Without samples nothing is logged, not even the title; Csv in that case still logs its
    // header row.
    if (state.accumulator.empty()) return;
    for (const auto& samples : state.accumulator) PrintLine(samples);
    Flush(title);
}

void Chronometr::Csv() {
    State& state = Shared();
    std::string& out = state.builder;
    const std::string_view header[] = {"uid", "min", "max", "avg", "total", "events"};
    for (std::size_t i = 0; i < std::size(header); ++i) {
        if (i > 0) out += CsvDelimiter;
        out += header[i];
    }
    out += '\n';
    for (const auto& samples : state.accumulator) {
        Figures figures = Measure(samples.values);
        out += samples.uid;
        // The count is passed as a double to share the loop, so it gets the same number format as
        // the times.
        for (double figure : {figures.min, figures.max, figures.sum / static_cast<double>(figures.count), figures.sum,
                              static_cast<double>(figures.count)}) {
            out += CsvDelimiter;
            Logging::AppendFixed2(out, figure);
        }
        out += '\n';
    }
    Flush("");
}

void Chronometr::Flush(std::string_view title) {
    std::string& report = Shared().builder;
    std::string text;
    // The 3 covers the opening bracket, the closing one and the space.
    text.reserve(title.size() + report.size() + 3);
    text += '[';
    text += title;
    text += "] ";
    text += report;
    // Emptied before the write, so the next report starts clean even if the sink throws.
    report.clear();
    Platform::LogSink::Instance().Write(Platform::ELogLevel::Error, text);
}

void Chronometr::Clear() {
    State& state = Shared();
    state.inProgress.clear();
    state.accumulator.clear();
    // Has to go together with the lists, or its positions would point into an empty vector. The
    // tick source is kept.
    state.accumulatorIndex.clear();
    state.builder.clear();
}

Chronometr::ScopedTicks::ScopedTicks(std::function<std::int64_t()> ticks)
    : _previous(std::exchange(Shared().ticks, std::move(ticks))) {}

Chronometr::ScopedTicks::~ScopedTicks() { Shared().ticks = std::move(_previous); }

void Chronometr::Reset() {
    Clear();
    Shared().ticks = nullptr;
}
