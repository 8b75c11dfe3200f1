// The City's whole frame as the main job plays it: the game's own session over a content folder, a
// new game started in the City, its frames run one by one. The creatures come from the City's own
// spawner, crowded at its points or spread over the walkable mesh (support/app/CitySpawnerGame.h).
// Each case runs 0, 10, 50, 100, 200 and 400 creatures: 300 frames of 1/60 s measured, 120 frames
// after the last one spawned. "per_creature_us" is the frame's time above the empty City's frame (the
// crowd's 0, measured first in the same run) over the creatures; "allocs_per_frame" counts the
// frames' allocations. The base's frame (a new game played through the City's chapter, then
// started again at the base) is the reference of the empty City's: "vs_base" on City/crowd/0.
#include "app/GameApplication.h"
#include "support/app/CitySpawnerGame.h"
#include "support/core/CountingScope.h"
#include "support/engine/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Ecs::Bootstrap::GameApplication;
using Support::App::CitySpawner::Content;
using Support::App::CitySpawner::Resources;
using Game = Support::App::CitySpawnerGame;
using ECase = Support::App::ECityLayout;
constexpr std::int64_t MeasuredFrames = 300;
// Played before the measured frames: what the first frames of a crowd make once (views, pools).
constexpr int WarmFrames = 120;

struct Measured {
    double msPerFrame = 0.0;
    double allocationsPerFrame = 0.0;
};

// The frames of the loop, timed and counted as one.
Measured MeasureFrames(benchmark::State& state, Game& game) {
    const Support::Counting::Scope counted;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (!game.Frame()) {
            state.SkipWithError(game.Error().c_str());
            break;
        }
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(state.iterations());
    return {seconds * 1e3 / frames, static_cast<double>(counted.Count()) / frames};
}

// The empty frames this run measured, for the ratios of the benchmarks after them.
std::map<std::string, Measured, std::less<>>& References() {
    static std::map<std::string, Measured, std::less<>> references;
    return references;
}

void ReportFrame(benchmark::State& state, const Measured& measured) {
    state.counters["ms_per_frame"] = measured.msPerFrame;
    state.counters["allocs_per_frame"] = measured.allocationsPerFrame;
}

void BaseFrame(benchmark::State& state) {
    const Support::Engine::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    // A new game's City chapter played to the base, as a player does, by the shipped script.
    const std::string script = (Content / "scripts/city.script").string();
    const std::string dataText = data.string();
    const std::vector<std::string_view> arguments = {"--data-dir", dataText, "--clock", "headless", "--script", script};
    std::ostringstream out, err;
    const int played = GameApplication::Main(arguments, {"0.1.0", Content, false, Resources}, out, err);
    if (played != GameApplication::ExitPlayed) {
        const std::string why = "the City's chapter did not play to the base: " + out.str();
        state.SkipWithError(why.c_str());
        return;
    }
    Game game(Content, data);
    for (int i = 0; i < WarmFrames && game.Frame(); ++i) {
    }
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    const Measured measured = MeasureFrames(state, game);
    References()["base"] = measured;
    ReportFrame(state, measured);
}

void CityFrame(benchmark::State& state) {
    const auto layout = static_cast<ECase>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    const Support::Engine::TempFolder folder;
    Game game(Support::App::CitySpawner::ContentCopy(folder.Path(), count, layout), folder.Path() / "data");
    if (!game.Error().empty() || !game.Spawn(count)) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    for (int i = 0; i < WarmFrames && game.Frame(); ++i) {
    }
    const Measured measured = MeasureFrames(state, game);
    ReportFrame(state, measured);
    state.counters["creatures"] = count;
    state.counters["alive_at_end"] = game.Creatures();
    auto& references = References();
    if (count == 0 && layout == ECase::Crowd) {
        references["city"] = measured;
        if (const auto base = references.find("base"); base != references.end()) {
            state.counters["vs_base"] = measured.msPerFrame / base->second.msPerFrame;
        }
    }
    if (const auto empty = references.find("city"); count > 0 && empty != references.end()) {
        state.counters["per_creature_us"] = (measured.msPerFrame - empty->second.msPerFrame) * 1e3 / count;
        state.counters["vs_empty"] = measured.msPerFrame / empty->second.msPerFrame;
    }
}

// The base first, then the empty City, which the rest are measured against.
BENCHMARK(BaseFrame)->Name("Base")->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CityFrame)
    ->Name("City")
    ->ArgNames({"spread", "creatures"})
    ->Args({0, 0})
    ->Args({0, 10})
    ->Args({0, 50})
    ->Args({0, 100})
    ->Args({0, 200})
    ->Args({0, 400})
    ->Args({1, 10})
    ->Args({1, 50})
    ->Args({1, 100})
    ->Args({1, 200})
    ->Args({1, 400})
    ->Iterations(MeasuredFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
