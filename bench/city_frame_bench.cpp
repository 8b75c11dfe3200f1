// The City's whole frame as the main job plays it: the game's own session over a content folder, a
// new game started in the City, its frames run one by one. The creatures come from the City's own
// spawner, the Alley's, in a copy of the content whose spawner gives as many Walkers as asked at
// once and is not locked behind the tutorial's signal:
// - crowd: at the spawner's own points, where the game puts them (every creature within a few metres);
// - spread: at as many points drawn over the City's walkable mesh, one each.
// Each case runs 0, 10, 50, 100, 200 and 400 creatures: 300 frames of 1/60 s measured, 120 frames
// after the last one spawned. "per_creature_us" is the frame's time above the empty City's frame (the
// crowd's 0, measured first in the same run) over the creatures; "allocs_per_frame" counts the
// frames' allocations. The base's frame (a new game played through the City's chapter, then
// started again at the base) is the reference of the empty City's: "vs_base" on City/crowd/0.
#include "app/CommandLine.h"
#include "app/GameApplication.h"
#include "app/GameSession.h"
#include "composition/GameContent.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "support/core/CountingScope.h"
#include "support/engine/TempFolder.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Ecs::Bootstrap::GameApplication;
using Ecs::Bootstrap::GameContent;
using Ecs::Bootstrap::GameOptions;
using Json = nlohmann::json;
using Session = GameApplication::Session;

const std::filesystem::path Content = VARNHOLT_CONTENT_DIR;
const std::filesystem::path Resources = VARNHOLT_RESOURCES_DIR;
constexpr std::string_view Spawner = "Alley";
constexpr std::string_view SpawnedKind = "Walker";
constexpr std::int64_t MeasuredFrames = 300;
// Played before the measured frames: what the first frames of a crowd make once (views, pools).
constexpr int WarmFrames = 120;
// The spawner's orders are placed over a few frames (a template loads first).
constexpr int MaxSpawnFrames = 600;

enum class ECase : std::int64_t { Crowd = 0, Spread = 1 };

Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

// Points drawn evenly over the walkable mesh of the City's cache (its first graph's triangles).
Json WalkablePoints(int count) {
    const Json graph = ReadJson(Content / "locations/City/City.navcache.json")["graphs"][0];
    const std::vector<float> vertices = graph["vertices"].get<std::vector<float>>();
    const std::vector<int> triangles = graph["triangles"].get<std::vector<int>>();
    struct Corner {
        float x, z;
    };
    const auto corner = [&](std::size_t index) {
        const auto at = static_cast<std::size_t>(triangles[index]) * 3;
        return Corner{vertices[at], vertices[at + 2]};
    };
    std::vector<double> areas;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const Corner a = corner(t), b = corner(t + 1), c = corner(t + 2);
        areas.push_back(std::abs((b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z)) / 2.0);
    }
    std::mt19937 draw(280);
    std::discrete_distribution<std::size_t> pick(areas.begin(), areas.end());
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Kept off the mesh's edges, where the agents' radius does not fit.
    constexpr float Inset = 0.9f;
    Json points = Json::array();
    for (int i = 0; i < count; ++i) {
        const std::size_t t = pick(draw) * 3;
        float u = unit(draw), v = unit(draw);
        if (u + v > 1.0f) u = 1.0f - u, v = 1.0f - v;
        const Corner a = corner(t), b = corner(t + 1), c = corner(t + 2);
        const float cx = (a.x + b.x + c.x) / 3.0f, cz = (a.z + b.z + c.z) / 3.0f;
        const float x = a.x + u * (b.x - a.x) + v * (c.x - a.x);
        const float z = a.z + u * (b.z - a.z) + v * (c.z - a.z);
        points.push_back({{"Position", {cx + Inset * (x - cx), 0.0f, cz + Inset * (z - cz)}}, {"Angle", 0}});
    }
    return points;
}

