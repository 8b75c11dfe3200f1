// A frame of the creatures' senses in a City district as it fills: 0, 50, 100, 200 and 400 creatures
// of two hostile sides and the player, walls of the Buildings layer every 12 m, a noise to ten
// creatures. Two layouts: spread (crowd:0), one creature to 25 m² of street (the district grows
// with them, so a creature has as many neighbours at 50 as at 400), and crowded (crowd:1), every
// creature in one 12 m square at the district's middle, as a spawner leaves them, so each has the
// whole crowd for neighbours. Each frame every creature takes a step, then vision, vision
// wariness, hearing wariness, the stealth reset and hearing run. Each count runs twice in the same
// program: with the senses asking the grid for what is near (linear:0) and with the walk over every
// creature (linear:1), which gives the same lists. "per_creature" is the frame's time over the
// creatures in it; flat means the grid keeps the cost of one creature from growing with the crowd.
// BM_CrowdQuery times the grid's query alone in a crowd against the plain scan of the group.
#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/npc/perception/NpcVisionSystem.h"
#include "ai/npc/perception/WarinessSystems.h"
#include "ai/npc/sensors/NpcHearingSystem.h"
#include "core/time/Clock.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/timers/Timers.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavigationService.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Nav = Platform::Nav;
using Ecs::Games::EntityGrid;
using Ecs::Games::LastKnown;
using Ecs::Umpire::ETeam;
using Platform::Vector3;

const std::string Content = VARNHOLT_CONTENT_DIR;

constexpr float SquareMetresPerCreature = 25.0f;
// The side of the square a crowd stands in.
constexpr float CrowdSide = 12.0f;
constexpr float Step = 0.05f;

class StillClock final : public Ecs::IClock {
public:
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return 1'700'000'000; }
    double RealtimeTimestamp() const override { return 1'700'000'000.0; }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return Timestamp() + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
};

struct District {
    District(int creatures, EntityGrid::EWalk walk, bool crowded = false)
        : world(Platform::Physics::LoadLayerTableFile(Content + "/physics/layers.json")), scene(host.AddScene("City")),
          side(std::max(16.0f, std::sqrt(SquareMetresPerCreature * creatures))),
          low(crowded ? (side - CrowdSide) * 0.5f : 0.0f), high(crowded ? low + CrowdSide : side),
          timers(clock, contexts.umpire(), shared),
          vision(Platform::Di::byHand, {game, time, active, world, world.Layers()}, walk),
          visionWariness({game, contexts.umpire(), time}), hearingWariness({game, contexts.umpire(), time}),
          reset({game, contexts.umpire(), timers}),
          hearingCommand(Platform::Di::byHand, {game, contexts.umpire(), navigation, active, time}, walk) {
        const auto cells = static_cast<std::int32_t>(std::ceil(side / 2.0f));
        Nav::WalkableSurfaceBehaviour::AddGrid(scene.CreateObject("Street"), cells, cells, 2.0f);
        const int buildings = world.Layers().NameToLayer("Buildings");
        for (float x = 6.0f; x < side; x += 12.0f) {
            for (float z = 6.0f; z < side; z += 12.0f) {
                Platform::Engine::SceneObject& wall = scene.CreateObject("Wall");
                wall.Layer(buildings);
                wall.LocalPosition({x, 1.5f, z});
                const bool alongX = static_cast<int>(x + z) % 24 == 0;
                wall.AddBehaviour<Platform::Physics::BoxCollider>(
                    world, Vector3{}, alongX ? Vector3{4.0f, 3.0f, 0.3f} : Vector3{0.3f, 3.0f, 4.0f});
            }
        }
        world.SyncTransforms();
        service = std::make_unique<Nav::NavigationService>(host, world.Layers());
        service->Scan();
        service->Step();
        active.Service(service.get());

        GameEntity& player =
            Creature(1, {side * 0.5f, 0, side * 0.5f}, 90.0f, ETeam::Player, {ETeam::Mutants, ETeam::Bravo});
        player.isPlayer(true);
        player.AddLoudness(1.0f, 1.0f);
        Sheet(1, 0.0f);
        for (int i = 0; i < std::max(2, creatures / 10); ++i) {
            GameEntity& noise = *game.CreateEntity();
            noise.AddId(InstanceId(100 + i));
            noise.AddNoiseSource(0.0f);
            noise.AddPosition(RandomSpot());
            noise.AddLoudness(1.0f, 1.5f);
        }
        for (int i = 0; i < creatures; ++i) {
            const bool bravo = i % 2 == 1;
            GameEntity& creature = Creature(1000 + i, RandomSpot(), static_cast<float>(random.Range(0, 360)),
                                            bravo ? ETeam::Bravo : ETeam::Mutants,
                                            bravo ? std::vector<ETeam>{ETeam::Player, ETeam::Mutants}
                                                  : std::vector<ETeam>{ETeam::Player, ETeam::Bravo});
            creature.AddVision(100.0f, 10.0f, 0.8f, 3.0f);
            creature.AddVisionList({});
            creature.AddVisionWariness(0.0f, {});
            creature.AddHearing(10.0f, Ecs::Games::EHearing::Linear, 0.5f, 2.0f);
            creature.AddHearingList({});
            creature.AddHearingWariness(0.0f, {});
            creature.AddInspectedNoiseSources({});
            creature.AddLoudness(0.5f, 1.0f);
            if (i % 3 == 0) Sheet(1000 + i, 0.0f);
            walkers.push_back(&creature);
        }
        // Warm-up: lists, maps, cells and buffers at their working sizes.
        for (int i = 0; i < 60; ++i) Frame();
    }
    ~District() { active.Service(nullptr); }

