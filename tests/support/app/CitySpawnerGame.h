#pragma once

// A new game in the City whose creatures come from the City's own spawner, the Alley's, in a copy of
// the content whose spawner gives as many Walkers as asked at once and is not locked behind the
// tutorial's signal:
// - crowd: at the spawner's own points, where the game puts them (every creature within a few metres);
// - spread: at as many points drawn over the City's walkable mesh, one each.
// The game's own session plays it over the copy, its frames run one by one as the main job runs them.

#include "app/GameApplication.h"
#include "app/GameSession.h"
#include "composition/GameContent.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Support::App {

enum class ECityLayout { Crowd = 0, Spread = 1 };

namespace CitySpawner {

inline const std::filesystem::path Content = VARNHOLT_CONTENT_DIR;
inline const std::filesystem::path Resources = VARNHOLT_RESOURCES_DIR;
inline constexpr std::string_view Spawner = "Alley";
inline constexpr std::string_view SpawnedKind = "Walker";
// The spawner's orders are placed over a few frames (a template loads first).
inline constexpr int MaxSpawnFrames = 600;

inline nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Points drawn evenly over the walkable mesh of the City's cache (its first graph's triangles).
inline nlohmann::json WalkablePoints(int count) {
    const nlohmann::json graph = ReadJson(Content / "locations/City/City.navcache.json")["graphs"][0];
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
    nlohmann::json points = nlohmann::json::array();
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
inline std::filesystem::path ContentCopy(const std::filesystem::path& folder, int count, ECityLayout layout) {
    const std::filesystem::path copy = folder / "content";
    std::filesystem::copy(Content, copy, std::filesystem::copy_options::recursive);
    const std::filesystem::path planFile = copy / "locations/City/City.plan.json";
    nlohmann::json plan = ReadJson(planFile);
    bool found = false;
    for (nlohmann::json& object : plan["Outdoor"]["Objects"]) {
        if (object.value("Name", "") != Spawner) continue;
        found = true;
        nlohmann::json children = nlohmann::json::array();
        for (nlohmann::json& child : object["Children"]) {
            const std::string kind = child.is_object() ? child.value("Kind", "") : std::string();
            if (kind == "LockSpawnNpc") continue;
            if (kind == "SpawnNpcFromStructure") {
                child["NpcCount"] = count;
                child["LoopCount"] = 1;
                child["SpawnEveryTime"] = 0;
            }
            if (kind == "SpawnPoints" && layout == ECityLayout::Spread && count > 0) {
                child["Points"] = WalkablePoints(count);
            }
            children.push_back(child);
        }
        object["Children"] = children;
        // Its points are then the City's own places.
        if (layout == ECityLayout::Spread) {
            object["Position"] = {0, 0, 0};
            object["Angle"] = 0;
        }
    }
    if (!found) throw Platform::DataException("the City has no spawner named Alley");
    std::ofstream(planFile) << plan.dump(1);
    return copy;
}

} // namespace CitySpawner

// A game played in this process as the main job plays it, over `content` and `data`.
class CitySpawnerGame {
public:
    using GameApplication = Ecs::Bootstrap::GameApplication;
    using Session = GameApplication::Session;

    CitySpawnerGame(const std::filesystem::path& content, const std::filesystem::path& data)
        : _settings{"0.1.0", content, false, CitySpawner::Resources},
          _content(Ecs::Bootstrap::GameContent::Load(content, Session::FirstScene, CitySpawner::Resources)) {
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
            if (!entity->isDead() && entity->npc().Id.Value() == CitySpawner::SpawnedKind) ++alive;
        }
        _buffer.clear();
        return alive;
    }

    // Plays frames until the spawner has given `count` creatures; false, with the error, when it
    // did not in its frames.
    bool Spawn(int count) {
        int frames = 0;
        while (Creatures() < count && frames++ < CitySpawner::MaxSpawnFrames && Frame()) {
        }
        if (_error.empty() && Creatures() < count) {
            _error = "the spawner gave " + std::to_string(Creatures()) + " of " + std::to_string(count) + " creatures";
        }
        return _error.empty();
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
    Ecs::Bootstrap::GameContent _content;
    Ecs::Bootstrap::GameOptions _options;
    std::ostringstream _out;
    std::unique_ptr<Session> _session;
    std::vector<GameEntity*> _buffer;
    std::string _error;
};

} // namespace Support::App