// The shipped content in `folder`, its City spawner giving `count` Walkers at once, unlocked.
std::filesystem::path ContentCopy(const std::filesystem::path& folder, int count, ECase layout) {
    const std::filesystem::path copy = folder / "content";
    std::filesystem::copy(Content, copy, std::filesystem::copy_options::recursive);
    const std::filesystem::path planFile = copy / "locations/City/City.plan.json";
    Json plan = ReadJson(planFile);
    bool found = false;
    for (Json& object : plan["Outdoor"]["Objects"]) {
        if (object.value("Name", "") != Spawner) continue;
        found = true;
        Json children = Json::array();
        for (Json& child : object["Children"]) {
            const std::string kind = child.is_object() ? child.value("Kind", "") : std::string();
            if (kind == "LockSpawnNpc") continue;
            if (kind == "SpawnNpcFromStructure") {
                child["NpcCount"] = count;
                child["LoopCount"] = 1;
                child["SpawnEveryTime"] = 0;
            }
            if (kind == "SpawnPoints" && layout == ECase::Spread && count > 0) {
                child["Points"] = WalkablePoints(count);
            }
            children.push_back(child);
        }
        object["Children"] = children;
        // Its points are then the City's own places.
        if (layout == ECase::Spread) {
            object["Position"] = {0, 0, 0};
            object["Angle"] = 0;
        }
    }
    if (!found) throw Platform::DataException("the City has no spawner named Alley");
    std::ofstream(planFile) << plan.dump(1);
    return copy;
}

// A game played in this process as the main job plays it, over `content` and `data`.
class Game {
public:
    Game(const std::filesystem::path& content, const std::filesystem::path& data)
        : _settings{"0.1.0", content, false, Resources},
          _content(GameContent::Load(content, Session::FirstScene, Resources)) {
        _options.DataDir = data;
        _options.Strict = true;
        _session = std::make_unique<Session>(_settings, _options, data, _out, _loggedError);
        if (!_session->Open(_content, {}, nullptr)) Fail("the game did not start");
    }

    bool Frame() {
        if (_session->Frame()) return true;
        Fail("a frame failed");
        return false;
    }

    GameContext* World() {
        Platform::Di::Container* gameplay = _session->Gameplay();
        return gameplay != nullptr ? &gameplay->Resolve<GameContext>() : nullptr;
    }

    // The living creatures of the spawner's kind in the current location (the shipped City has
    // none of them before its spawner is unlocked).
    int Creatures() {
        GameContext* game = World();
        if (game == nullptr) return 0;
        int alive = 0;
        for (GameEntity* entity : game->GetGroup(GameMatcher::Npc()).GetEntities(_buffer)) {
            if (!entity->isDead() && entity->npc().Id.Value() == SpawnedKind) ++alive;
        }
        _buffer.clear();
        return alive;
    }

    const std::string& Error() const { return _error; }

private:
    void Fail(const std::string& what) {
        if (_error.empty()) _error = what + ": " + (_loggedError.empty() ? _out.str() : _loggedError);
    }

    std::string _loggedError;
    // Only the first error is kept; the log itself goes nowhere.
    Platform::ScopedLogOutput _log{[this](Platform::ELogLevel level, std::string_view text) {
        if (level >= Platform::ELogLevel::Error && _loggedError.empty()) _loggedError = text;
    }};
    GameApplication::Settings _settings;
    GameContent _content;
    GameOptions _options;
    std::ostringstream _out;
    std::unique_ptr<Session> _session;
    std::vector<GameEntity*> _buffer;
    std::string _error;
};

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
    Game game(ContentCopy(folder.Path(), count, layout), folder.Path() / "data");
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    int frames = 0;
    while (game.Creatures() < count && frames++ < MaxSpawnFrames && game.Frame()) {
    }
    if (!game.Error().empty() || game.Creatures() < count) {
        const std::string why = game.Error().empty() ? "the spawner gave " + std::to_string(game.Creatures()) + " of " +
                                                           std::to_string(count) + " creatures"
                                                     : game.Error();
        state.SkipWithError(why.c_str());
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
