// Counting, one event built and flushed, and a counter layer stored, each beside the plain
// standard-library work it amounts to.

#include "persistence/binary/NetDataWriter.h"
#include "platform/engine/Time.h"
#include "platform/services/EngineLogHook.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/ExceptionAnalytics.h"
#include "services/analytics/IAnalyticsProvider.h"
#include "services/analytics/statistics/StatisticsDatabase.h"
#include "services/analytics/statistics/StatisticsEventHandler.h"
#include "services/analytics/statistics/StatisticsManager.h"
#include "support/engine/HeadlessEngine.h"
#include "support/persistence/MemoryDataService.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using Zelk::Statistics::StatisticsEntry;

constexpr int CounterCount = 1000;

std::vector<std::string> CounterNames() {
    std::vector<std::string> names;
    for (int i = 0; i < CounterCount; ++i) names.push_back("Quest.Complete.Counter." + std::to_string(i));
    return names;
}

struct Counters {
    Support::Persistence::MemoryDataService store;
    Platform::Engine::EngineTime time;
    Zelk::Statistics::StatisticsStorageFactory factory{store};
    Zelk::Statistics::StatisticsDatabase database{{factory}};
    Zelk::Statistics::StatisticsEventHandler handler{{}};
    Zelk::Statistics::StatisticsManager manager{handler, database, time};
    std::vector<std::string> names = CounterNames();

    Counters() {
        for (const std::string& name : names) manager.IncrementValue(name, 1.0);
    }
};

void BM_IncrementValue(benchmark::State& state) {
    Counters counters;
    std::size_t i = 0;
    for (auto _ : state) {
        counters.manager.IncrementValue(counters.names[i], 1.0);
        i = (i + 1) % counters.names.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IncrementValue);

// The reference: the same addition in a standard hash map keyed by the same names.
void BM_IncrementValue_StdUnorderedMap(benchmark::State& state) {
    const std::vector<std::string> names = CounterNames();
    std::unordered_map<std::string, StatisticsEntry> map;
    for (const std::string& name : names) map[name] = StatisticsEntry::Of(1.0);
    std::size_t i = 0;
    for (auto _ : state) {
        StatisticsEntry& entry = map[names[i]];
        entry = entry + StatisticsEntry::Of(1.0);
        benchmark::DoNotOptimize(entry);
        i = (i + 1) % names.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IncrementValue_StdUnorderedMap);

// A back end that drops every event, so that only the builder is measured.
class DroppingProvider final : public Zelk::Analytics::IAnalyticsProvider {
public:
    void Log(const std::string&) override {}
    void Log(const std::string&, const Zelk::Analytics::AnalyticsParameters&) override {}
    void Revenue(const std::string&, double, const std::string&, const std::string&) override {}
    void AdRevenue(const std::string&, double, const std::string&) override {}
    void AllowStatisticsSending(bool) override {}
};

void BM_CreateSetParameterFlush(benchmark::State& state) {
    DroppingProvider provider;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics(provider, time);
    std::int32_t value = 0;
    for (auto _ : state) {
        analytics.Create("QuestComplete").SubEvent("Quest").SetParameter("level", ++value).Flush();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateSetParameterFlush);

// The reference: the integer's text and one standard map entry set and cleared.
void BM_CreateSetParameterFlush_StdMap(benchmark::State& state) {
    std::unordered_map<std::string, std::string> parameters;
    std::string name;
    std::int32_t value = 0;
    for (auto _ : state) {
        name = "QuestComplete";
        char text[16];
        auto end = std::to_chars(text, text + sizeof text, ++value).ptr;
        parameters["level"].assign(text, end);
        benchmark::DoNotOptimize(parameters);
        parameters.clear();
        name.clear();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreateSetParameterFlush_StdMap);

// Folding a session of 1000 counters into the global layer and storing that.
void BM_SaveLayer(benchmark::State& state) {
    Counters counters;
    for (auto _ : state) counters.database.Save();
    const std::vector<std::uint8_t>* stored = counters.store.RecordBytes("Player.GlobalStatistics");
    if (!stored) {
        state.SkipWithError("the layer was not stored");
        return;
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(stored->size()));
}
BENCHMARK(BM_SaveLayer);

// The reference: copying the stored bytes of the same layer.
void BM_SaveLayer_Memcpy(benchmark::State& state) {
    Counters counters;
    counters.database.Save();
    const std::vector<std::uint8_t>* stored = counters.store.RecordBytes("Player.GlobalStatistics");
    if (!stored) {
        state.SkipWithError("the layer was not stored");
        return;
    }
    const std::vector<std::uint8_t> bytes = *stored;
    std::vector<std::uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_SaveLayer_Memcpy);

// An exception logged every frame: after its first report the same message costs the lock, the
// split at its colon, one look-up of its text and no call to the back end.
class CountingProvider final : public Zelk::Analytics::IAnalyticsProvider {
public:
    void Log(const std::string&) override { ++sent; }
    void Log(const std::string&, const Zelk::Analytics::AnalyticsParameters&) override { ++sent; }
    void Revenue(const std::string&, double, const std::string&, const std::string&) override {}
    void AdRevenue(const std::string&, double, const std::string&) override {}
    void AllowStatisticsSending(bool) override {}
    std::int64_t sent = 0;
};

const std::string ThrottledMessage = "NullReferenceException: Object reference not set to an instance of an object";
constexpr int OtherMessages = 32;

void BM_ThrottledException(benchmark::State& state) {
    Support::Engine::HeadlessEngine engine;
    Platform::Services::EngineLogHook hook(engine.loop);
    Platform::Engine::EngineTime time;
    CountingProvider provider;
    Ecs::Analytics::ExceptionAnalytics reporter{provider, time, hook};
    const std::string trace = "at Ecs.Games.Frame.Run ()";
    // A run that has met a few dozen distinct exceptions.
    for (int i = 0; i < OtherMessages; ++i) {
        reporter.SendException("InvalidOperationException: Other failure " + std::to_string(i), trace,
                               Platform::ELogLevel::Exception);
    }
    provider.sent = 0;
    reporter.SendException(ThrottledMessage, trace, Platform::ELogLevel::Exception);
    for (auto _ : state) reporter.SendException(ThrottledMessage, trace, Platform::ELogLevel::Exception);
    if (provider.sent != 1) state.SkipWithError("a throttled message reached the back end");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThrottledException);

// The reference: one look-up of the same text in a standard hash map.
void BM_ThrottledException_StdUnorderedMapLookup(benchmark::State& state) {
    std::unordered_map<std::string, float> throttle{{ThrottledMessage.substr(24), 10.0f}};
    for (int i = 0; i < OtherMessages; ++i) throttle.emplace("Other failure " + std::to_string(i), 10.0f);
    std::string key = ThrottledMessage.substr(24);
    for (auto _ : state) {
        benchmark::DoNotOptimize(key); // hashed anew each time, as the reporter does
        auto found = throttle.find(key);
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ThrottledException_StdUnorderedMapLookup);

} // namespace