    Vector3 RandomSpot() {
        return {random.Range(low + 0.5f, high - 0.5f), 0.0f, random.Range(low + 0.5f, high - 0.5f)};
    }
    GameEntity& Creature(int id, const Vector3& position, float yaw, ETeam team, std::vector<ETeam> hostile) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddId(InstanceId(id));
        entity.AddPosition(position);
        entity.AddRotation(yaw);
        entity.AddTeam(team);
        entity.AddHostileTeams(std::move(hostile));
        entity.AddVisibility(1.0f);
        return entity;
    }
    void Sheet(int id, float stealth) {
        UmpireEntity& sheet = *contexts.umpire().CreateEntity();
        sheet.AddId(InstanceId(id));
        auto buffed = std::make_shared<Ecs::Umpire::BuffedCharacter>();
        buffed->EnemyDetectionTimeMultiplier = Ecs::Umpire::Operation(0.0f);
        sheet.AddBuffedCharacter(buffed);
        auto character = std::make_shared<Ecs::Umpire::Character>();
        character->Stealth = stealth;
        sheet.AddCharacter(character);
    }
    // Every creature a step along its heading, turned back at the edge of the area it stands in.
    void Walk() {
        for (GameEntity* walker : walkers) {
            float yaw = walker->rotation().Angle;
            const float radians = yaw * 0.017453292f;
            Vector3 next = walker->position().Vector + Vector3{std::sin(radians), 0.0f, std::cos(radians)} * Step;
            if (next.x < low + 0.5f || next.x > high - 0.5f || next.z < low + 0.5f || next.z > high - 0.5f) {
                next = walker->position().Vector;
                walker->ReplaceRotation(std::fmod(yaw + 180.0f, 360.0f));
            }
            walker->ReplacePosition(next);
        }
    }
    void Frame() {
        time.BeginFrame(1.0 / 30.0);
        Walk();
        vision.Execute();
        visionWariness.Execute();
        hearingWariness.Execute();
        reset.Execute();
        hearing.Execute();
    }

    Platform::Physics::PhysicsWorld world;
    Platform::Engine::SceneHost host;
    Platform::Engine::Scene& scene;
    float side;
    // The square the creatures stand in: the district, or the crowd's square.
    float low;
    float high;
    std::unique_ptr<Nav::NavigationService> service;
    Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation{active};
    Platform::Engine::EngineTime time;
    Platform::Engine::SeededRandom random{2024};
    ::Contexts contexts;
    GameContext& game = contexts.game();
    Shared::SharedContextProvider shared{contexts.shared()};
    StillClock clock;
    ::Storekeeper::Timers timers;
    Ecs::Npc::NpcVisionSystem vision;
    Ecs::Npc::NpcVisionWarinessSystem visionWariness;
    Ecs::Npc::NpcHearingWarinessSystem hearingWariness;
    Ecs::Npc::ResetWarinessStealthBuffSystem reset;
    Ecs::Npc::HearingGameCommand hearingCommand;
    Ecs::Npc::NpcHearingStrategy hearingStrategy{{&hearingCommand}};
    Ecs::Npc::NpcHearingSystem hearing{{game, hearingStrategy}};
    std::vector<GameEntity*> walkers;
};

// range(0): the creatures; range(1): 1 for the walk over every creature, 0 for the grid; range(2): 1
// for the crowd in one square, 0 for the creatures spread over the district.
void BM_CitySensesFrame(benchmark::State& state) {
    const auto creatures = static_cast<int>(state.range(0));
    District district(creatures, state.range(1) == 1 ? EntityGrid::EWalk::All : EntityGrid::EWalk::Cells,
                      state.range(2) == 1);
    for (auto _ : state) district.Frame();
    // What a grid gives a listener of the district (hearing distance 10, loudness radius up to 1.5), against the
    // walk's every loud entity: it stays the same as the district fills.
    {
        EntityGrid loud(district.game, GameMatcher::Loudness());
        std::vector<GameEntity*> near;
        std::size_t total = 0;
        for (GameEntity* walker : district.walkers) {
            loud.Near(walker->position().Vector, 10.2f, near);
            total += near.size();
        }
        state.counters["near/listener"] =
            static_cast<double>(total) / static_cast<double>(std::max<std::size_t>(1, district.walkers.size()));
        state.counters["side_m"] = district.side;
    }
    std::uint64_t seen = 0;
    std::uint64_t heard = 0;
    for (GameEntity* seer : district.game.GetGroup(GameMatcher::VisionList())) seen += seer->visionList().List.size();
    for (GameEntity* listener : district.game.GetGroup(GameMatcher::HearingList()))
        heard += listener->hearingList().List.size();
    // What one creature perceives stays about the same as the district fills.
    const double per = creatures > 0 ? static_cast<double>(creatures) : 1.0;
    state.counters["seen/creature"] = static_cast<double>(seen) / per;
    state.counters["heard/creature"] = static_cast<double>(heard) / per;
    if (creatures > 0) {
        state.counters["per_creature"] =
            benchmark::Counter(per, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
}
BENCHMARK(BM_CitySensesFrame)
    ->ArgNames({"creatures", "linear", "crowd"})
    ->ArgsProduct({{0, 50, 100, 200, 400}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The frame's parts on the grid, each after the step: range(1) 0 the step alone, 1 vision, 2 the
// wariness and stealth reset, 3 hearing; range(2) as the frame's.
void BM_CitySensesPart(benchmark::State& state) {
    const auto creatures = static_cast<int>(state.range(0));
    District district(creatures, EntityGrid::EWalk::Cells, state.range(2) == 1);
    for (auto _ : state) {
        district.time.BeginFrame(1.0 / 30.0);
        district.Walk();
        switch (state.range(1)) {
        case 1:
            district.vision.Execute();
            break;
        case 2:
            district.visionWariness.Execute();
            district.hearingWariness.Execute();
            district.reset.Execute();
            break;
        case 3:
            district.hearing.Execute();
            break;
        default:
            break;
        }
    }
    state.counters["per_creature"] = benchmark::Counter(
        static_cast<double>(creatures), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CitySensesPart)
    ->ArgNames({"creatures", "part", "crowd"})
    ->ArgsProduct({{50, 400}, {0, 1, 2, 3}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

// One query per creature of a crowd in one 12 m square, two sides mixed, each asking for the other
// side within a radius and keeping those within it exactly, as the senses do: range(1) the radius
// in decimetres (18, an enemy finder's damage range; 120, a walker's sight); range(2) 0 the grid of
// 4 m cells, 1 the grid of 2 m cells, 2 the plain scan of the group in the same run (the reference).
void BM_CrowdQuery(benchmark::State& state) {
    const auto creatures = static_cast<int>(state.range(0));
    const float radius = static_cast<float>(state.range(1)) / 10.0f;
    const auto way = state.range(2);
    ::Contexts contexts;
    GameContext& game = contexts.game();
    Platform::Engine::SeededRandom random{7};
    std::vector<GameEntity*> crowd;
    for (int i = 0; i < creatures; ++i) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddPosition({random.Range(0.0f, CrowdSide), 0.0f, random.Range(0.0f, CrowdSide)});
        entity.AddTeam(i % 2 == 0 ? ETeam::Mutants : ETeam::Bravo);
        crowd.push_back(&entity);
    }
    EntityGrid grid(game, GameMatcher::Team(), EntityGrid::EWalk::Cells, nullptr, way == 1 ? 2.0f : 4.0f);
    Platform::Ecs::Group<GameEntity>& teams = game.GetGroup(GameMatcher::Team());
    std::vector<EntityGrid::Hit> hits;
    std::vector<GameEntity*> found;
    const float radiusSqr = radius * radius;
    std::size_t total = 0;
    for (auto _ : state) {
        for (GameEntity* asker : crowd) {
            const Vector3 at = asker->position().Vector;
            const ETeam other = asker->team().Value == ETeam::Mutants ? ETeam::Bravo : ETeam::Mutants;
            found.clear();
            if (way == 2) {
                for (GameEntity* entity : teams) {
                    if (entity->hasPosition() && entity->team().Value == other &&
                        (entity->position().Vector - at).SqrMagnitude() <= radiusSqr)
                        found.push_back(entity);
                }
            } else {
                grid.Within(at, radius, hits, [other](const EntityGrid::Kind& kind) { return kind.team == other; });
                for (const EntityGrid::Hit& hit : hits)
                    if ((hit.entity->position().Vector - at).SqrMagnitude() <= radiusSqr) found.push_back(hit.entity);
            }
            total += found.size();
            benchmark::DoNotOptimize(found.data());
        }
    }
    state.counters["found/query"] = static_cast<double>(total) / static_cast<double>(state.iterations()) /
                                    static_cast<double>(std::max(1, creatures));
    state.counters["per_query"] = benchmark::Counter(
        static_cast<double>(creatures), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CrowdQuery)
    ->ArgNames({"creatures", "radius_dm", "way"})
    ->ArgsProduct({{200, 400}, {18, 120}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);
